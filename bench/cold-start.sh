#!/usr/bin/env bash
# Exec → first drawn frame (--stats firstFrameSeconds) of a windowed start
# under Xvfb at 1280x720 with the software rasteriser, cold against warm,
# interleaved (cold, warm, driver-cold, cold, warm, ...):
#   cold         the game's cache folder empty (XDG_CACHE_HOME/ravelin): no
#                pictures, sounds or maps' checks kept;
#   warm         that folder as the run before left it;
#   driver-cold  the whole XDG_CACHE_HOME empty, Mesa's shader cache too.
# Cold and warm keep Mesa's shader cache apart (MESA_SHADER_CACHE_DIR) and
# warm, so they differ by the game's own cache alone.
# Usage: bench/cold-start.sh [BINARY] [RUNS]   (the release build, 15 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
binary="$(realpath "${1:-build/release/app/ravelin}")"
runs="${2:-15}"
[ -x "$binary" ] || { echo "cold-start: build the game first (cmake --build --preset release)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "cold-start: needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }
work="$(mktemp -d /tmp/ravelin-cold-XXXXXX)"
trap 'rm -rf "$work"' EXIT

first_frame() {  # CACHE_HOME SHADER_CACHE
    XDG_CACHE_HOME="$1" MESA_SHADER_CACHE_DIR="$2" xvfb-run -a -s "-screen 0 1280x720x24" \
        "$binary" --prefs "$work/p.db" --frames 3 --stats 2>/dev/null |
        sed -n 's/.*"firstFrameSeconds":\([0-9.]*\).*/\1/p'
}
summary() {  # NAME FILE
    sort -n "$2" | awk -v name="$1" '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%-12s median %.3f s  min %.3f  max %.3f  (%d runs)\n", name, m, v[1], v[NR], NR }'
}

mkdir -p "$work/warm" "$work/shaders"
first_frame "$work/warm" "$work/shaders" >/dev/null  # fills both caches and the store
for _ in $(seq "$runs"); do
    rm -rf "$work/cold" && mkdir -p "$work/cold"
    first_frame "$work/cold" "$work/shaders" >>"$work/cold.txt"
    first_frame "$work/warm" "$work/shaders" >>"$work/warm.txt"
    rm -rf "$work/none" && mkdir -p "$work/none"
    first_frame "$work/none" "$work/none/mesa_shader_cache" >>"$work/driver-cold.txt"
done
summary cold "$work/cold.txt"
summary warm "$work/warm.txt"
summary driver-cold "$work/driver-cold.txt"
paste "$work/cold.txt" "$work/warm.txt" | awk '{ print $1 / $2 }' | sort -n |
    awk '{ v[NR] = $1 } END { printf "cold / warm  median %.3f, pair by pair\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
