#!/usr/bin/env bash
# Installs the game's Debian package into a clean, minimal Debian 12, as a
# player's machine would have it, and checks it there: it installs with its
# own dependencies, starts and plays a headless mission from /usr/games, its
# desktop entry and metainfo validate, lintian finds no error, and it removes
# without leaving a file behind.
#
# usage: scripts/check-package.sh [PACKAGE.deb]   (as root; the release build's package by default)
#
# The base system is bootstrapped once from this machine's apt sources and
# kept as build/chroot/bookworm-minbase.tar; downloaded packages are kept in
# build/chroot/archives. Remove build/chroot/ to start from nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
say() { echo "check-package: $*"; }
fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "run as root: it bootstraps a system and changes root into it"
if [ $# -ge 1 ]; then
    deb="$1"
else
    deb="$(ls -t build/release/ravelin_*.deb 2>/dev/null | head -n 1 || true)"
fi
[ -n "$deb" ] && [ -s "$deb" ] ||
    fail "no package: build one with (cd build/release && cpack -G DEB), or name it"
deb="$(realpath "$deb")"

for tool in debootstrap:debootstrap lintian:lintian; do
    command -v "${tool%%:*}" >/dev/null || {
        say "installing ${tool#*:}"
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${tool#*:}" >/dev/null
    }
done

# This machine's own Debian mirror: the first URI of a bookworm main source.
mirror="$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk '/^URIs:/ { uri = $2 } /^Suites:/ && / bookworm( |$)/ && uri != "" { print uri; exit }')"
if [ -z "$mirror" ]; then
    mirror="$(grep -hs '^deb .* bookworm main' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
        awk '{ print $2; exit }')"
fi
[ -n "$mirror" ] || fail "no bookworm source in /etc/apt/sources.list*"

cache="$(realpath -m build/chroot)"
base="$cache/bookworm-minbase.tar"
archives="$cache/archives"
mkdir -p "$archives/partial"
root="$(mktemp -d "$cache/root-XXXXXX")"

cleanup() {
    for mounted in "$root/var/cache/apt/archives" "$root/proc"; do
        if mountpoint -q "$mounted"; then umount "$mounted" || umount -l "$mounted"; fi
    done
    # Only once nothing is mounted inside, and never past this file system.
    mountpoint -q "$root/proc" || rm -rf --one-file-system "$root"
}
trap cleanup EXIT

if [ ! -s "$base" ]; then
    say "bootstrapping a minimal Debian 12 from $mirror (once; kept as $base)"
    debootstrap --variant=minbase --cache-dir="$archives" bookworm "$root" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
        fail "debootstrap failed; see $cache/debootstrap.log"
    rm -f "$root"/var/cache/apt/archives/*.deb
    tar -C "$root" -cf "$base.part" . && mv "$base.part" "$base"
else
    say "unpacking the minimal Debian 12 kept in $base"
    tar -C "$root" -xf "$base"
fi

# The same sources as this machine (updates and security too), in place of
# the bootstrap's one line.
rm -f "$root/etc/apt/sources.list"
cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/" 2>/dev/null || true
[ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mount -t proc proc "$root/proc"
mount --bind "$archives" "$root/var/cache/apt/archives"

inside() { chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }
apt_inside() { inside apt-get -y -q -o Dpkg::Use-Pty=0 "$@"; }

say "apt-get update"
apt_inside update >"$cache/apt.log" 2>&1 || fail "apt-get update failed; see $cache/apt.log"
cp "$deb" "$root/tmp/"
name="$(basename "$deb")"

say "apt-get install ./$name"
apt_inside install "./tmp/$name" >>"$cache/apt.log" 2>&1 || fail "the package did not install; see $cache/apt.log"
[ -x "$root/usr/games/ravelin" ] || fail "no /usr/games/ravelin after the install"

say "/usr/games/ravelin --version"
inside /usr/games/ravelin --version | tee "$cache/version.out"
grep -q '^Ravelin ' "$cache/version.out" || fail "--version printed no version"

say "a headless mission from /usr/games/ravelin"
line="$(inside /usr/games/ravelin --headless --prefs /tmp/p.db --seed 11 --fixed-dt 0.02 \
    --mission assault:1@0 --autoplay 2>"$cache/mission.err" | tail -n 1)"
echo "$line"
case "$line" in
    *'"outcome":"completed"'*) ;;
    *) cat "$cache/mission.err" >&2; fail "the installed game's mission did not complete" ;;
esac

# The validators come after the game has run on its own dependencies alone.
say "installing the validators (appstream, desktop-file-utils, lintian)"
apt_inside install --no-install-recommends appstream desktop-file-utils lintian >>"$cache/apt.log" 2>&1 ||
    fail "the validators did not install; see $cache/apt.log"

say "appstreamcli validate /usr/share/metainfo/com.ravelin.game.metainfo.xml"
inside appstreamcli validate --no-net /usr/share/metainfo/com.ravelin.game.metainfo.xml ||
    fail "the metainfo does not validate"
say "desktop-file-validate /usr/share/applications/com.ravelin.game.desktop"
inside desktop-file-validate /usr/share/applications/com.ravelin.game.desktop ||
    fail "the desktop entry does not validate"
grep -qx 'Exec=/usr/games/ravelin' "$root/usr/share/applications/com.ravelin.game.desktop" ||
    fail "the desktop entry does not start /usr/games/ravelin"

say "lintian $name"
# lintian's exit status counts warnings too; an error is what fails here.
inside lintian --allow-root --tag-display-limit 0 "/tmp/$name" | tee "$cache/lintian.out" || true
if grep -q '^E: ' "$cache/lintian.out"; then fail "lintian reports errors"; fi

inside dpkg-query -L ravelin >"$cache/files.list"
say "apt-get purge ravelin"
apt_inside purge ravelin >>"$cache/apt.log" 2>&1 || fail "the package did not remove; see $cache/apt.log"
left=()
# Every file the package put there is gone (the folders it shares with others stay).
while IFS= read -r path; do
    if [ -n "$path" ] && [ ! -d "$root$path" ] && [ -e "$root$path" ]; then left+=("$path"); fi
done <"$cache/files.list"
for path in /usr/games/ravelin /usr/share/ravelin /usr/share/doc/ravelin /usr/share/man/man6/ravelin.6.gz \
    /usr/share/applications/com.ravelin.game.desktop /usr/share/metainfo/com.ravelin.game.metainfo.xml; do
    if [ -e "$root$path" ]; then left+=("$path"); fi
done
while IFS= read -r -d '' icon; do left+=("${icon#"$root"}"); done < <(find "$root/usr/share/icons" -name 'com.ravelin.game*' -print0 2>/dev/null)
[ ${#left[@]} -eq 0 ] || fail "left behind after the removal: ${left[*]}"
say "nothing of its $(grep -c . "$cache/files.list") paths left behind"
say "passed: installed, ran, validated and removed cleanly in a clean Debian 12"
