#!/usr/bin/env bash
# Takes the look book: pictures of each map from fixed places, every kind of
# soldier at 5, 20 and 60 m, the scope and a boss, at 1280 x 720, into
# docs/look/ (or the folder given), so a change of art can be compared side
# by side with the pictures before it. Every run is seeded and stepped at a
# fixed rate, so the same build takes the same pictures.
#
#   scripts/look-book.sh [OUT_DIR]    (RAVELIN=path/to/ravelin to pick a build)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/look}"
game="${RAVELIN:-$root/build/release/app/ravelin}"
if [[ ! -x "$game" ]]; then
    echo "look-book: no game at $game; build it first (cmake --build --preset release --target ravelin)" >&2
    exit 1
fi
command -v xvfb-run >/dev/null || { echo "look-book: needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }
# Textured maps make large pictures; a palette of 256 colours keeps the book
# a third of the size and looks the same side by side.
squeeze=(true)
if command -v pngquant >/dev/null; then
    squeeze=(pngquant --quality 85-98 --speed 1 --strip --force --ext .png)
else
    echo "look-book: pngquant not found (apt-get install pngquant); the pictures stay full size" >&2
fi
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# shot NAME ARGS...: one run of the game, its last frame kept as NAME.png.
shot() {
    local name="$1"
    shift
    xvfb-run -a -s '-screen 0 1280x720x24' "$game" --prefs "$work/$name.db" --seed 3 --fixed-dt 0.02 \
        --set window=1280x720 "$@" --screenshot "$out/$name.png" >"$work/$name.log" 2>&1 ||
        { echo "look-book: $name failed:" >&2; cat "$work/$name.log" >&2; exit 1; }
    "${squeeze[@]}" "$out/$name.png"
    echo "$out/$name.png"
}

for map in 0 1 2; do
    # The map from above, from the first player start and from the first sniper perch.
    shot "map${map}-above" --scene "MapView${map}" --frames 60
    shot "map${map}-street" --mission "assault:1@${map}" --seconds 3
    shot "map${map}-perch" --mission "sniper:1@${map}" --seconds 3
    # Every kind in a row at 5, 20 and 60 m: rifleman, gunner, boss,
    # companion, team A, team B from left to right.
    for metres in 5 20 60; do
        shot "map${map}-cast-${metres}m" --mission "assault:1@${map}" --set "pose=cast${metres}" --seconds 3
    done
    shot "map${map}-cast-60m-perch" --mission "sniper:1@${map}" --set pose=cast60 --seconds 3
    shot "map${map}-scope" --mission "sniper:1@${map}" --set pose=scope --seconds 3.2
done
# The boss close up, between the gunner and the companion, on the village's street.
shot "boss" --mission "assault:1@1" --set pose=cast5 --seconds 3
