#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a few seconds from its seed corpus in
# fuzz/corpus. Fails when a target crashes; the input that did it lands in build-fuzz/artifacts.
#   FUZZ_SECONDS=60 bash scripts/run-fuzzers.sh    # a longer run
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-5}
build=build-fuzz

cmake --preset fuzz >/dev/null
cmake --build "$build" -j"$(nproc)" --target pavenzo_fuzzers

mkdir -p "$build/artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for source in fuzz/fuzz_*.cpp; do
  name=$(basename "$source" .cpp)
  seeds=fuzz/corpus/${name#fuzz_}
  # The corpus grown by a run stays in the build folder; the seeds in the tree stay as they are.
  work=$build/corpus/${name#fuzz_}
  mkdir -p "$work"
  echo "-- $name (${seconds}s)"
  if ! "$build/fuzz/$name" -max_total_time="$seconds" -print_final_stats=0 \
    -artifact_prefix="$build/artifacts/$name-" "$work" "$seeds" >"$build/$name.log" 2>&1; then
    tail -n 40 "$build/$name.log" >&2
    echo "$name failed; its log is $build/$name.log" >&2
    status=1
  fi
done
exit $status
