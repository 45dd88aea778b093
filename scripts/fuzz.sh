#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang and runs each one for
# SECONDS (30 by default), starting from the shipped content files.
# Usage: scripts/fuzz.sh [SECONDS]
# A crash, a leak, a hang past 10 s or 2 GB of memory for one input fails the
# run; the input is left in build/fuzz/artifacts/ to reproduce it with
#   build/fuzz/fuzz/fuzz_<Target> build/fuzz/artifacts/<file>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAVELIN_FUZZ=ON \
  -DRAVELIN_BUILD_TESTS=OFF -DRAVELIN_BUILD_BENCH=OFF >/dev/null
targets=(fuzz_ContentReaderFuzz fuzz_MapLoaderFuzz fuzz_PrefsValueFuzz)
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]}"

mkdir -p "$build/artifacts"
seeds() {  # the corpus each target starts from
  case "$1" in
    fuzz_ContentReaderFuzz) echo content/*.json ;;
    fuzz_MapLoaderFuzz) echo content/maps/*.json ;;
    *) ;;
  esac
}
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  for seed in $(seeds "$target"); do cp -n "$seed" "$corpus/" 2>/dev/null || true; done
  echo "fuzz: $target for ${seconds} s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" 2>"$build/$target.log" ||
    { tail -n 60 "$build/$target.log"; echo "fuzz: $target failed" >&2; exit 1; }
  grep -E "^stat::number_of_executed_units|^#[0-9]+ +DONE" "$build/$target.log" | tail -n 2 || true
done
echo "fuzz: every target ran ${seconds} s without a fault"
