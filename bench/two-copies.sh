#!/usr/bin/env bash
# Starts two copies of the game on one store at once and checks that neither
# changes what the other plays or records.
# Usage: bench/two-copies.sh [PAIRS] [BINARY]   (PAIRS = 20; the release build by default)
#
# Each pair plays assault 1 and sniper 1 on map 0 with the bot, headless and
# as fast as it goes, both on the same --prefs; the first pair starts on a new
# file. After each pair:
#   - each copy's result line names the mode it was asked for;
#   - the store's totalKills grew by exactly the kills the two lines report;
#   - PRAGMA integrity_check says ok.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs="${1:-20}"
binary="${2:-build/release/app/ravelin}"
[ -x "$binary" ] || binary=build/debug/app/ravelin
[ -x "$binary" ] || { echo "two-copies: build the game first (cmake --build --preset release)" >&2; exit 1; }

work="$(mktemp -d /tmp/ravelin-two-XXXXXX)"
trap 'rm -rf "$work"' EXIT
store="$work/prefs.db"
failures=0

stored_kills() {
  python3 - "$store" <<'PY'
import sqlite3, sys
try:
    row = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM prefs WHERE key = 'totalKills'").fetchone()
    print(int(row[0]) if row else 0)
except sqlite3.DatabaseError:
    print(0)
PY
}

# Prints "MODE KILLS" from a result line, or "none 0" when there is none.
outcome() {
  python3 - "$1" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    if line.startswith("{") and '"outcome"' in line:
        d = json.loads(line)
        print(d.get("mode", "none"), int(d.get("kills", 0)))
        break
else:
    print("none 0")
PY
}

for ((pair = 1; pair <= pairs; ++pair)); do
  before="$(stored_kills)"
  "$binary" --headless --prefs "$store" --mission assault:1@0 --autoplay --fixed-dt 0.02 --seed "$pair" \
    >"$work/assault.out" 2>"$work/assault.err" &
  first=$!
  "$binary" --headless --prefs "$store" --mission sniper:1@0 --autoplay --fixed-dt 0.02 --seed "$pair" \
    >"$work/sniper.out" 2>"$work/sniper.err" &
  second=$!
  wait "$first" || true
  wait "$second" || true
  read -r modeA killsA < <(outcome "$work/assault.out")
  read -r modeS killsS < <(outcome "$work/sniper.out")
  after="$(stored_kills)"
  faults=()
  [ "$modeA" = assault ] || faults+=("the assault copy reported mode '$modeA'")
  [ "$modeS" = sniper ] || faults+=("the sniper copy reported mode '$modeS'")
  (( after - before == killsA + killsS )) ||
    faults+=("the store counted $((after - before)) kills for $((killsA + killsS)) reported")
  check="$(python3 -c "import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute('PRAGMA integrity_check').fetchone()[0])" "$store")"
  [ "$check" = ok ] || faults+=("integrity_check: $check")
  if ((${#faults[@]})); then
    failures=$((failures + 1))
    echo "pair $pair: $(IFS=';'; echo "${faults[*]}")"
  fi
done

echo "two-copies: $((pairs - failures)) of $pairs pairs played their own modes and the store counted every kill" \
     "(totalKills $(stored_kills))"
[ "$failures" -eq 0 ]
