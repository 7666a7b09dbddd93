#!/usr/bin/env bash
# Builds and runs every test: the suite in a normal build and again with AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of each fuzzer, and the Windows build under Wine;
# first the format and the layers' includes, clang-tidy after the normal build, and every build
# treats warnings as errors. The builds are those of CMakePresets.json.
# Between them: run.sh without a display, and the Debian package with its desktop files.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

bash scripts/install-deps.sh --windows

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo "== format and layers"
bash scripts/check-code.sh

echo "== normal build, warnings as errors"
cmake --preset default >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== clang-tidy"
bash scripts/check-tidy.sh build

echo "== run.sh without a display"
bash scripts/check-run-vnc.sh

echo "== Debian package"
bash scripts/check-package.sh

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
cmake --preset sanitizers >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$root/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzzers"
bash scripts/run-fuzzers.sh

echo "== Windows build under Wine"
bash scripts/test-windows.sh
