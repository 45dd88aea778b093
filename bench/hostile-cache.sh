#!/usr/bin/env bash
# A cache folder no one would wish on a player: every entry the game reads
# (maps-checked, pictures/*.rgba, sounds/*.clip) a FIFO, then a link to
# /dev/zero, then a 3 GB file. Each start must still reach its tenth frame
# within 2 s and stay under 200 MB, and leave whole entries behind. The
# window is SDL's offscreen one and the sound SDL's dummy device, so the
# pictures and sounds are read and written as on a player's machine. The
# entries of sounds not played in those frames stay as planted until a
# later run plays them ("special files left").
# Usage: bench/hostile-cache.sh [BINARY]   (the release build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/release/app/ravelin}"
[ -x "$binary" ] || { echo "hostile-cache: build the game first (cmake --build --preset release)" >&2; exit 1; }
binary="$(realpath "$binary")"
work="$(mktemp -d /tmp/ravelin-hostile-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

run() {  # run CACHE_HOME -> "seconds peak_kB exit_code"
    XDG_CACHE_HOME="$1" /usr/bin/time -f '%e %M %x' timeout "${RAVELIN_HOSTILE_TIMEOUT:-30}" "$binary" \
        --prefs "$work/p.db" --fixed-dt 0.02 --frames 10 2>&1 >/dev/null | tail -n 1
}

# A first start fills the cache; its entries name the files to plant.
run "$work/fill" >/dev/null || true
entries=()
while IFS= read -r -d '' f; do entries+=("${f#"$work/fill/ravelin/"}"); done \
    < <(find "$work/fill/ravelin" -type f -print0)
for sound in sfx_ButtonClick sfx_Popup sfx_PanelSlide; do entries+=("sounds/$sound.clip"); done
echo "planted in place of ${#entries[@]} entries (${entries[*]})"

failed=0
for kind in fifo zero huge; do
    home="$work/$kind"
    for entry in "${entries[@]}"; do
        path="$home/ravelin/$entry"
        mkdir -p "$(dirname "$path")"
        case "$kind" in
            fifo) mkfifo "$path" ;;
            zero) ln -s /dev/zero "$path" ;;
            huge) truncate -s 3G "$path" ;;
        esac
    done
    read -r seconds peak code < <(run "$home")
    verdict=ok
    if [ "$code" != 0 ] || awk -v s="$seconds" -v p="$peak" 'BEGIN { exit !(s >= 2.0 || p >= 200 * 1024) }'; then
        verdict=FAILED
        failed=1
    fi
    left="$(find "$home/ravelin" \( -type p -o -type l \) | wc -l)"
    printf '%-5s %5.2f s  %4d MB  exit %s  special files left %s  %s\n' "$kind" "$seconds" \
        $((peak / 1024)) "$code" "$left" "$verdict"
done
exit "$failed"
