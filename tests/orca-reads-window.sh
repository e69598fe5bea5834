#!/bin/sh
# Usage: orca-reads-window.sh PROGRAM
# Runs tests/orca_probe.py, which starts the Orca screen reader and PROGRAM
# on the X server in $DISPLAY, in a D-Bus session and home of their own.
# Speech goes to ALSA's null device: speech-dispatcher will not start
# without a sound device.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
mkdir -p "$home/config/speech-dispatcher"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' \
    >"$home/config/speech-dispatcher/speechd.conf"
HOME=$home XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config \
XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    dbus-run-session -- /usr/bin/python3 "$here/orca_probe.py" "$1"
