#!/usr/bin/env bash
# Plays many missions of every mode on one store and checks that its keys
# stay bounded: no key is named after a bot, and the store holds no more keys
# after all the missions than after the first fifth of them.
# Usage: bench/key-soak.sh [MISSIONS] [BINARY]   (MISSIONS = 500; the release build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
missions="${1:-500}"
binary="${2:-build/release/app/ravelin}"
[ -x "$binary" ] || binary=build/debug/app/ravelin
[ -x "$binary" ] || { echo "key-soak: build the game first (cmake --build --preset release)" >&2; exit 1; }

work="$(mktemp -d /tmp/ravelin-soak-XXXXXX)"
trap 'rm -rf "$work"' EXIT
store="$work/prefs.db"
modes=(sniper assault tdm galting companion teamsup)
early=$((missions / 5))

keys() { "$binary" --prefs "$store" --dump-prefs | cut -f1; }

for ((run = 1; run <= missions; ++run)); do
  mode="${modes[$(( (run - 1) % ${#modes[@]} ))]}"
  level=$(( ((run - 1) / ${#modes[@]}) % 10 + 1 ))
  "$binary" --headless --prefs "$store" --fixed-dt 0.02 --seed "$run" --autoplay \
    --mission "$mode:$level@$(( run % 3 ))" >/dev/null 2>&1 || true
  (( run == early )) && keys >"$work/early.keys"
done
keys >"$work/late.keys"

# The bot names of the line-ups; a key holding one is named after a bot.
botKeys="$(python3 - "$work/late.keys" <<'PY'
import json, sys
names = set(json.load(open("content/teams.json")).get("botNames", []))
keys = [k.strip() for k in open(sys.argv[1])]
print(" ".join(k for k in keys if any(n in k for n in names)))
PY
)"
earlyCount="$(wc -l <"$work/early.keys")"
lateCount="$(wc -l <"$work/late.keys")"
added="$(comm -13 <(sort "$work/early.keys") <(sort "$work/late.keys") | tr '\n' ' ')"
echo "key-soak: $earlyCount keys after $early missions, $lateCount after $missions${added:+ (new: $added)}"
failures=0
[ -z "$botKeys" ] || { echo "key-soak: keys named after bots: $botKeys"; failures=1; }
# Items bought and levels cleared in between may add a few keys of their own;
# anything named per mission would add hundreds.
(( lateCount - earlyCount <= 12 )) || { echo "key-soak: the store keeps growing"; failures=1; }
[ "$failures" -eq 0 ]
