#!/usr/bin/env bash
# Usage: headless-speed.sh BEFORE_BINARY AFTER_BINARY [ROUNDS] [CORE]
# Interleaved headless bot missions (--fixed-dt 0.02, seed 1) pinned to one
# core. Prints each run's speed as game seconds per second: over the frame
# loop alone (--stats) and over the whole process, start-up included.
set -u
before="$1"; after="$2"; rounds="${3:-5}"; core="${4:-7}"
db=$(mktemp -d)
for round in $(seq "$rounds"); do
  for who in before after; do
    bin=$before; [ $who = after ] && bin=$after
    for m in assault:1@0 tdm:1@0; do
      rm -f "$db/p.db"
      s=$(date +%s.%N)
      out=$(taskset -c "$core" "$bin" --headless --prefs "$db/p.db" --fixed-dt 0.02 --autoplay --mission $m --seed 1 --stats 2>/dev/null)
      e=$(date +%s.%N)
      game=$(echo "$out" | head -1 | grep -oE '"seconds":[0-9.]+' | cut -d: -f2)
      loop=$(echo "$out" | grep '"stats"' | grep -oE '"seconds":[0-9.]+' | cut -d: -f2)
      awk -v w=$who -v m=$m -v g="$game" -v l="$loop" -v t="$(echo "$e - $s" | bc)" \
        'BEGIN { printf "%s %s loop %.0fx whole %.0fx\n", w, m, g / l, g / t }'
    done
  done
done
rm -rf "$db"
