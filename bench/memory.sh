#!/usr/bin/env bash
# Usage: bench/memory.sh [DRAWINGS] [ODDS]
# Runs 20,000 drawings (or DRAWINGS) in the real window, every message
# answered, and prints the resident memory after 100 drawings and after the
# last; the two should match within 1 MiB. Uses $DISPLAY when set, else the
# headless platform. Build the release preset first.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
exec build/release/bench/repeated_drawings "${1:-20000}" "${2:-30000}" 2>/dev/null
