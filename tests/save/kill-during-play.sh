#!/bin/sh
# Kills the real game with SIGKILL at random moments of scripted play in which the game goes to
# the background about every second of play (so the match is saved again and again, and some
# kills land in the middle of a write), then starts it again on the same data directory. Every
# restart must either resume a match and play it to its end, or start at the main menu; it must
# never crash, never find a damaged saved game and never leave a write's temporary file behind.
#
# usage: tests/save/kill-during-play.sh [BUILD_DIR] [ROUNDS]    (defaults: build, 200)
set -eu
build=${1:-build}
rounds=${2:-200}
game="$build/hearts"
[ -x "$game" ] || { echo "no game at $game" >&2; exit 2; }
# A data directory of its own, removed afterwards: the script starts itself under the build's
# with-data-dir unless it already runs there.
if [ -z "${HEARTS_DATA_DIR:-}" ] || [ "${HEARTS_FRESH_DATA_DIR:-}" != "$HEARTS_DATA_DIR" ]; then
    exec "$build/tests/with-data-dir" sh "$0" "$@"
fi
dir=$HEARTS_DATA_DIR
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "round $round: $1" >&2
    [ -f "$dir/restart.err" ] && tail -n 20 "$dir/restart.err" >&2
    exit 1
}

killed=0 resumed=0 menu=0 round=1
while [ "$round" -le "$rounds" ]; do
    # A moment between 0.05 s and 2.5 s after the start.
    ms=$(( $(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % 2450 + 50 ))
    "$game" --headless --autoplay 5 --seed "$round" --suspend-every 1 --data-dir "$dir" >/dev/null 2>&1 &
    pid=$!
    sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
    if kill -9 "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
    wait "$pid" 2>/dev/null || true

    status=0
    out=$("$game" --headless --autoplay 1 --seed $((round + 100000)) --data-dir "$dir" 2>"$dir/restart.err") || status=$?
    [ "$status" -eq 0 ] || fail "the restart failed (exit $status): $(printf '%s\n' "$out" | tail -n 1)"
    case $(printf '%s\n' "$out" | tail -n 1) in
        *'"resumed": 1'*) resumed=$((resumed + 1)) ;;
        *'"resumed": 0'*) menu=$((menu + 1)) ;;
        *) fail "the restart printed no summary" ;;
    esac
    if ls -A "$dir" | grep -q 'damaged'; then fail "the saved game was damaged"; fi
    if ls -A "$dir" | grep -q '\.tmp'; then fail "a temporary file was left behind"; fi
    round=$((round + 1))
done
echo "rounds $rounds, killed mid-run $killed, resumed a match $resumed, started at the menu $menu"
