#!/usr/bin/env bash
# Cross-builds the whole program for 64-bit Windows (mingw-w64, with the Qt for Windows that
# scripts/build-qt-windows.sh builds from Debian's sources) into build-win and runs its tests
# under Wine, among them the window's and the Word report through real COM against our fake Word
# server; then packs the zip and the installer (scripts/package-windows.sh) and drives the
# installed program (scripts/check-windows-install.sh). Wine gets a prefix of its own in a
# temporary folder and a wineserver that this script starts and stops, and the tests a virtual
# screen of their own (Xvfb) for Windows' own platform; nothing of another Wine session or display
# is touched. Needs no display and no input. PAVENZO_JOBS limits the compilers and tests run at
# once (the number of cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${PAVENZO_JOBS:-$(nproc)}

bash scripts/install-deps.sh --windows

work=$(mktemp -d)
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
# Wine takes the Windows locale from this one: C gives United States English, whose single-byte
# code page is Windows-1252, as on a German Windows.
export LC_ALL=C.UTF-8
# No .NET or browser engine in the prefix: they would be offered for download at the first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
server_started=false
xvfb=""
cleanup() {
  if $server_started; then wineserver -k >/dev/null 2>&1 || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

source scripts/lib/windows-build.sh

echo "== cross build (mingw-w64, Qt for Windows) in build-win"
start=$SECONDS
windows_build
echo "built in $((SECONDS - start)) s with Qt from $WINDOWS_QT"

# Tests on Windows' own platform draw real windows, and Wine draws them on X. PAVENZO_TEST_DISPLAY
# names the display to take (a free one by default).
if [ -n "${PAVENZO_TEST_DISPLAY:-}" ]; then
  Xvfb "$PAVENZO_TEST_DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  echo "$PAVENZO_TEST_DISPLAY" >"$work/display"
else
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
fi
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }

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
  grep -E -A12 'Failure$|With diff:|Exception:|exception|FAIL!' "$log" | cut -c1-300 | head -n 150
  sed -n '/tests passed, /,$p' "$log"
  echo "whole log: build-win/wine-tests.log" >&2
  exit 1
fi

# What follows gets a prefix and a screen of its own.
wineserver -k
server_started=false
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=""

echo "== the zip and the installer"
bash scripts/package-windows.sh
bash scripts/check-windows-install.sh "$WINDOWS_BUILD"/package/Pavenzo-*-Setup.exe \
  "$WINDOWS_BUILD" "$WINDOWS_HOST_BUILD/cli/pavenzo-report"
