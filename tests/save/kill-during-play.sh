#!/bin/sh
# A chip ledger across kills: kills the real game with SIGKILL at random moments of scripted play
# on the profile on disk, in which the game goes to the background about every second of play
# (so the match is saved again and again, and some kills land in the middle of a write), then
# starts it again on the same data directory. After each kill the store must pass SQLite's
# integrity check and hold what the scripted player's ledger lines allow: the chips, level and
# experience that the last completed match left, or those less the stake of the match in
# progress (tests/save/chip-ledger.py). The restart must resume that match and settle it once,
# or start at the main menu, without a crash, a damaged saved game or a leftover temporary file.
# A match that stops moving (a fault of the table's) is counted apart; the ledger still holds.
#
# usage: tests/save/kill-during-play.sh [BUILD_DIR] [ROUNDS]    (defaults: build, 200)
#        KEEP_GOING=1 counts the ledger's faults and plays on instead of stopping at the first;
#        FAULTS_KEPT=DIR keeps the output of each faulty round there (else in the work folder);
#        AT_MATCH_END=1 kills 1 to 30 ms after a match's end is logged (its settlement stored, the
#        saved game not yet cleared) instead of at a random moment.
set -eu
build=${1:-build}
rounds=${2:-200}
game="$build/hearts"
ledger="$(dirname "$0")/chip-ledger.py"
[ -x "$game" ] || { echo "no game at $game" >&2; exit 2; }
# A data directory of its own, removed afterwards: the script starts itself under the build's
# with-data-dir unless it already runs there.
if [ -z "${HEARTS_DATA_DIR:-}" ] || [ "${HEARTS_FRESH_DATA_DIR:-}" != "$HEARTS_DATA_DIR" ]; then
    exec "$build/tests/with-data-dir" sh "$0" "$@"
fi
dir=$HEARTS_DATA_DIR/game
work=$HEARTS_DATA_DIR/work
mkdir -p "$dir" "$work"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "round $round: $1" >&2
    for run in killed restart; do
        echo "the $run run's last ledger lines:" >&2
        grep '"ledger"' "$work/$run.out" 2>/dev/null | tail -n 4 >&2 || true
    done
    [ -f "$work/restart.err" ] && tail -n 20 "$work/restart.err" >&2
    exit 1
}

# The store as the next start finds it, copied so that the check opens no file of the game's.
copy_store() {
    rm -rf "$work/$1" && mkdir "$work/$1"
    for f in hearts.sqlite hearts.sqlite-wal; do
        [ -f "$dir/$f" ] && cp "$dir/$f" "$work/$1/"
    done
    echo "$work/$1/hearts.sqlite"
}

count() { grep -c "^kind: $1" "$work/kinds" || true; }

state=- killed=0 refills=0 stalls=0 round=1
: > "$work/kinds"
: > "$work/faults"
while [ "$round" -le "$rounds" ]; do
    # A moment between 0.05 s and 6 s after the start: a match takes a few seconds, so some kills
    # fall at its end.
    ms=$(( $(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % 5950 + 50 ))
    "$game" --headless --autoplay 5 --seed "$round" --suspend-every 1 --data-dir "$dir" \
        >"$work/killed.out" 2>/dev/null &
    pid=$!
    if [ -n "${AT_MATCH_END:-}" ]; then
        python3 "$(dirname "$0")/at-match-end.py" "$dir/analytics.jsonl" "$pid" 30
    else
        sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
    fi
    if kill -9 "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
    wait "$pid" 2>/dev/null || true
    at_kill=$(copy_store at-kill)

    status=0
    "$game" --headless --autoplay 1 --seed $((round + 100000)) --data-dir "$dir" \
        >"$work/restart.out" 2>"$work/restart.err" || status=$?
    # A match that stopped moving is the table's fault, counted apart: the ledger still holds.
    if [ "$status" -eq 1 ] && tail -n 1 "$work/restart.out" | grep -q '"stalls": [1-9]'; then
        stalls=$((stalls + 1))
    elif [ "$status" -ne 0 ]; then
        fail "the restart failed (exit $status): $(tail -n 1 "$work/restart.out")"
    fi
    tail -n 1 "$work/restart.out" | grep -q '"resumed": [01]' || fail "the restart printed no summary"
    if ls -A "$dir" | grep -q 'damaged'; then fail "the saved game or the store was damaged"; fi
    if ls -A "$dir" | grep -q '\.tmp'; then fail "a temporary file was left behind"; fi
    verdict=$(python3 "$ledger" "$state" "$work/killed.out" "$at_kill" "$work/restart.out" "$(copy_store after)" \
        2>&1) || {
        [ -n "${KEEP_GOING:-}" ] || fail "$verdict"
        printf 'round %s: %s\n' "$round" "$(printf '%s\n' "$verdict" | grep '^ledger: ')" >> "$work/faults"
        # The round's ledger lines, kept for a look after the campaign.
        for run in killed restart; do cp "$work/$run.out" "${FAULTS_KEPT:-$work}/round-$round-$run.out" 2>/dev/null || true; done
    }
    # A round with a fault has no kind: it is counted among the faults above.
    printf '%s\n' "$verdict" | grep '^kind: ' >> "$work/kinds" || true
    state=$(printf '%s\n' "$verdict" | sed -n 's/^state: //p')
    # Rounds of lost stakes run the profile dry, and the scripted player takes no gifts: the
    # script refills it, outside the ledger, as a purchase would.
    if [ "$(printf '%s\n' "$state" | awk '{ print ($1 < 2000) }')" -eq 1 ]; then
        python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("update entries set value = 20000.0 where key = '"'coin'"'")
db.commit()' "$dir/hearts.sqlite"
        state="20000.0 ${state#* }"
        refills=$((refills + 1))
    fi
    round=$((round + 1))
done
echo "rounds $rounds, killed mid-run $killed: between matches $(count 'between'), in a match resumed" \
     "$(count 'resumed'), in a match not yet saved $(count 'match in progress'), in the settlement" \
     "$(count 'killed in the settlement'), in a match given up after a stall $(count 'a match given up');" \
     "restarts that stalled $stalls (a fault of the table's), chips refilled $refills times;" \
     "$(wc -l < "$work/faults") ledger faults, 0 damaged stores, 0 failed restarts"
if [ -s "$work/faults" ]; then
    cat "$work/faults" >&2
    exit 1
fi
