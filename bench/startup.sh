#!/usr/bin/env bash
# Usage: bench/startup.sh [RUNS]
# Times, on a real X server, how long after its start each program shows its
# first message, and how much memory it has taken by then: Drawmere against
# a minimal Qt program that shows one message box. Runs alternate between
# the two; prints medians and their ratios. Uses $DISPLAY when set, else
# starts an Xvfb of its own. Build the release preset first.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bin=build/release

source scripts/setup.sh
source bench/median.sh
if [ -z "${DISPLAY:-}" ]; then
    start_xvfb
    export DISPLAY=$XVFB_DISPLAY
fi
export QT_QPA_PLATFORM=xcb

drawmere=$(mktemp)
minimal=$(mktemp)
for _ in $(seq "$runs"); do
    "$bin/bench/wait_for_map" "$bin/src/shell/drawmere" >>"$drawmere" 2>/dev/null
    "$bin/bench/wait_for_map" "$bin/bench/minimal_box" >>"$minimal" 2>/dev/null
done

d_ms=$(cut -d' ' -f1 "$drawmere" | median)
m_ms=$(cut -d' ' -f1 "$minimal" | median)
d_kib=$(cut -d' ' -f2 "$drawmere" | median)
m_kib=$(cut -d' ' -f2 "$minimal" | median)
rm -f "$drawmere" "$minimal"

awk -v runs="$runs" -v dm="$d_ms" -v mm="$m_ms" -v dk="$d_kib" -v mk="$m_kib" 'BEGIN {
    printf "%-26s %10s %10s %7s\n", "median of " runs " runs", "drawmere", "minimal", "ratio"
    printf "%-26s %10.1f %10.1f %7.2f\n", "first message mapped, ms", dm, mm, dm / mm
    printf "%-26s %10.1f %10.1f %7.2f\n", "peak resident, MiB", dk / 1024, mk / 1024, dk / mk
}'
