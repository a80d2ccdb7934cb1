#!/bin/sh
# Stops the game with SIGTERM, SIGINT and SIGHUP (a terminal closed under it) in the middle of a
# match, in the window's loop and in the scripted player's, and starts it again on the same data
# directory: the game stops by itself, with status 0, and the start resumes the match (the table
# is on screen and says it loaded the saved match).
#
# usage: tests/save/stop-and-resume.sh [BUILD_DIR]
set -eu
build=${1:-build}
game="$build/hearts"
[ -x "$game" ] || { echo "no game at $game" >&2; exit 2; }
# A data directory of its own, removed afterwards: the script starts itself under the build's
# with-data-dir unless it already runs there.
if [ -z "${HEARTS_DATA_DIR:-}" ] || [ "${HEARTS_FRESH_DATA_DIR:-}" != "$HEARTS_DATA_DIR" ]; then
    exec "$build/tests/with-data-dir" sh "$0" "$@"
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for loop in window autoplay; do
    for signal in TERM INT HUP; do
        what="$loop, SIG$signal"
        dir="$HEARTS_DATA_DIR/$loop-$signal"
        mkdir -p "$dir"
        if [ "$loop" = window ]; then
            "$game" --headless --open table --frames 100000 --data-dir "$dir" >"$dir/out" 2>&1 &
        else
            # No ads, so that the stop lands on the table rather than on an ad over it.
            "$game" --headless --autoplay 1000 --seed 3 --ads off --data-dir "$dir" >"$dir/out" 2>&1 &
        fi
        pid=$!
        # Once the first deal has started (a loaded machine takes its time), a little into the match.
        waited=0
        until grep -q 'ROUND_STARTED' "$dir/analytics.jsonl" 2>/dev/null; do
            sleep 0.2
            waited=$((waited + 1))
            [ "$waited" -lt 300 ] || { kill -KILL "$pid"; echo "$what: the match did not start" >&2; exit 1; }
        done
        sleep 1
        kill -"$signal" "$pid"
        waited=0
        while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 150 ]; do
            sleep 0.2
            waited=$((waited + 1))
        done
        if kill -0 "$pid" 2>/dev/null; then
            kill -KILL "$pid"
            echo "$what: the game did not stop within 30 s" >&2
            exit 1
        fi
        status=0
        wait "$pid" || status=$?
        [ "$status" -eq 0 ] || { echo "$what: the game exited with $status" >&2; exit 1; }
        # The scripted player may have been past a match's end: then there is nothing to resume.
        last=$(grep -o '"GAME_STARTED"\|"GAME_WON"\|"GAME_LOST"' "$dir/analytics.jsonl" | tail -n 1)
        if [ "$loop" = autoplay ] && [ "$last" != '"GAME_STARTED"' ]; then
            echo "$what: stopped between matches"
            continue
        fi
        size=$(wc -c < "$dir/\\savedGameHearts.json")
        [ "$size" -gt 100 ] || { echo "$what: no match was saved" >&2; exit 1; }
        "$game" --headless --frames 300 --dump-scene "$dir/scene.json" --data-dir "$dir" >/dev/null 2>&1
        grep -q '"GameSceneVexo"' "$dir/scene.json" || { echo "$what: the start did not open the table" >&2; exit 1; }
        # (A match saved between two deals goes on with the next deal and reports no _ENDED.)
        grep -q '"GAME_LOAD_SAVED_GAME"' "$dir/analytics.jsonl" || { echo "$what: the match was not restored" >&2; exit 1; }
        echo "$what: saved and resumed"
    done
done
