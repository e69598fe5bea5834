#!/bin/sh
# Usage: window-icon-property.sh PROGRAM
# Starts PROGRAM on the X server in $DISPLAY and reads the window icon
# property of its first message box, as the X server holds it: it must
# carry exactly the 16, 32 and 48 pixel images, in under 20 KiB. Every
# window shares that one icon (tst_mainwindow checks so).
set -eu
QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --name '^Drawmere$' | head -n 1)
xprop -id "$window" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON | awk -F ' = ' '
    { n = split($2, v, ", ") }
    END {
        for (i = 1; i <= n; i += 2 + v[i] * v[i + 1])
            sizes = sizes (sizes == "" ? "" : " ") v[i] "x" v[i + 1]
        printf "window icon: %s, %d bytes\n", sizes, 4 * n
        exit !(sizes == "16x16 32x32 48x48" && 4 * n < 20 * 1024)
    }'
