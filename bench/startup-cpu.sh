#!/usr/bin/env bash
# CPU time (user + system) the game takes from its start to the main menu's first frame, for two
# builds in one run: the repetitions alternate between them, so a busy machine weighs on both
# alike.
#
#   bench/startup-cpu.sh OLD NEW [REPETITIONS]
#
# OLD and NEW are build directories (or the programs themselves); REPETITIONS defaults to 10.
# Each run is `hearts --headless --frames 15`: the splash shows for half a second, 15 frames at 30
# per second, and the 15th frame is the menu's first, after which the program ends (its exit is
# in the time too, alike for both). Two starts are measured:
#   returning   a data directory where the game has run before (the usual start)
#   first       an empty data directory: the profile is made, and the menu shows the first gift
# Prints the median and the fastest run of each build for each start, and NEW's median as a
# share of OLD's.
set -euo pipefail

[ $# -ge 2 ] || { echo "usage: bench/startup-cpu.sh OLD NEW [REPETITIONS]" >&2; exit 2; }
program() { if [ -d "$1" ]; then echo "$1/hearts"; else echo "$1"; fi; }
builds=("$(program "$1")" "$(program "$2")")
repetitions=${3:-10}
for b in "${builds[@]}"; do
    [ -x "$b" ] || { echo "startup-cpu: no program $b" >&2; exit 2; }
done
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# CPU seconds of one run to the menu's first frame on the data directory given.
measure() {
    local bin=$1 data=$2 times
    TIMEFORMAT='%U %S'
    times=$( { time "$bin" --headless --frames 15 --ads off --data-dir "$data" >"$work/out.log" 2>&1; } 2>&1 ) || {
        echo "startup-cpu: $bin did not reach the menu" >&2
        cat "$work/out.log" >&2
        exit 1
    }
    awk '{ printf "%.3f\n", $1 + $2 }' <<<"$times"
}

# Each build makes its own returning player's data directory once.
for i in 0 1; do
    measure "${builds[$i]}" "$work/profile-$i" >/dev/null
done

for r in $(seq "$repetitions"); do
    for start in returning first; do
        # Which build goes first changes every repetition.
        for i in $(( r % 2 )) $(( 1 - r % 2 )); do
            data="$work/run"
            rm -rf "$data"
            if [ "$start" = returning ]; then cp -r "$work/profile-$i" "$data"; else mkdir "$data"; fi
            echo "$(measure "${builds[$i]}" "$data")" >>"$work/$start-$i"
        done
    done
done

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
fastest() { sort -n "$1" | head -1; }
echo "CPU seconds from the start to the menu's first frame, $repetitions runs each"
for start in returning first; do
    old=$(median "$work/$start-0")
    new=$(median "$work/$start-1")
    awk -v s="$start" -v o="$old" -v n="$new" -v of="$(fastest "$work/$start-0")" -v nf="$(fastest "$work/$start-1")" \
        'BEGIN { printf "%-10s old median %.3f (fastest %.3f)  new median %.3f (fastest %.3f)  new/old %.0f%%\n",
                 s, o, of, n, nf, 100 * n / o }'
done
