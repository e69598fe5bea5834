#!/usr/bin/env bash
# Usage: home-unchanged.sh COMMAND [ARGUMENT...]
# Runs COMMAND and fails when it changed anything in the home folder: no
# file or folder may appear, go, or change its size or time there. Caches
# under ~/.cache are the one place the tests may write (Drawmere's own in
# ~/.cache/drawmere), and a clone of this repository inside the home, with
# its build folder, is left out. Exits with COMMAND's status when that fails.
set -uo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}

# Each entry of the home folder, one a line: type, path, and for files
# their size and modification time.
list_home() {
    find "$HOME" \( -path "$cache" -o -path "$HOME/.cache" -o -path "$repository" \) -prune \
         -o -type f -printf 'f %P %s %T@\n' -o -printf '%y %P\n' | LC_ALL=C sort
}

before=$(mktemp)
after=$(mktemp)
trap 'rm -f "$before" "$after"' EXIT
list_home >"$before"
"$@"
status=$?
[ "$status" -eq 0 ] || exit "$status"
list_home >"$after"
if ! diff -U0 "$before" "$after" >&2; then
    echo "$* changed the home folder $HOME (lines above: - before, + after)" >&2
    exit 1
fi
