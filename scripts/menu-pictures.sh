#!/usr/bin/env bash
# Takes the README's pictures of the menu: the tour (--autoplay --tour) of a
# new player at 1280 x 720 under Xvfb leaves one picture of every screen and
# popup it visits, into docs/menu/ (or the folder given). Seeded and stepped
# at a fixed rate, so the same build takes the same pictures; the pictures
# the tour no longer takes are removed, so the folder holds this run only.
#
#   scripts/menu-pictures.sh [OUT_DIR]    (RAVELIN=path/to/ravelin to pick a build)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/menu}"
game="${RAVELIN:-$root/build/release/app/ravelin}"
if [[ ! -x "$game" ]]; then
    echo "menu-pictures: no game at $game; build it first (cmake --build --preset release --target ravelin)" >&2
    exit 1
fi
command -v xvfb-run >/dev/null || { echo "menu-pictures: needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The leaderboard's test goes to a port nothing listens on: offline at once,
# the same every run.
xvfb-run -a -s '-screen 0 1280x720x24' "$game" --prefs "$work/tour.db" --seed 3 --fixed-dt 0.02 \
    --set window=1280x720 --set leaderboardTestLink=http://127.0.0.1:9/ \
    --autoplay --tour --screenshot-dir "$work/shots" >"$work/tour.log" 2>&1 ||
    { echo "menu-pictures: the tour failed:" >&2; cat "$work/tour.log" >&2; exit 1; }

# Every screen the tour reached must have left its picture.
missing=0
while read -r screen; do
    if [[ ! -s "$work/shots/$screen.png" ]]; then
        echo "menu-pictures: the tour reached $screen but left no picture of it" >&2
        missing=1
    fi
done < <(sed -n 's/^{"screen":"\([A-Za-z]*\)".*/\1/p' "$work/tour.log")
if ! grep -q '^{"screen":' "$work/tour.log"; then
    echo "menu-pictures: the tour reached no screen:" >&2
    cat "$work/tour.log" >&2
    exit 1
fi
[[ "$missing" == 0 ]] || exit 1

mkdir -p "$out"
rm -f "$out"/*.png
cp "$work"/shots/*.png "$out"/
ls "$out"/*.png
