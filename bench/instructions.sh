#!/usr/bin/env bash
# Usage: bench/instructions.sh [DRAWINGS]
# Counts, under valgrind's callgrind, the instructions of one benchmark
# drawing: the failing drawing at odds 30000 in full, and the same draws as
# the bare loop. Each is run once with 1 drawing and once with 1 + DRAWINGS
# (10 unless given); the difference over DRAWINGS is the count per drawing,
# start-up and the seed search left out. The counts are the same on every
# machine that runs the same build. Prints them and their ratio. Build the
# release preset first.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
drawings=${1:-10}
program=build/release/bench/drawing_instructions

if ! [[ $drawings =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bench/instructions.sh [DRAWINGS], DRAWINGS a whole number from 1" >&2
    exit 2
fi

if ! command -v valgrind >/dev/null; then
    echo "instructions.sh: valgrind is not installed (apt-get install valgrind)" >&2
    exit 1
fi
if [ ! -x "$program" ]; then
    echo "instructions.sh: $program is missing; build the release preset first" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The instructions a run of the program executed in all.
counted() {
    if ! valgrind --tool=callgrind --callgrind-out-file="$work/out" "$program" "$@" \
        2>"$work/log"; then
        cat "$work/log" >&2
        echo "instructions.sh: drawing_instructions $* failed" >&2
        exit 1
    fi
    awk '$1 == "summary:" { print $2 }' "$work/out"
}

# The instructions of one drawing of that kind.
per_drawing() {
    local one many
    one=$(counted "$1" 1)
    many=$(counted "$1" $((1 + drawings)))
    echo $(((many - one) / drawings))
}

full=$(per_drawing full)
bare=$(per_drawing bare)
awk -v d="$drawings" -v f="$full" -v b="$bare" 'BEGIN {
    printf "%-34s %12s\n", "instructions per drawing (of " d ")", "callgrind"
    printf "%-34s %12d\n", "full drawing", f
    printf "%-34s %12d\n", "bare loop", b
    printf "%-34s %12.2f\n", "full over bare", f / b
}'
