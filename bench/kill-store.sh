#!/usr/bin/env bash
# Kills the game inside its mission and checks what it leaves in its store.
# Usage: bench/kill-store.sh [N] [BINARY]   (N = 200 runs; the release build by default)
#
# Each run plays an assault level on map 0 with the bot (headless, as fast as
# it goes) and is killed with SIGKILL as it makes one of the store's writes:
# a first pass of the same run on a copy of the store counts its writes
# (pwrite64, through strace), and the kill comes at a write drawn from 1 to
# that count, so it lands inside the run, often halfway through a commit.
# Every fourth run starts on a new store, so kills also land in a first run;
# the runs on one store play levels 1 to 4, so each one that completes clears
# a level. After each kill:
#   - PRAGMA integrity_check says ok;
#   - the lifetime counters (totalKills, headShots) never went backwards;
#   - a frame's writes are never found half applied: the first-run values are
#     all seventeen or none, and the level-up grant keeps totalPerkPoints at
#     100 times playerLevel;
#   - a level found cleared was paid for: the treasure bank grew with it.
# It says how many runs were killed, and fails when fewer than three in four were.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-200}"
binary="${2:-build/release/app/ravelin}"
[ -x "$binary" ] || binary=build/debug/app/ravelin
[ -x "$binary" ] || { echo "kill-store: build the game first (cmake --build --preset release)" >&2; exit 1; }
command -v strace >/dev/null || { echo "kill-store: needs strace (apt-get install strace)" >&2; exit 1; }

work="$(mktemp -d /tmp/ravelin-kill-XXXXXX)"
trap 'rm -rf "$work"' EXIT
store="$work/prefs.db"
failures=0 killed=0 finished=0 firstRuns=0 partialFirstRuns=0
prevKills=0 prevHeads=0 prevCleared=0 prevBank=0

check() {  # prints "ok" or what is wrong; also the counters
  python3 - "$1" "$2" "$3" "$4" "$5" <<'PY'
import sqlite3, sys
path, prev_kills, prev_heads, prev_cleared, prev_bank = sys.argv[1], *map(int, sys.argv[2:6])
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
cleared, bank = int(have.get("Assault_0_clearedLevel", 0)), int(have.get("treasureBank", 0))
if cleared > prev_cleared and bank <= prev_bank:
    faults.append("a level cleared without its reward: Assault_0_clearedLevel %d -> %d, treasureBank %d -> %d"
                  % (prev_cleared, cleared, prev_bank, bank))
# The figures first: the verdict may run to many words.
print("%d %d %d %d %d %s" % (kills, heads, 1 if present == defaults else (0 if not present else 2), cleared,
                             bank, "ok" if not faults else "FAULT: " + "; ".join(faults)))
PY
}

run_game() {  # store, seed, level, strace options...
  local store="$1" seed="$2" level="$3"
  shift 3
  strace -f -qq -e trace=pwrite64 "$@" \
    "$binary" --headless --prefs "$store" --mission "assault:$level@0" --autoplay --fixed-dt 0.02 --seed "$seed"
}

for ((run = 1; run <= runs; ++run)); do
  if (( run % 4 == 1 )); then
    rm -f "$store" "$store-wal" "$store-shm"
    prevKills=0 prevHeads=0 prevCleared=0 prevBank=0
    firstRuns=$((firstRuns + 1))
  fi
  level=$(( (run - 1) % 4 + 1 ))
  # The same run on a copy of the store makes the same writes (a fixed step
  # and a seed): their count bounds the kill.
  rm -f "$work/count.db" "$work/count.db-wal" "$work/count.db-shm"
  [ -e "$store" ] && cp "$store" "$work/count.db"
  writes="$(run_game "$work/count.db" "$run" "$level" -c -o "$work/count.txt" >/dev/null 2>&1 &&
            awk '$NF == "pwrite64" { print $4 }' "$work/count.txt")"
  writes="${writes:-1}"
  at=$(( RANDOM % writes + 1 ))
  code=0
  # In a subshell, so the shell does not report the kill.
  (run_game "$store" "$run" "$level" -o /dev/null -e "inject=pwrite64:signal=KILL:when=$at" >/dev/null 2>&1) 2>/dev/null ||
    code=$?
  if (( code == 137 )); then killed=$((killed + 1)); else finished=$((finished + 1)); fi
  read -r kills heads defaults cleared bank verdict \
    < <(check "$store" "$prevKills" "$prevHeads" "$prevCleared" "$prevBank" | tr -d '\r') || true
  if [ "$verdict" != "ok" ]; then
    failures=$((failures + 1))
    echo "run $run (killed at write $at of $writes): $verdict"
    cp "$store" "$work/../ravelin-kill-failed-$run.db" 2>/dev/null || true
  fi
  (( run % 4 == 1 )) && [ "$defaults" = 0 ] && partialFirstRuns=$((partialFirstRuns + 1))
  prevKills="${kills:-$prevKills}" prevHeads="${heads:-$prevHeads}"
  prevCleared="${cleared:-$prevCleared}" prevBank="${bank:-$prevBank}"
done

echo "kill-store: $runs runs ($killed killed at one of their store writes, $finished not killed)," \
     "$firstRuns on a new store ($partialFirstRuns of them killed before the first-run values were saved," \
     "the rest hold all seventeen); $((runs - failures)) of $runs stores pass integrity_check with no counter" \
     "backwards, no frame half applied and no level cleared unpaid"
status=0
[ "$failures" -eq 0 ] || status=1
if (( killed * 4 < runs * 3 )); then
  echo "kill-store: only $killed of $runs runs were killed; the test says little" >&2
  status=1
fi
exit "$status"
