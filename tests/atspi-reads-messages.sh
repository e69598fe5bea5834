#!/bin/sh
# Usage: atspi-reads-messages.sh PROGRAM
# Starts PROGRAM on the X server in $DISPLAY with an accessibility bus of
# its own, and lets tests/atspi_probe.py read its messages and its About box
# over AT-SPI.
set -eu
here=$(dirname "$0")
exec dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >/dev/null 2>&1 &
    program=$!
    status=0
    /usr/bin/python3 "$2/atspi_probe.py" || status=$?
    kill "$program" "$bus" 2>/dev/null || true
    exit $status
' sh "$1" "$here"
