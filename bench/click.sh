#!/usr/bin/env bash
# Usage: bench/click.sh [CLICKS]
# Times a click on "Play Again?" in the running window until the first
# message box is mapped: Drawmere against a minimal Qt program whose button
# opens a message box made the same way. Both run at once on an X server of
# their own (Xvfb, without a window manager, which would reparent the
# windows); clicks alternate between them, a few warm-up clicks first, then
# 40 (or CLICKS) timed ones each. Prints medians and their ratio. Build the
# release preset first.
set -euo pipefail
cd "$(dirname "$0")/.."
clicks=${1:-40}
bin=build/release

source scripts/setup.sh
start_xvfb
export DISPLAY=$XVFB_DISPLAY QT_QPA_PLATFORM=xcb

# The middle of "Play Again?", in the window; minimal_click puts its button
# in the same place.
"$bin/bench/click_to_map" "$clicks" 140 104 "$bin/src/shell/drawmere" "$bin/bench/minimal_click"
