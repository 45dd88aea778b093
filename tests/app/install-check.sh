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
echo "install-check: the installed game plays from $tmp/usr"
