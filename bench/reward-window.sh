#!/usr/bin/env bash
# Stops the game at 20 moments between "level cleared" and the result screen
# and checks that every store it leaves holds the cleared level's reward too.
# Usage: bench/reward-window.sh [BINARY] [SEED]   (the release build and seed 11 by default)
#
# A phone kills a game in the background at any moment; the likeliest loss is
# in the seconds between the victory banner (which stores the level cleared)
# and the result screen. The run is a fixed step and a seed, so it is the same
# every time: the frame that stores the level cleared is found by stopping the
# game after N frames (--frames N, which keeps what frame N's commit holds) and
# reading the store back; then it is stopped at 20 frames spread over the next
# 4.8 s, each on a new store, and each store must hold the treasure bank's
# share and the gold of the result along with the cleared level.
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/release/app/ravelin}"
seed="${2:-11}"
[ -x "$binary" ] || binary=build/debug/app/ravelin
[ -x "$binary" ] || { echo "reward-window: build the game first (cmake --build --preset release)" >&2; exit 1; }

work="$(mktemp -d /tmp/ravelin-reward-XXXXXX)"
trap 'rm -rf "$work"' EXIT

# Plays to frame N on a new store and prints "cleared bank coin".
stop_at() {
  rm -f "$work/p.db" "$work/p.db-wal" "$work/p.db-shm"
  "$binary" --headless --prefs "$work/p.db" --fixed-dt 0.02 --seed "$seed" --autoplay --mission assault:1@0 \
    --frames "$1" >/dev/null 2>&1 || true
  "$binary" --prefs "$work/p.db" --dump-prefs 2>/dev/null |
    awk -F'\t' '$1 == "Assault_0_clearedLevel" { c = $3 } $1 == "treasureBank" { b = $3 } $1 == "coin" { g = $3 }
                END { print (c ? c : 0), (b ? b : 0), (g ? g : 0) }'
}

# The whole mission first: it must clear the level, and says how long it took.
seconds="$("$binary" --headless --prefs "$work/whole.db" --fixed-dt 0.02 --seed "$seed" --autoplay \
             --mission assault:1@0 2>/dev/null | python3 -c '
import json, sys
for line in sys.stdin:
    if "\"outcome\"" in line:
        d = json.loads(line)
        print(d["seconds"] if d["outcome"] == "completed" else "")
        break')"
[ -n "$seconds" ] || { echo "reward-window: seed $seed does not clear assault 1; try another" >&2; exit 1; }

low=1 high="$(python3 -c "print(int(float('$seconds') / 0.02) + 50)")"
while (( low < high )); do
  mid=$(( (low + high) / 2 ))
  read -r cleared _ _ < <(stop_at "$mid")
  if (( cleared > 0 )); then high=$mid; else low=$((mid + 1)); fi
done
first=$low

failures=0
for ((k = 0; k < 20; ++k)); do
  frame=$(( first + k * 12 ))
  read -r cleared bank coin < <(stop_at "$frame")
  if (( cleared > 0 && (bank == 0 || coin <= 1500) )); then
    failures=$((failures + 1))
    echo "reward-window: stopped at frame $frame: the level is cleared, but treasureBank $bank, coin $coin"
  fi
done
echo "reward-window: the level is stored cleared at frame $first; of 20 stops in the next 4.8 s," \
     "$((20 - failures)) kept its reward"
[ "$failures" -eq 0 ]
