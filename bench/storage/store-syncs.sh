#!/bin/sh
# Counts the durable writes (fdatasync and fsync calls) of one scripted match played on a
# profile on disk, with strace: the start-up, the match itself (from the table's first write of
# the saved game to the write that clears it at the match's end) and what follows. A deal's end
# is one store commit, so the match's count is about its number of deals.
#
# usage: bench/storage/store-syncs.sh [BUILD_DIR] [SEED]    (defaults: build, 3)
# It needs strace, and a scripted player that keeps its profile in --data-dir.
set -eu
build=${1:-build}
seed=${2:-3}
game="$build/hearts"
[ -x "$game" ] || { echo "no game at $game" >&2; exit 2; }
command -v strace >/dev/null || { echo "strace is not installed" >&2; exit 2; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

strace -f -y -e trace=fdatasync,fsync,rename -o "$dir/trace" \
    "$game" --headless --autoplay 1 --seed "$seed" --ads off --data-dir "$dir/data" >"$dir/summary" 2>/dev/null
deals=$(tail -n 1 "$dir/summary" | sed -n 's/.*"deals": *\([0-9]*\).*/\1/p')

# The saved game is written by the splash ("{}"), when the match starts and when it is cleared.
awk -v deals="${deals:-?}" '
    /rename\(.*savedGameHearts/ { renames++; next }
    /fdatasync\(|fsync\(/ {
        phase = renames < 2 ? "start-up and lobby" : renames < 3 ? "match" : "after the match"
        count[phase]++
        if ($0 ~ /fdatasync\(/) data[phase]++
    }
    END {
        printf "deals %s\n", deals
        n = split("start-up and lobby,match,after the match", order, ",")
        for (i = 1; i <= n; i++)
            printf "%-20s %4d syncs (%d fdatasync)\n", order[i], count[order[i]], data[order[i]]
    }' "$dir/trace"
