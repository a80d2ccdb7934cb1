#!/usr/bin/env bash
# How much of one core the game takes while it waits for the player: each screen is opened in a
# window under Xvfb, left to settle, and the process's CPU time (user + system, from
# /proc/PID/stat) is read over the measured span.
#
#   bench/idle-cpu.sh [BUILD_DIR] [SECONDS] [SCREEN...]
#
# BUILD_DIR defaults to build, SECONDS to 30. The screens (default: menu rules table):
#   menu, rules   as a returning player sees them (a first start has already run in the data
#                 directory, so the first gift's celebration is over)
#   table         a match waiting for the human's card (passing off, so no pass is asked for)
#   passing       the table asking for three cards to pass: its arrow bobs on purpose
#   first-run     the menu at the very first start, with the first gift's celebration
# Prints one line per screen: the CPU seconds used and the share of one core.
set -euo pipefail

build=${1:-build}
seconds=${2:-30}
shift $(( $# > 2 ? 2 : $# ))
screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(menu rules table)
settle=${IDLE_SETTLE_SECONDS:-5}

for tool in xvfb-run sqlite3; do
    command -v "$tool" >/dev/null || { echo "idle-cpu: $tool is missing (scripts/install-deps)" >&2; exit 2; }
done
[ -x "$build/hearts" ] || { echo "idle-cpu: no $build/hearts" >&2; exit 2; }
hz=$(getconf CLK_TCK)
export SDL_AUDIODRIVER=dummy

cpu_ticks() {  # utime + stime of a process, in clock ticks
    # The command name may hold blanks: count the fields after its closing parenthesis.
    sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# The game's process somewhere below xvfb-run, once it is there.
game_pid() {
    local pid
    for _ in $(seq 100); do
        pid=$(pgrep -x hearts -s "$(ps -o sid= -p "$1" | tr -d ' ')" | head -1 || true)
        [ -n "$pid" ] && { echo "$pid"; return; }
        sleep 0.1
    done
    return 1
}

# Runs the game on `screen` in a window; with a span, prints what it used over it.
run() {
    local data=$1 screen=$2 span=$3
    setsid xvfb-run -a -s "-screen 0 1280x800x24" "$build/hearts" --data-dir "$data" --ads off --open "$screen" \
        >>"$data/out.log" 2>&1 &
    local runner=$! pid
    pid=$(game_pid "$runner") || { echo "idle-cpu: $screen: the game did not start" >&2; cat "$data/out.log" >&2; exit 1; }
    sleep "$settle"
    local before after
    before=$(cpu_ticks "$pid")
    sleep "$span"
    after=$(cpu_ticks "$pid")
    kill -TERM "$pid" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
    echo $((after - before))
}

for name in "${screens[@]}"; do
    data=$(mktemp -d)
    screen=$name
    case $name in
        menu | rules) run "$data" menu 0 >/dev/null ;;
        table | passing)
            sqlite3 "$data/hearts.sqlite" \
                "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);
                 INSERT OR REPLACE INTO entries VALUES ('pass_cards', 1, $([ "$name" = passing ] && echo 1 || echo 0));"
            screen=table ;;
        first-run) screen=menu ;;
        *) echo "idle-cpu: unknown screen $name" >&2; exit 2 ;;
    esac
    ticks=$(run "$data" "$screen" "$seconds")
    awk -v s="$name" -v t="$ticks" -v hz="$hz" -v d="$seconds" \
        'BEGIN { printf "%-10s %7.2f s CPU over %d s  %6.1f%% of one core\n", s, t / hz, d, 100 * t / hz / d }'
    rm -rf "$data"
done
