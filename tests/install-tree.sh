#!/bin/sh
# Usage: install-tree.sh BUILD_DIR EXPECTED_LIST
# Installs the build under a fresh prefix and compares what lands there, and
# how, with the expected list; then checks that the installed desktop entry
# and metadata name what was installed.
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) | diff -u "$2" -
test -x "$prefix/bin/drawmere"

app=io.github.drawmere.Drawmere
desktop="$prefix/share/applications/$app.desktop"
metainfo="$prefix/share/metainfo/$app.metainfo.xml"
grep -qx 'Exec=drawmere' "$desktop"
grep -qx "Icon=$app" "$desktop"
grep -q "<id>$app</id>" "$metainfo"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo"
grep -q '<binary>drawmere</binary>' "$metainfo"
grep -q '<release version="1.0.0"' "$metainfo"
