#!/usr/bin/env bash
# What a frame of the table mid-trick, the main menu and the wheel costs in two builds, measured
# in one run so that both see the same load on the machine: the frame benchmark of this tree
# (bench/screens/ScreenFrameBench.cpp) is built once more against the other build's headers and
# libraries, and the two programs run by turns, ROUNDS times each.
#
#   bench/screens/paired-frames.sh OTHER_BUILD_DIR [BUILD_DIR] [ROUNDS]
#
# BUILD_DIR defaults to build, ROUNDS to 5. The other build must come from a tree that has the
# game's screens and table (its `hearts` built there with the same flags); a tree from before the
# offscreen helper or the redraw flag gets both from here: the helper's source is compiled with
# the benchmark, and a frame that is always drawn needs no redraw request.
# With CALLGRIND=1 each program instead runs under callgrind with the rasteriser in the calling
# thread, and the instructions of a frame are compared: a count that does not move with the load
# of the machine (some minutes a screen). SCREENS="TableMidTrickFrame ..." picks the frames.
# The GL driver's own settings pass through (LP_NUM_THREADS=0: the rasteriser in one thread).
# Prints, per screen, the median CPU time of a frame (the process's, the GL driver's threads
# included) and the draw calls of each build, and the ratio of this build's time to the other's.
set -euo pipefail

other=$(cd "${1:?usage: paired-frames.sh OTHER_BUILD_DIR [BUILD_DIR] [ROUNDS]}" && pwd)
build=$(cd "${2:-build}" && pwd)
rounds=${3:-5}
here=$(cd "$(dirname "$0")/../.." && pwd)
mine="$build/bench/bench_screens"
[ -x "$mine" ] || { echo "paired-frames: no $mine (make build)" >&2; exit 2; }
[ -d "$other/include" ] || { echo "paired-frames: $other is no build directory" >&2; exit 2; }

# The other build's benchmark, remade when its libraries change, in a folder of this build laid
# out as a build is, so that it finds the other build's resources where a benchmark looks.
paired="$build/paired-frames"
theirs="$paired/bench/bench_screens"
mkdir -p "$paired/bench" "$paired/include/engine/testing"
ln -sfn "$other/res" "$paired/res"
libs=(game table cards fdeep lobby screens widgets app common host engine)
stale=0
[ -x "$theirs" ] || stale=1
# Built for another build directory before: made again for this one.
[ "$(cat "$paired/other" 2>/dev/null)" = "$other" ] || stale=1
for l in "${libs[@]}"; do [ "$other/lib$l.a" -nt "$theirs" ] && stale=1; done
[ "$here/bench/screens/ScreenFrameBench.cpp" -nt "$theirs" ] && stale=1
if [ $stale = 1 ]; then
    shim="$paired/include"
    cp "$here/platform/engine/testing/OffscreenRenderer.h" "$shim/engine/testing/"
    # Older directors draw at every step, so a redraw request has nothing to do there.
    : >"$shim/redraw.h"
    grep -q setNeedsRedraw "$other/include/engine/engine/core/Director.h" ||
        echo '#define setNeedsRedraw() getRunningScene()' >"$shim/redraw.h"
    includes=(-I"$here/bench" -I"$shim")
    for l in "${libs[@]}"; do includes+=(-I"$other/include/$l"); done
    flags=(-O2 -g -DNDEBUG -std=c++20 -pthread -isystem /usr/include/SDL2 -isystem /usr/include/freetype2
           -isystem /usr/include/eigen3)
    objects=()
    for source in bench/screens/ScreenFrameBench.cpp platform/engine/testing/OffscreenRenderer.cpp; do
        object="$paired/$(basename "$source" .cpp).o"
        c++ "${flags[@]}" -include "$shim/redraw.h" "${includes[@]}" -c "$here/$source" -o "$object"
        objects+=("$object")
    done
    archives=()
    for l in "${libs[@]}"; do archives+=("$other/lib$l.a"); done
    c++ -O2 "${objects[@]}" -o "$theirs" /usr/lib/x86_64-linux-gnu/libbenchmark_main.a "${archives[@]}" \
        -lsqlite3 -ldl -lSDL2_mixer -lSDL2_ttf -lSDL2_image -lSDL2 -lpng16 -ldeflate -ljpeg -lGLESv2 -lEGL -lbenchmark -pthread
    echo "$other" >"$paired/other"
fi

read -r -a screens <<<"${SCREENS:-TableMidTrickFrame MenuFrame WheelFrame}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy

# One program's frames: "<benchmark> <cpu ms per frame> <draw calls>" per line.
measure() {
    local program=$1 log=$2
    if [ "${CALLGRIND:-0}" = 1 ]; then
        callgrind "$program" "$log"
        return
    fi
    "$program" --benchmark_filter="^($(IFS='|'; echo "${screens[*]}"))" --benchmark_format=json \
        --benchmark_min_time=2 2>/dev/null |
        python3 -c '
import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    print(b["name"].split("/")[0], b["cpu_time"], int(b.get("drawCalls", 0)))' >>"$log"
}

# Instructions per frame: only the benchmark's frame loop is counted (the director's reset at
# its end left out), with the rasteriser working in the calling thread so that its work is
# counted too; a run of 4 frames less a run of 1, so that what only the first frame does (a
# shader the driver compiles at its first use) cancels out.
callgrind() {
    local program=$1 log=$2 name frames calls
    local -A count
    for name in "${screens[@]}"; do
        for frames in 1 4; do
            LP_NUM_THREADS=0 HEARTS_BENCH_FRAMES=$frames valgrind --tool=callgrind --callgrind-out-file="$out/cg" \
                --collect-atstart=no --toggle-collect='*::run(benchmark::State&*' \
                --toggle-collect='eng::Director::reset()' "$program" --benchmark_filter="^$name" \
                --benchmark_format=json 2>/dev/null >"$out/cg.json"
            count[$frames]=$(sed -n 's/^summary: //p' "$out/cg")
        done
        calls=$(python3 -c 'import json, sys; print(int(json.load(open(sys.argv[1]))["benchmarks"][0].get("drawCalls", 0)))' "$out/cg.json")
        echo "$name $(( (count[4] - count[1]) / 3 )) $calls" >>"$log"
    done
}

for round in $(seq "$rounds"); do
    if (( round % 2 )); then
        measure "$mine" "$out/mine"; measure "$theirs" "$out/theirs"
    else
        measure "$theirs" "$out/theirs"; measure "$mine" "$out/mine"
    fi
    [ "${CALLGRIND:-0}" = 1 ] && break
done

unit=$([ "${CALLGRIND:-0}" = 1 ] && echo "instructions" || echo "ms CPU")
python3 - "$out/mine" "$out/theirs" "$unit" <<'PY'
import statistics, sys
def read(path):
    runs = {}
    for line in open(path):
        name, cost, calls = line.split()
        runs.setdefault(name, []).append((float(cost), int(calls)))
    return runs
mine, theirs, unit = read(sys.argv[1]), read(sys.argv[2]), sys.argv[3]
print(f"{'frame':<22}{'this build':>16}{'other build':>16}{'ratio':>8}   draw calls (this, other)")
for name in mine:
    a = statistics.median(c for c, _ in mine[name])
    b = statistics.median(c for c, _ in theirs.get(name, [(float('nan'), 0)]))
    print(f"{name:<22}{a:>16.6g}{b:>16.6g}{a / b:>8.2f}   {mine[name][-1][1]}, {theirs[name][-1][1]}   ({unit}, {len(mine[name])} runs)")
PY
