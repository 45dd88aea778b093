#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it.
# Arguments are passed on to the game (see: ravelin --help).
set -euo pipefail
cd "$(dirname "$0")/.."
say() { echo "run-game: $*" >&2; }

say "checking the Debian packages the game needs (installing any that are missing)"
scripts/install-deps.sh
say "configuring the release build in build/release"
cmake --preset release >/dev/null
if [ -x build/release/app/ravelin ]; then
  say "building what changed since the last build"
else
  say "building the game for the first time: this takes several minutes on $(nproc) cores"
fi
# Ninja's own counter rewrites one line; a plain log keeps it short and readable.
build_log() {
  while IFS= read -r line; do
    case "$line" in
      *"Linking CXX executable"*) say "linking the game" ;;
      "["*"/"*"]"*)
        # One line every fifty steps says how far the build has come.
        counter="${line%%]*}]"
        done_steps="${counter#[}"
        done_steps="${done_steps%%/*}"
        if [[ "$done_steps" =~ ^[0-9]+$ ]] && [ $((done_steps % 50)) -eq 0 ]; then say "built ${counter} steps"; fi
        ;;
      *) echo "$line" ;;
    esac
  done
}
if ! cmake --build --preset release -j "$(nproc)" --target ravelin 2>&1 | build_log; then
  say "the build failed (see above)"
  exit 1
fi
say "starting build/release/app/ravelin $*"
exec build/release/app/ravelin "$@"
