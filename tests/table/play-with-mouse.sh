#!/usr/bin/env bash
# Plays one whole match in a real window under Xvfb with nothing but the mouse (xdotool): it
# clicks along the human's fan until a card is taken, presses Continue between deals, and passes
# when the match has reached the result screen. A single-deal match at the fastest speed keeps it
# to a minute or two.
#   usage: tests/table/play-with-mouse.sh [BUILD_DIR]      (needs Xvfb, xdotool and sqlite3)
set -euo pipefail
build=${1:-build}
for tool in Xvfb xdotool sqlite3; do
  command -v "$tool" >/dev/null || { echo "play-with-mouse: $tool is missing (scripts/install-deps)" >&2; exit 2; }
done

# A data directory of its own, removed afterwards: the script starts itself under the build's
# with-data-dir unless it already runs there.
if [ -z "${HEARTS_DATA_DIR:-}" ] || [ "${HEARTS_FRESH_DATA_DIR:-}" != "$HEARTS_DATA_DIR" ]; then
  exec "$build/tests/with-data-dir" bash "$0" "$@"
fi
data=$HEARTS_DATA_DIR
display=":$((100 + RANDOM % 400))"
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
Xvfb "$display" -screen 0 960x540x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap cleanup EXIT
export DISPLAY=$display SDL_AUDIODRIVER=dummy
sleep 1

# The profile: a single-deal match at the fastest speed, tap to play, no sound.
sqlite3 "$data/hearts.sqlite" \
  "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);
   INSERT OR REPLACE INTO entries VALUES ('losing_score', 1, 1), ('game_speed', 1, 7), ('throw', 1, 1),
                                         ('sound', 1, 0);"

"$build/hearts" --data-dir "$data" --open table --dump-scene "$data/scene.json" >"$data/game.log" 2>&1 &
game=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "play-with-mouse: the game's window did not appear" >&2; cat "$data/game.log" >&2; exit 1; }
xdotool windowmove "$window" 0 0
sleep 2

# Window pixels from the top-left; the window is 960x540, as the design. The fan's cards show a
# strip each along y = 480; Continue sits at (480, 502).
over() { grep -q '"GAME_WON"\|"GAME_LOST"' "$data/analytics.jsonl" 2>/dev/null; }
deadline=$((SECONDS + 240))
while ! over; do
  [ $SECONDS -lt $deadline ] || { echo "play-with-mouse: no end of the match in 4 minutes" >&2; exit 1; }
  kill -0 "$game" 2>/dev/null || { echo "play-with-mouse: the game ended early" >&2; cat "$data/game.log" >&2; exit 1; }
  for x in $(seq 130 24 900); do
    xdotool mousemove --window "$window" "$x" 480 click 1
    sleep 0.35
    over && break
  done
  xdotool mousemove --window "$window" 480 502 click 1
  sleep 0.35
done
sleep 2
kill -TERM "$game"
wait "$game" || true
game=""
if grep -q '"WinScene"\|"LoseScene"' "$data/scene.json"; then
  echo "play-with-mouse: the match ended on $(grep -o '"WinScene"\|"LoseScene"' "$data/scene.json" | head -1)"
else
  echo "play-with-mouse: the match ended but the result screen is not on show:" >&2
  grep -o '"name": "[A-Za-z]*Scene[A-Za-z]*"' "$data/scene.json" | head -3 >&2
  exit 1
fi
