#!/bin/sh
# Usage: deb-hardening.sh PACKAGE.deb
# The program the package installs carries Debian's hardening: PIE, stack
# protector, _FORTIFY_SOURCE, RELRO and immediate binding (hardening-check).
# Control-flow protection is compiled in but cannot show: the linker marks
# a program only when every object in it is marked, and the C library's
# start files in Debian 12 (Scrt1.o, crti.o) are not.
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
dpkg-deb -x "$1" "$dir"
hardening-check --nocfprotection "$dir/usr/bin/drawmere"
