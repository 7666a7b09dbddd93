#!/usr/bin/env bash
# Cross-builds everything without Qt for 64-bit Windows (mingw-w64) into build-win and runs its
# tests under Wine, among them the Word report through real COM against our fake Word server.
# Wine gets a prefix of its own in a temporary folder and a wineserver that this script starts
# and stops; nothing of another Wine session is touched. Needs no display and no input.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-deps.sh --windows

work=$(mktemp -d)
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
export DISPLAY=
# Wine takes the Windows locale from this one: C gives United States English, whose single-byte
# code page is Windows-1252, as on a German Windows.
export LC_ALL=C.UTF-8
# No .NET or browser engine in the prefix: they would be offered for download at the first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
server_started=false
cleanup() {
  if $server_started; then wineserver -k >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Keeps the output short: a failed step shows its errors, and its whole log stays in build-win.
run_logged() {
  local log=$work/$1.log
  shift
  if ! "$@" >"$log" 2>&1 </dev/null; then
    mkdir -p build-win
    cp "$log" build-win/"$(basename "$log")"
    grep -E -m 40 'error|FAILED|Error' "$log" || tail -n 40 "$log"
    echo "failed: $* (whole log: build-win/$(basename "$log"))" >&2
    exit 1
  fi
}

echo "== cross build (mingw-w64) in build-win"
run_logged configure cmake -S . -B build-win -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPAVENZO_WERROR=ON
run_logged build cmake --build build-win -j"$jobs"

# Linked statically, a program needs only the DLLs that come with Windows: none of mingw's
# runtime (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll).
while IFS= read -r exe; do
  if x86_64-w64-mingw32-objdump -p "$exe" | grep -E 'DLL Name: lib' >&2; then
    echo "$exe needs a DLL of the compiler's runtime" >&2
    exit 1
  fi
done < <(find build-win -name '*.exe' -not -path '*/CMakeFiles/*')

seconds_since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }'; }

mkdir -p "$WINEPREFIX"
wineserver -p
server_started=true
start=$EPOCHREALTIME
run_logged wine-first wine cmd.exe /c exit
first=$(seconds_since "$start")
start=$EPOCHREALTIME
run_logged wine-later wine cmd.exe /c exit
later=$(seconds_since "$start")
echo "Wine $(wine --version 2>/dev/null): first start ${first} s, later start ${later} s"

# The command runs from a folder of its own, without anything of the build beside it.
mkdir "$work/alone"
cp build-win/cli/pavenzo-report.exe "$work/alone/"
run_logged alone wine "$work/alone/pavenzo-report.exe" --version

echo "== tests under Wine"
log=$work/ctest.log
# Now and then Wine fails to start a program at all (the test ends within a few hundredths of a
# second, before the program printed anything); such a test gets one more try. A test that
# really fails fails twice.
if ctest --test-dir build-win -j"$jobs" --output-on-failure --repeat until-pass:2 >"$log" 2>&1 \
  </dev/null; then
  grep -E '^[0-9]+% tests passed' "$log"
else
  # The whole log stays beside the build; here only where the failures are and why.
  cp "$log" build-win/wine-tests.log
  grep -E -A12 'Failure$|With diff:|Exception:|exception' "$log" | cut -c1-300 | head -n 150
  sed -n '/tests passed, /,$p' "$log"
  echo "whole log: build-win/wine-tests.log" >&2
  exit 1
fi
