#!/usr/bin/env bash
# The Windows installer as a user meets it, under Wine on a virtual screen with a window manager:
# a silent install into a fresh prefix, then the installed program driven with real keys (the
# example sheet typed, Enter, Z; the clipboard, read from X through Wine's clipboard, compared
# byte for byte with the Linux build's report), a .pvz opened through its file type, D with our
# fake Word standing in for Word, and a silent uninstall that must leave nothing behind.
#   check-windows-install.sh SETUP.EXE WINDOWS-BUILD LINUX-REPORT-COMMAND
# Screenshots of each step stay in WINDOWS-BUILD/install-run/, with the logs of a failed run.
# PAVENZO_TEST_DISPLAY names the X display to use (a free one by default).
set -euo pipefail
cd "$(dirname "$0")/.."
setup=$(realpath "$1")
build=$(realpath "$2")
report=$(realpath "$3")
fixtures=$PWD/tests/cli/fixtures

shots=$build/install-run
rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d)
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
export LC_ALL=C.UTF-8
# No .NET or browser engine offered for download, and no menu entries or file types of the
# installed program handed on to this machine's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The installed program runs as a user starts it, with none of the test's Qt settings.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR XDG_RUNTIME_DIR
pids=()
cleanup() {
  # Wine's processes first, then the screen they drew on.
  wineserver -k >/dev/null 2>&1 || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "installed program: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
  done
  cp "$work"/*.log "$shots"/ 2>/dev/null || true
  echo "screenshots and whole logs: $shots" >&2
  exit 1
}
# Wine's output goes to files: a pipe would stay open as long as the wineserver lives.
wine_logged() {
  local log=$work/$1.log
  shift
  wine "$@" >>"$log" 2>&1 </dev/null
}
shot() { import -window root "$shots/$1.png"; }

echo "== the installer under Wine, with real keys on a virtual screen"
if [ -n "${PAVENZO_TEST_DISPLAY:-}" ]; then
  Xvfb "$PAVENZO_TEST_DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=$PAVENZO_TEST_DISPLAY
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
else
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
fi
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)

start=$SECONDS
# A wineserver that stays: without it, COM's service (RpcSs) does not start for the program.
mkdir -p "$WINEPREFIX"
wineserver -p
wine_logged prefix cmd.exe /c exit || fail "no Wine prefix"
wine_logged install "$setup" /S || fail "the silent install failed"
folder=$WINEPREFIX/drive_c/Program\ Files/Pavenzo
[ -f "$folder/pavenzo.exe" ] || fail "nothing in Program Files"
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pavenzo.lnk" ] ||
  fail "no entry in the Start menu"
wine_logged registry reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pavenzo' ||
  fail "not under Apps"
echo "installed in $((SECONDS - start)) s (prefix included)"

# The window titled "Pavenzo" of the program started last.
program_window() {
  timeout 60 xdotool search --sync --onlyvisible --name '^Pavenzo$' | tail -n 1
}
# Waits until the program has ended, asked through its window manager to close.
close_program() {
  press "$1" alt+F4
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Pavenzo$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window did not close"
}
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
# Keys for the window once Wine has given it the focus (which another program's start may take).
press() {
  local window=$1
  shift
  xdotool windowactivate --sync "$window"
  for _ in $(seq 50); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
    sleep 0.1
  done
  sleep 0.5
  xdotool key --delay 100 "$@"
}
"$report" "$fixtures/example.pvz" >"$work/linux-report.txt"

# Our fake Word stands in for Word, as installed before the program starts.
"$build/wine-run.sh" "$build/tests/windows/word_stand_in.exe" 'C:\word-ready' 120 \
  >"$work/word.log" 2>&1 </dev/null &
word=$!
for _ in $(seq 200); do [ -e "$WINEPREFIX/drive_c/word-ready" ] && break; sleep 0.1; done
[ -e "$WINEPREFIX/drive_c/word-ready" ] || fail "the fake Word did not start"

# The example sheet with real keys: amount, Tab, count, Tab; then Enter calculates, Z copies.
wine_logged first-run "C:\\Program Files\\Pavenzo\\pavenzo.exe" &
window=$(program_window) || fail "the installed program showed no window"
sleep 1
shot 1-started
press "$window" Home
for row in 5027,50:1 2988,91:3 2103,75:7 1999,75:21; do
  xdotool type --delay 40 "${row%:*}"
  xdotool key Tab
  xdotool type --delay 40 "${row#*:}"
  xdotool key Tab
done
printf 'alt' | xclip -selection clipboard
xdotool key Return
sleep 1
xdotool key z
for _ in $(seq 50); do [ "$(clipboard)" != alt ] && break; sleep 0.1; done
shot 2-calculated
clipboard >"$work/clipboard.txt"
cmp "$work/linux-report.txt" "$work/clipboard.txt" ||
  fail "the clipboard differs from the Linux report: $(diff "$work/linux-report.txt" "$work/clipboard.txt")"

# D: the report goes to Word, here our fake of it, which checks every call.
press "$window" d
sleep 2
shot 3-word
wait "$word" || fail "Word did not get the example report"
close_program "$window"

# A .pvz opened from Explorer (here `start`) opens in the program, loaded: Enter and Z give the
# same report.
cp "$fixtures/example.pvz" "$WINEPREFIX/drive_c/users/Public/beispiel.pvz"
printf 'alt' | xclip -selection clipboard
wine_logged open-file start 'C:\users\Public\beispiel.pvz' || fail "start did not open the file"
window=$(program_window) || fail "opening a .pvz showed no window"
sleep 1
shot 4-opened
press "$window" Return
sleep 1
xdotool key z
for _ in $(seq 50); do [ "$(clipboard)" != alt ] && break; sleep 0.1; done
clipboard >"$work/opened.txt"
cmp "$work/linux-report.txt" "$work/opened.txt" || fail "the opened file gives another report"
close_program "$window"

# The silent uninstall the Apps list would run.
quiet=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pavenzo' \
  /v QuietUninstallString 2>/dev/null </dev/null | sed -n 's/.*REG_SZ *//p' | tr -d '\r')
[ "$quiet" = '"C:\Program Files\Pavenzo\uninstall.exe" /S' ] || fail "uninstall entry: $quiet"
wine_logged uninstall 'C:\Program Files\Pavenzo\uninstall.exe' /S || fail "the uninstall failed"
# The uninstaller works on from a copy of itself; the registry is on disk once the wineserver
# has ended.
for _ in $(seq 300); do [ -e "$folder" ] || break; sleep 0.1; done
sleep 1
wineserver -k
wineserver -w
[ ! -e "$folder" ] || fail "left in Program Files: $(find "$folder")"
[ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pavenzo.lnk" ] ||
  fail "the Start menu entry is left"
if grep -i -E 'pavenzo|\.pvz' "$WINEPREFIX"/*.reg >"$work/left.txt"; then
  fail "left in the registry: $(cat "$work/left.txt")"
fi
echo "installed program: install, keys, clipboard, .pvz, Word and uninstall all hold" \
  "($((SECONDS - start)) s)"
