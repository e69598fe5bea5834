#!/bin/sh
# Usage: wine-test.sh PROGRAM.exe [ARGUMENTS...]
# The Windows build's emulator: runs a test program under Wine, in the Wine
# prefix and on the display that scripts/windows prepared. Wine loses a Qt
# Test program's standard output, so the results go to a file shown
# afterwards; the exit status is the program's. DRAWMERE_WINE_PLATFORM, when
# set, picks the Qt platform: Wine hands programs no QT_* variables.
set -u
log=$(basename "$1" .exe).wine.txt
rm -f "$log"
if [ -n "${DRAWMERE_WINE_PLATFORM:-}" ]; then
    set -- "$@" -platform "$DRAWMERE_WINE_PLATFORM"
fi
wine "$@" -o "$log,txt"
status=$?
cat "$log" 2>/dev/null || echo "$1 wrote no results (exit status $status)"
exit "$status"
