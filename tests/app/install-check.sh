#!/usr/bin/env bash
# Installs the built game into a fresh prefix and plays it from there, as a
# player who installed it would: the installed game must read its own
# content and ship a desktop entry, icons and metainfo that validate.
# usage: install-check.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# The test runner points every test at the source tree's content; a player has no such thing.
unset RAVELIN_CONTENT_DIR
export XDG_CACHE_HOME="$tmp/cache" XDG_DATA_HOME="$tmp/data"
fail() { echo "install-check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/usr" >/dev/null
game="$tmp/usr/bin/ravelin"
share="$tmp/usr/share"
"$game" --version | grep -q '^Ravelin ' || fail "--version printed no version"
# A prefix of the player's own keeps bin/, where its PATH looks; the menu starts that very binary.
grep -qx "Exec=$game" "$share/applications/com.ravelin.game.desktop" ||
  fail "the desktop entry does not start $game: $(grep Exec "$share/applications/com.ravelin.game.desktop")"
gzip -t "$share/doc/ravelin/changelog.gz" || fail "no changelog"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$share/doc/ravelin/copyright" || fail "no machine-readable copyright file"
for size in 32 48 64 128 256 512; do
  [ -s "$share/icons/hicolor/${size}x${size}/apps/com.ravelin.game.png" ] || fail "no ${size} px icon"
done
if command -v help2man >/dev/null; then
  [ -s "$share/man/man6/ravelin.6.gz" ] || fail "no manual page"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/com.ravelin.game.desktop" || fail "the desktop entry does not validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$share/metainfo/com.ravelin.game.metainfo.xml" >"$tmp/appstream" ||
    { cat "$tmp/appstream" >&2; fail "the metainfo does not validate"; }
fi

# A mission played headless from the installed binary.
line="$("$game" --headless --prefs "$tmp/p.db" --seed 11 --fixed-dt 0.02 --mission assault:1@0 --autoplay 2>"$tmp/err" | tail -n 1)"
case "$line" in
  *'"outcome":"completed"'*) ;;
  *) cat "$tmp/err" >&2; fail "the installed game's mission did not complete: $line" ;;
esac

# Its content is the prefix's own, whatever source tree the build left: a
# fault put there stops it and is named there.
echo '{' >"$share/ravelin/content/weapons.json"
if "$game" --validate-content >/dev/null 2>"$tmp/err"; then fail "a broken installed content file went unnoticed"; fi
grep -q "$share/ravelin/content/weapons.json" "$tmp/err" || fail "the fault was not read from the prefix: $(cat "$tmp/err")"

# Debian's layout, as the package has it: under /usr the game goes to
# games/, its manual to section 6, and it still reads its own prefix.
DESTDIR="$tmp/stage" cmake --install "$build" --prefix /usr >/dev/null
staged="$tmp/stage/usr"
[ -x "$staged/games/ravelin" ] || fail "no games/ravelin under /usr"
[ ! -e "$staged/bin" ] || fail "a bin/ under /usr besides games/: $(ls "$staged/bin")"
grep -qx 'Exec=/usr/games/ravelin' "$staged/share/applications/com.ravelin.game.desktop" ||
  fail "the packaged desktop entry does not start /usr/games/ravelin"
echo '[' >"$staged/share/ravelin/content/modes.json"
if "$staged/games/ravelin" --validate-content >/dev/null 2>"$tmp/err"; then
  fail "games/ravelin did not read its own prefix's content"
fi
grep -q "$staged/share/ravelin/content/modes.json" "$tmp/err" || fail "games/ravelin read another content: $(cat "$tmp/err")"
echo "install-check: the installed game plays from $tmp/usr, and from games/ under /usr"
