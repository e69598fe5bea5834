#!/bin/sh
# Usage: atspi-reads-window.sh PROGRAM [MODE [ERRORS]]
# Starts PROGRAM on the display QT_QPA_PLATFORM names (X by default) with an
# accessibility bus of its own and lets tests/atspi_probe.py MODE (read by
# default) go through it; PROGRAM's standard error goes to the file ERRORS.
# Fails unless the probe passes and Quit ends PROGRAM with status 0.
set -eu
here=$(dirname "$0")
exec dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb} QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$1" >/dev/null 2>"$4" &
    program=$!
    status=0
    /usr/bin/python3 "$2/atspi_probe.py" "$3" || status=$?
    for _ in $(seq 100); do
        [ $status -eq 0 ] && kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program" 2>/dev/null; then
        [ $status -ne 0 ] || echo "Quit did not end the program" >&2
        kill "$program"
        status=1
    elif ! wait "$program"; then
        echo "the program ended with a failure status" >&2
        status=1
    fi
    kill "$bus" 2>/dev/null || true
    exit $status
' sh "$1" "$here" "${2:-read}" "${3:-/dev/null}"
