#!/usr/bin/env bash
# What a map's box count costs: map0 with N extra boxes (small ones floating
# above the places, so every check still passes), timed for the content check
# (--validate-content) and a headless mission start (--mission assault:1@0,
# 5 frames, a fresh cache so the maps are checked). Both must grow no faster
# than the boxes do, up to the 4,000 a map may hold; 100,000 boxes must be
# refused within a second, naming the file, the path and the limit.
# Usage: bench/map-boxes.sh [BINARY]   (the release build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/release/app/ravelin}"
[ -x "$binary" ] || { echo "map-boxes: build the game first (cmake --build --preset release)" >&2; exit 1; }
binary="$(realpath "$binary")"
work="$(mktemp -d /tmp/ravelin-boxes-XXXXXX)"
trap 'rm -rf "$work"' EXIT

make_content() {  # make_content DIR EXTRA_BOXES
    cp -r content "$1"
    python3 - "$1/maps/map0.json" "$2" <<'PY'
import json, sys
path, extra = sys.argv[1], int(sys.argv[2])
m = json.load(open(path))
w, d, material = m["width"], m["depth"], m["materials"][0]["name"]
for i in range(extra):
    x = (i * 7919 % 1000) / 1000 * w * 0.9 - w * 0.45
    z = (i * 104729 % 997) / 997 * d * 0.9 - d * 0.45
    m["boxes"].append({"position": [x, 30 + (i % 50) * 0.6, z], "size": [0.3, 0.3, 0.3], "material": material})
json.dump(m, open(path, "w"))
PY
}

seconds() {  # seconds COMMAND... -> wall seconds of one run
    /usr/bin/time -f '%e' "$@" 2>&1 >/dev/null | tail -n 1
}

printf '%8s  %10s  %14s\n' "boxes" "validate s" "mission start s"
for extra in 0 1000 2000 3800; do
    dir="$work/c$extra"
    make_content "$dir" "$extra"
    validate="$(seconds "$binary" --validate-content --content "$dir")"
    start="$(XDG_CACHE_HOME="$work/cache$extra" seconds "$binary" --headless --prefs "$work/p$extra.db" \
        --content "$dir" --mission assault:1@0 --frames 5)"
    printf '%8s  %10s  %14s\n' "+$extra" "$validate" "$start"
done

make_content "$work/huge" 100000
message="$("$binary" --validate-content --content "$work/huge" 2>&1 >/dev/null || true)"
refused="$(seconds "$binary" --validate-content --content "$work/huge" || true)"
echo "+100000 refused in $refused s: $message"
awk -v s="$refused" 'BEGIN { exit !(s < 1.0) }' && [[ "$message" == *'$.boxes: holds 100102 entries; a map may hold at most 4000'* ]]
