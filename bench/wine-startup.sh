#!/usr/bin/env bash
# Usage: bench/wine-startup.sh [RUNS]
# Times, under Wine, how long after its start Drawmere.exe shows its first
# message, against minimal_box.exe: a program that makes the application
# and shows one message box, built with the same Qt and link flags. Both run
# on the private X server, window manager and Wine prefix that
# scripts/windows uses, after one warm-up run each; then RUNS (21) runs
# alternate between the two. Prints the medians, their ratio, the slowest
# run and how many runs stalled for 5 s or more. Run scripts/windows once
# first: it installs what this needs and builds Qt for MinGW-w64.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
DRAWMERE_ROOT=$PWD
source scripts/setup.sh
source scripts/qt-mingw.sh
source scripts/wine.sh
source bench/median.sh

use_qt_mingw
bin=build/windows-bench
cmake --preset windows -B "$bin" -DDRAWMERE_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$bin" --parallel "$(nproc)" --target drawmere minimal_box >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release --target wait_for_map >/dev/null
wait_for_map=$PWD/build/release/bench/wait_for_map

start_wine
drawmere=$WINE_SESSION/drawmere.txt
minimal=$WINE_SESSION/minimal.txt
time_first_box() {
    "$wait_for_map" wine "$1" 2>/dev/null | cut -d' ' -f1
}
time_first_box "$bin/src/shell/Drawmere.exe" >/dev/null
time_first_box "$bin/bench/minimal_box.exe" >/dev/null
for _ in $(seq "$runs"); do
    time_first_box "$bin/src/shell/Drawmere.exe" >>"$drawmere"
    time_first_box "$bin/bench/minimal_box.exe" >>"$minimal"
done

awk -v runs="$runs" -v dm="$(median <"$drawmere")" -v mm="$(median <"$minimal")" \
    -v dx="$(sort -n "$drawmere" | tail -n 1)" -v mx="$(sort -n "$minimal" | tail -n 1)" \
    -v stalls="$(cat "$drawmere" "$minimal" | awk '$1 >= 5000' | wc -l)" 'BEGIN {
    printf "%-30s %10s %10s %7s\n", "under Wine, " runs " runs each", "Drawmere", "minimal", "ratio"
    printf "%-30s %10.1f %10.1f %7.2f\n", "first message mapped, ms", dm, mm, dm / mm
    printf "%-30s %10.1f %10.1f\n", "slowest, ms", dx, mx
    printf "runs that stalled for 5 s or more: %d of %d\n", stalls, 2 * runs
}'
