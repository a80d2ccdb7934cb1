#!/usr/bin/env bash
# Shows that a change to the table left play as it was: two builds of the game play the same
# seeded runs (five seeds in each way of playing a card, no ads, so a run repeats whole) and the
# matches each run reports must be the same, match for match.
#   usage: tests/table/same-per-match.sh OLD_GAME NEW_GAME [MATCHES] [JOBS]   (defaults: 20, 8)
# Build the old game from the commit before the change (git worktree add ... && make build) and
# give both binaries; each finds its pictures in the res folder beside it. A difference is printed
# with the run that repeats it; the exit status is 1.
set -euo pipefail
old=${1:?usage: same-per-match.sh OLD_GAME NEW_GAME [MATCHES] [JOBS]}
new=${2:?usage: same-per-match.sh OLD_GAME NEW_GAME [MATCHES] [JOBS]}
matches=${3:-20}
jobs=${4:-8}
for game in "$old" "$new"; do
    [ -x "$game" ] || { echo "same-per-match: no game at $game" >&2; exit 2; }
done
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seeds=(3 17 101 2027 65537)
for mode in tap double drag; do
    for seed in "${seeds[@]}"; do
        echo "old $old $mode $seed"
        echo "new $new $mode $seed"
    done
done >"$work/runs"

play() {
    local side=$1 game=$2 mode=$3 seed=$4
    # The summary is the last line; per_match is its list of matches, compared as it stands.
    "$game" --headless --autoplay "$matches" --seed "$seed" --play-mode "$mode" --ads off \
        2>/dev/null | tail -n 1 | python3 -c '
import json, sys
summary = json.loads(sys.stdin.read() or "{}")
print(json.dumps(summary.get("per_match"), sort_keys=True))
print(json.dumps({"deals": summary.get("deals"), "stalls": summary.get("stalls"),
                  "errors": summary.get("errors")}, sort_keys=True))' >"$work/$side-$mode-$seed"
}
export -f play
export matches work

xargs -P "$jobs" -L 1 bash -c 'play "$@"' _ <"$work/runs"

differ=0
for mode in tap double drag; do
    for seed in "${seeds[@]}"; do
        if ! cmp -s "$work/old-$mode-$seed" "$work/new-$mode-$seed"; then
            differ=1
            echo "differs: --autoplay $matches --seed $seed --play-mode $mode --ads off"
            diff <(tr '{' '\n' <"$work/old-$mode-$seed") <(tr '{' '\n' <"$work/new-$mode-$seed") | head -n 20 || true
        elif grep -q '^null$\|"final_totals": \[\]\|"errors": \[[^]]\|"stalls": [1-9]' "$work/new-$mode-$seed"; then
            differ=1
            echo "not played through: --autoplay $matches --seed $seed --play-mode $mode --ads off"
        else
            echo "same: --seed $seed --play-mode $mode ($(grep -o '"deals": [0-9]*' "$work/new-$mode-$seed"))"
        fi
    done
done
exit "$differ"
