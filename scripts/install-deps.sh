#!/usr/bin/env bash
# Installs the Debian 12 packages Ravelin builds and runs with. Safe to run
# again: it only asks apt for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libgles-dev libegl-dev libglm-dev libbullet-dev librecast-dev
  libsqlite3-dev nlohmann-json3-dev libtweeny-dev libcurl4-openssl-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth
  # The look book's pictures, squeezed to a palette (scripts/look-book.sh).
  pngquant
  # The gates CI runs before the suites: formatting and the layer check.
  clang-format python3
  # The fuzz smoke (scripts/fuzz.sh): clang and its libFuzzer runtime.
  clang libclang-rt-14-dev
  # The install: the manual page made from --help, and the validators of the
  # desktop entry and the AppStream metainfo.
  help2man desktop-file-utils appstream
  # Mesa's EGL and software renderer: drawing and screenshots without a GPU or display.
  libegl-mesa0 libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
