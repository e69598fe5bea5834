#!/bin/sh
# Usage: no-display.sh PROGRAM
# Started where no display can be opened, the program must say so in one
# line on standard error and exit with status 1, not abort with a crash.
set -u
err=$(mktemp)
trap 'rm -f "$err"' EXIT
for display in "" ":999"; do
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$1" 2>"$err" >/dev/null
    status=$?
    lines=$(wc -l <"$err")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q '^Drawmere cannot start: ' "$err"; then
        echo "DISPLAY='$display': exit status $status, $lines lines on standard error:" >&2
        cat "$err" >&2
        exit 1
    fi
done
