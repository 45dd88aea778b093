#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it.
# Arguments are passed on to the game (see: ravelin --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target ravelin
exec build/release/app/ravelin "$@"
