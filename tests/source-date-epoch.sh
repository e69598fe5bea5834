#!/bin/sh
# Usage: source-date-epoch.sh SOURCE_DIR GENERATOR
# A SOURCE_DATE_EPOCH that is not a whole number of seconds stops the
# configuration with a message naming it, rather than stamping 0 or today.
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for value in 1.5 1e9 yesterday -1 "" " 1797640057" "0x6b25f179"; do
    if SOURCE_DATE_EPOCH=$value cmake -S "$1" -B "$dir/build" -G "$2" >"$dir/log" 2>&1; then
        echo "SOURCE_DATE_EPOCH=\"$value\" was taken" >&2
        exit 1
    fi
    tr '\n' ' ' <"$dir/log" | grep -qF "SOURCE_DATE_EPOCH is \"$value\", not a whole number" ||
        { cat "$dir/log" >&2; exit 1; }
    rm -rf "$dir/build"
done
