#!/usr/bin/env bash
# Kills the game at random moments and checks what it leaves in its store.
# Usage: bench/kill-store.sh [N] [BINARY]   (N = 200 runs; the release build by default)
#
# Each run plays assault 1 on map 0 with the bot (headless, as fast as it
# goes) and is killed with SIGKILL after a random 0 to 4 s. Every fourth run
# starts on a new store, so kills also land in a first run. After each kill:
#   - PRAGMA integrity_check says ok;
#   - the lifetime counters (totalKills, headShots) never went backwards;
#   - a frame's writes are never found half applied: the first-run values are
#     all seventeen or none, and the level-up grant keeps totalPerkPoints at
#     100 times playerLevel.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-200}"
binary="${2:-build/release/app/ravelin}"
[ -x "$binary" ] || binary=build/debug/app/ravelin
[ -x "$binary" ] || { echo "kill-store: build the game first (cmake --build --preset release)" >&2; exit 1; }

work="$(mktemp -d /tmp/ravelin-kill-XXXXXX)"
trap 'rm -rf "$work"' EXIT
store="$work/prefs.db"
failures=0 killed=0 finished=0 firstRuns=0 partialFirstRuns=0
prevKills=0 prevHeads=0

check() {  # prints "ok" or what is wrong; also the counters
  python3 - "$1" "$2" "$3" <<'PY'
import sqlite3, sys
path, prev_kills, prev_heads = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
defaults = {"coin", "grenadeCount", "medicalKit", "selectedLevel", "Default", "playerName", "Junior Agent",
            "selectedWeapon", "gameSelectedPlayerAvatar", "music", "sound", "quality", "Pistol", "MP-5",
            "perksPoints", "totalPerkPoints", "playerLevel"}
faults = []
try:
    db = sqlite3.connect(path)
    check = db.execute("PRAGMA integrity_check").fetchall()
    if check != [("ok",)]:
        faults.append("integrity_check: %r" % (check[:3],))
    have = {k: v for k, v in db.execute("SELECT key, value FROM prefs")} if not faults else {}
except sqlite3.DatabaseError as e:
    if "no such table" in str(e):
        have = {}
    else:
        faults.append("cannot read: %s" % e)
        have = {}
present = defaults & have.keys()
if present and present != defaults:
    faults.append("first-run values half written: missing %s" % sorted(defaults - present))
kills, heads = int(have.get("totalKills", 0)), int(have.get("headShots", 0))
if kills < prev_kills or heads < prev_heads:
    faults.append("a counter went backwards: totalKills %d -> %d, headShots %d -> %d"
                  % (prev_kills, kills, prev_heads, heads))
if "playerLevel" in have and int(have["totalPerkPoints"]) != 100 * int(have["playerLevel"]):
    faults.append("level-up half applied: playerLevel %s, totalPerkPoints %s"
                  % (have["playerLevel"], have["totalPerkPoints"]))
print("%s %d %d %d" % ("ok" if not faults else "FAULT: " + "; ".join(faults), kills, heads,
                       1 if present == defaults else (0 if not present else 2)))
PY
}

for ((run = 1; run <= runs; ++run)); do
  if (( run % 4 == 1 )); then
    rm -f "$store" "$store-wal" "$store-shm"
    prevKills=0 prevHeads=0
    firstRuns=$((firstRuns + 1))
  fi
  delay="$(python3 -c "import random; print(round(random.uniform(0, 4), 3))")"
  "$binary" --headless --prefs "$store" --mission assault:1@0 --autoplay --fixed-dt 0.02 --seed "$run" \
    >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); else finished=$((finished + 1)); fi
  wait "$pid" 2>/dev/null || true
  read -r verdict kills heads defaults < <(check "$store" "$prevKills" "$prevHeads" | tr -d '\r') || true
  if [ "$verdict" != "ok" ]; then
    failures=$((failures + 1))
    echo "run $run (killed after ${delay} s): $(check "$store" "$prevKills" "$prevHeads")"
    cp "$store" "$work/../ravelin-kill-failed-$run.db" 2>/dev/null || true
  fi
  (( run % 4 == 1 )) && [ "$defaults" = 0 ] && partialFirstRuns=$((partialFirstRuns + 1))
  prevKills="${kills:-$prevKills}" prevHeads="${heads:-$prevHeads}"
done

echo "kill-store: $runs runs ($killed killed, $finished ended before the kill), $firstRuns on a new store" \
     "($partialFirstRuns of them killed before the first-run values were saved, the rest hold all seventeen);" \
     "$((runs - failures)) of $runs stores pass integrity_check with no counter backwards and no frame half applied"
[ "$failures" -eq 0 ]
