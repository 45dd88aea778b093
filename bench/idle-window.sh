#!/usr/bin/env bash
# What a window that sits still costs, under Xvfb at 1280x720 with the
# software rasteriser, read from /proc as the kernel counts it:
#   - first drawn frame after exec (--stats), median of 5 warm starts;
#   - the idle main menu's peak memory (VmHWM) after 8 s;
#   - the paused mission (the pause button pressed by --set pose=pause) at
#     the 60 fps cap: CPU time over 10 s, after 6 s to settle.
# Usage: bench/idle-window.sh [BINARY]   (the release build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/release/app/ravelin}"
[ -x "$binary" ] || { echo "idle-window: build the game first (cmake --build --preset release)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "idle-window: needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }

work="$(mktemp -d /tmp/ravelin-idle-XXXXXX)"
trap 'rm -rf "$work"' EXIT
binary="$(realpath "$binary")"
hz="$(getconf CLK_TCK)"

# Runs the game in the background inside one Xvfb, waits, then reports.
inside_x() {
    xvfb-run -a -s "-screen 0 1280x720x24" bash -c "$1" _ "$binary" "$work"
}

# A store past the first-run name prompt, for the main menu.
"$binary" --headless --prefs "$work/menu.db" --frames 2 >/dev/null 2>&1 || true
sqlite3 "$work/menu.db" "insert or replace into prefs values('playerName', 2, 'Bench')"

echo "first drawn frame after exec, seconds (5 warm starts):"
inside_x '"$1" --prefs "$2/menu.db" --frames 3 >/dev/null 2>&1 || true'  # fills the caches
firsts=()
for _ in 1 2 3 4 5; do
    line="$(inside_x '"$1" --prefs "$2/menu.db" --frames 3 --stats 2>/dev/null | grep "\"stats\""')"
    firsts+=("$(sed -n 's/.*"firstFrameSeconds":\([0-9.]*\).*/\1/p' <<<"$line")")
done
printf '  %s\n' "$(printf '%s ' "${firsts[@]}")"
printf '  median %s\n' "$(printf '%s\n' "${firsts[@]}" | sort -n | sed -n 3p)"

echo "idle main menu, peak memory after 8 s:"
inside_x '"$1" --prefs "$2/menu.db" --scene MainMenu >/dev/null 2>&1 & pid=$!
          sleep 8; grep VmHWM /proc/$pid/status; kill $pid; wait $pid 2>/dev/null || true' | sed 's/^/  /'

echo "paused mission at the 60 fps cap, CPU over 10 s:"
inside_x '"$1" --prefs "$2/mission.db" --mission assault:1@0 --set pose=pause --set frameCap=60 >/dev/null 2>&1 &
          pid=$!; sleep 6; t0=$(awk "{print \$14+\$15}" /proc/$pid/stat); sleep 10
          t1=$(awk "{print \$14+\$15}" /proc/$pid/stat); kill $pid; wait $pid 2>/dev/null || true
          echo "$t0 $t1"' | while read -r t0 t1; do
    awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN { printf "  %.1f %% of one core\n", (b - a) * 100 / hz / 10 }'
done
