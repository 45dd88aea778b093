#!/usr/bin/env bash
# EGL against GLX on X11, under Xvfb at 1280x720 with the software
# rasteriser, interleaved run by run and pinned to five cores:
#   first frame  exec → first drawn frame (--stats firstFrameSeconds), with the
#                game's cache folder empty (cold) and as the run before left it
#                (warm), Mesa's shader cache warm in both;
#   match        a windowed bot match's --stats frame figures.
# SDL_VIDEO_X11_FORCE_EGL in the environment picks the path over the game's default.
# Usage: bench/swap-path.sh [BINARY] [PAIRS] [SECONDS] [MISSION...]
#        (the release build, 6 pairs, 30 s, tdm:1@0 assault:1@0)
set -euo pipefail
cd "$(dirname "$0")/.."
binary="$(realpath "${1:-build/release/app/ravelin}")"
pairs="${2:-6}"
seconds="${3:-30}"
shift $(($# < 3 ? $# : 3))
missions=("$@")
[ ${#missions[@]} -gt 0 ] || missions=(tdm:1@0 assault:1@0)
[ -x "$binary" ] || { echo "swap-path: build the game first (cmake --build --preset release)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "swap-path: needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }
work="$(mktemp -d /tmp/ravelin-swap-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export MESA_SHADER_CACHE_DIR="$work/shaders"

# The --stats line, with the main thread's CPU-ms a frame added: its last
# reading of /proc before the game ends.
stats() {  # FORCE_EGL CACHE_HOME ARGS...
    local egl="$1" cache="$2" ticks=0 line
    shift 2
    rm -f "$work/pid" "$work/out"
    SDL_VIDEO_X11_FORCE_EGL="$egl" XDG_CACHE_HOME="$cache" taskset -c 0-4 \
        xvfb-run -a -s "-screen 0 1280x720x24" sh -c 'echo $$ >"$0"; exec "$@"' "$work/pid" \
        "$binary" --prefs "$work/p.db" --stats "$@" >"$work/out" 2>/dev/null &
    local runner=$!
    while kill -0 $runner 2>/dev/null; do
        if [ -s "$work/pid" ]; then
            local pid
            pid="$(cat "$work/pid")"
            line="$(cat "/proc/$pid/task/$pid/stat" 2>/dev/null)" &&
                ticks="$(awk '{ print $12 + $13 }' <<<"${line##*) }")"  # utime + stime, after the name
        fi
        sleep 0.2
    done
    wait $runner || true
    grep '"stats"' "$work/out" | tail -1 | awk -v t="$ticks" -v hz="$(getconf CLK_TCK)" '{
        match($0, /"frames":[0-9]+/); frames = substr($0, RSTART + 9, RLENGTH - 9)
        sub(/}}$/, sprintf(",\"mainCpuMsPerFrame\":%.3f}}", frames ? t * 1000 / hz / frames : 0)); print }'
}
summary() {  # FILE FIELD...
    local file="$1"
    shift
    for f in "$@"; do
        sed -n "s/.*\"$f\":\([0-9.]*\).*/\1/p" "$file" | sort -n | awk -v name="$f" '{ v[NR] = $1 } END {
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "    %-30s median %8.3f  min %8.3f  max %8.3f  (%d runs)\n", name, m, v[1], v[NR], NR }'
    done
}

mkdir -p "$work/warm"
stats 1 "$work/warm" --frames 3 >/dev/null  # fills the caches and the store
for _ in $(seq "$pairs"); do
    for path in egl glx; do
        egl=1 && [ $path = glx ] && egl=0
        rm -rf "$work/cold" && mkdir -p "$work/cold"
        stats $egl "$work/cold" --frames 3 >>"$work/cold-$path.txt"
        stats $egl "$work/warm" --frames 3 >>"$work/warm-$path.txt"
    done
done
for start in warm cold; do
    for path in egl glx; do
        echo "first frame, $start, through ${path^^}:"
        summary "$work/$start-$path.txt" firstFrameSeconds
    done
done

for mission in "${missions[@]}"; do
    stats 1 "$work/warm" --mission "$mission" --autoplay --seconds 3 >/dev/null  # its caches
    for _ in $(seq "$pairs"); do
        stats 1 "$work/warm" --mission "$mission" --autoplay --seconds "$seconds" >>"$work/$mission-egl.txt"
        stats 0 "$work/warm" --mission "$mission" --autoplay --seconds "$seconds" >>"$work/$mission-glx.txt"
    done
    for path in egl glx; do
        echo "$mission through ${path^^}:"
        summary "$work/$mission-$path.txt" fps frameMsP50 frameMsP99 frameMsMaxAfterFirstSecond \
            mainCpuMsMaxAfterFirstSecond mainCpuMsPerFrame cpuMsPerFrame
    done
done
