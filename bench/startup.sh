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

if [ -z "${DISPLAY:-}" ]; then
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$display_file")"
fi
export QT_QPA_PLATFORM=xcb

drawmere=$(mktemp)
minimal=$(mktemp)
for _ in $(seq "$runs"); do
    "$bin/bench/wait_for_map" "$bin/src/shell/drawmere" >>"$drawmere" 2>/dev/null
    "$bin/bench/wait_for_map" "$bin/bench/minimal_box" >>"$minimal" 2>/dev/null
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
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
