#!/usr/bin/env bash
# Plays many whole matches with the scripted player, run after run, each run with its own seed,
# way of playing a card (tap, double tap, drag), ad behaviour (on, off, failing, slow), window
# (landscape, portrait, or turned every second or so) and some with trips to the background, and
# counts the stalls and errors the runs report. It is a soak, not a test for every build: a few
# hundred matches take some minutes.
#   usage: tests/table/soak.sh [BUILD_DIR] [MATCHES] [JOBS]      (defaults: build, 480, 4)
# Every run that stalls or reports an error is listed with the command that repeats it.
set -euo pipefail
build=${1:-build}
matches=${2:-480}
jobs=${3:-4}
game="$build/hearts"
[ -x "$game" ] || { echo "soak: no game at $game" >&2; exit 2; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

per_run=10
runs=$(( (matches + per_run - 1) / per_run ))
modes=(tap double drag)
ads=(on off fail slow)
# One window per run: as it starts, upright, or turning at seeded moments.
windows=("" "--portrait" "--flip-size-every 1.1" "--portrait --flip-size-every 2.3")

for ((run = 1; run <= runs; run++)); do
    extra=${windows[run % 4]}
    # Every fifth run also goes to the background and back, so the match is saved and played on.
    if (( run % 5 == 0 )); then extra="${extra:+$extra }--suspend-every 3"; fi
    # No blank at the end of a line: xargs would join the next line to it.
    echo "--autoplay $per_run --seed $((run * 7919)) --play-mode ${modes[run % 3]} --ads ${ads[(run / 3) % 4]}${extra:+ $extra}"
done >"$work/runs"

play() {
    local n=$1 args=$2
    local dir="$work/data-$n"
    # shellcheck disable=SC2086
    "$game" --headless $args --data-dir "$dir" 2>"$work/err-$n" | tail -n 1 >"$work/out-$n" || true
    rm -rf "$dir"
    local summary
    summary=$(cat "$work/out-$n")
    local played stalls errors
    played=$(grep -o '"matches": [0-9]*' <<<"$summary" | grep -o '[0-9]*$' || echo 0)
    stalls=$(grep -o '"stalls": [0-9]*' <<<"$summary" | grep -o '[0-9]*$' || echo -1)
    errors=$(grep -o '"errors": \[.*\]' <<<"$summary" || echo '"errors": [no summary]')
    echo "$n ${played:-0} ${stalls:--1} $( [ "$errors" = '"errors": []' ] && echo ok || echo bad ) $args"
    if [ "$errors" != '"errors": []' ] || [ "${stalls:--1}" != 0 ]; then
        echo "run $n: $game --headless $args: $errors" >"$work/bad-$n"
    fi
}
export -f play
export game work

start=$(date +%s)
nl -ba "$work/runs" | xargs -P "$jobs" -L 1 bash -c 'n=$1; shift; play "$n" "$*"' _ >"$work/results"
seconds=$(( $(date +%s) - start ))

played=$(awk '{s += $2} END {print s + 0}' "$work/results")
stalls=$(awk '$3 != 0 {s += ($3 < 0 ? 1 : $3)} END {print s + 0}' "$work/results")
bad=$(awk '$4 != "ok"' "$work/results" | wc -l)
cat "$work"/bad-* 2>/dev/null || true
echo "runs $runs, matches $played, stalls $stalls, runs with errors $bad, in ${seconds} s"
[ "$stalls" -eq 0 ] && [ "$bad" -eq 0 ] && [ "$played" -ge "$matches" ]
