#!/bin/sh
# Usage: wayland-app-id.sh PROGRAM APP_ID
# Runs PROGRAM on the Wayland compositor in $WAYLAND_DISPLAY from its first
# message to Quit (tests/atspi-reads-window.sh answer) and checks in the
# protocol log that every window it opened, message boxes included, gave
# APP_ID as its app id: the desktop finds the windows' launcher by it.
set -eu
log=$(mktemp)
trap 'rm -f "$log"' EXIT
WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland "$(dirname "$0")/atspi-reads-window.sh" "$1" answer "$log"
windows=$(grep -c -- '-> xdg_surface@[0-9]*\.get_toplevel(' "$log" || true)
named=$(grep -c -- "-> xdg_toplevel@[0-9]*\.set_app_id(\"$2\")" "$log" || true)
ids=$(grep -c -- '-> xdg_toplevel@[0-9]*\.set_app_id(' "$log" || true)
# The intro, two or three messages of the first drawing, the main window.
if [ "$windows" -lt 4 ] || [ "$named" -ne "$windows" ] || [ "$ids" -ne "$named" ]; then
    echo "$windows windows, $named of them with the app id $2:" >&2
    grep -- '-> xdg_surface@[0-9]*\.get_toplevel(\|set_app_id(' "$log" >&2 || true
    exit 1
fi
