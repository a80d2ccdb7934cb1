#!/bin/sh
# Stops the game with SIGTERM and with SIGINT in the middle of a match and starts it again on the
# same data directory: the start resumes the match (the table is on screen and says it restored
# it), whose file the table then clears.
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
for signal in TERM INT; do
    dir="$HEARTS_DATA_DIR/$signal"
    "$game" --headless --open table --frames 100000 --data-dir "$dir" >/dev/null 2>&1 &
    pid=$!
    # Once the first deal has started (a loaded machine takes its time), a little into the match.
    waited=0
    until grep -q 'ROUND_STARTED' "$dir/analytics.jsonl" 2>/dev/null; do
        sleep 0.2
        waited=$((waited + 1))
        [ "$waited" -lt 300 ] || { kill -KILL "$pid"; echo "SIG$signal: the match did not start" >&2; exit 1; }
    done
    sleep 1
    kill -"$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "SIG$signal: the game exited with $status" >&2; exit 1; }
    size=$(wc -c < "$dir/\\savedGameHearts.json")
    [ "$size" -gt 100 ] || { echo "SIG$signal: no match was saved" >&2; exit 1; }
    "$game" --headless --frames 90 --dump-scene "$dir/scene.json" --data-dir "$dir" >/dev/null 2>&1
    grep -q '"GameSceneVexo"' "$dir/scene.json" || { echo "SIG$signal: the start did not open the table" >&2; exit 1; }
    grep -q 'GAME_LOAD_SAVED_GAME_ENDED' "$dir/analytics.jsonl" || { echo "SIG$signal: the match was not restored" >&2; exit 1; }
    rm -rf "$dir"
    echo "SIG$signal: saved and resumed"
done
