#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over the project's own sources of a build, as
# its compile_commands.json lists them (generated files and the system's headers left out), one
# process per core. Prints each finding and fails when there is one.
#   bash scripts/check-tidy.sh build
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:?usage: check-tidy.sh BUILD_DIR}
[ -f "$build/compile_commands.json" ] || {
  echo "$build/compile_commands.json is missing: configure that build first" >&2
  exit 1
}

folders='(bench|cli|core|fuzz|platform|print|reports|resources|tests|ui)'
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy-14 -p "$build" -quiet -j "$(nproc)" -header-filter="^$root/$folders/" \
  "^$root/$folders/" >"$log" 2>&1 || status=$?

# clang-tidy counts the warnings it hid in the system's headers; only the findings matter.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (warning|error): ' | sort -u || true
if ((status != 0)); then
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^Error while processing' | sort -u || true
  echo "clang-tidy found the above (.clang-tidy says what it checks)" >&2
  exit 1
fi
echo "clang-tidy finds nothing"
