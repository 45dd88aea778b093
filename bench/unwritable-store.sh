#!/usr/bin/env bash
# Plays a mission on a store that cannot be written, a read-only mount and a
# full disk, and checks that the stored progress shows and play goes on.
# Usage: bench/unwritable-store.sh [BINARY]   (the release build by default; needs root to mount)
#
# A first mission on a writable store earns progress. Then, for each case:
#   - --dump-prefs prints the stored keys;
#   - a second mission starts with the stored balance (goldBefore) and ends;
#   - the run says once that progress is not being saved.
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/release/app/ravelin}"
[ -x "$binary" ] || binary=build/debug/app/ravelin
[ -x "$binary" ] || { echo "unwritable-store: build the game first (cmake --build --preset release)" >&2; exit 1; }

work="$(mktemp -d /tmp/ravelin-unwritable-XXXXXX)"
mounted=()
cleanup() {
  for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mission() { "$binary" --headless --fixed-dt 0.02 --seed 5 --autoplay --mission assault:1@0 --prefs "$@"; }

mkdir -p "$work/source" "$work/ro" "$work/full"
mission "$work/source/prefs.db" >/dev/null 2>&1
coin="$("$binary" --prefs "$work/source/prefs.db" --dump-prefs | awk -F'\t' '$1 == "coin" { print $3 }')"
[ -n "$coin" ] || { echo "unwritable-store: the first mission stored no balance" >&2; exit 1; }

mount --bind "$work/source" "$work/ro" && mount -o remount,bind,ro "$work/ro" ||
  { echo "unwritable-store: cannot mount (run as root)" >&2; exit 1; }
mounted+=("$work/ro")
mount -t tmpfs -o size=256k tmpfs "$work/full" || { echo "unwritable-store: cannot mount a tmpfs" >&2; exit 1; }
mounted+=("$work/full")
cp "$work/source/prefs.db" "$work/full/prefs.db"
dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null || true

failures=0
for where in ro full; do
  store="$work/$where/prefs.db"
  dumped="$({ "$binary" --prefs "$store" --dump-prefs 2>/dev/null || true; } | awk -F'\t' '$1 == "coin" { print $3 }')"
  mission "$store" >"$work/$where.out" 2>"$work/$where.err" || true
  before="$(python3 -c 'import json,sys; print(next((json.loads(l)["goldBefore"] for l in open(sys.argv[1]) if "\"outcome\"" in l), ""))' "$work/$where.out")"
  outcome="$(python3 -c 'import json,sys; print(next((json.loads(l)["outcome"] for l in open(sys.argv[1]) if "\"outcome\"" in l), "none"))' "$work/$where.out")"
  warnings="$(grep -c "progress is not being saved" "$work/$where.err" || true)"
  verdict=ok
  [ "$dumped" = "$coin" ] || verdict="--dump-prefs shows coin '$dumped', stored $coin"
  [ "$before" = "$coin" ] || verdict="the mission started with $before gold, stored $coin"
  [ "$outcome" = completed ] || verdict="the mission ended '$outcome'"
  [ "$warnings" = 1 ] || verdict="$warnings warnings that progress is not being saved"
  [ "$verdict" = ok ] || failures=$((failures + 1))
  echo "unwritable-store: $where: $verdict (coin $coin, goldBefore $before, $outcome)"
done
[ "$failures" -eq 0 ]
