#!/usr/bin/env bash
# Files dragged onto the real window on Xvfb, from a stand-in file manager, by xdotool's mouse:
# a value file loads anywhere on the window (a bad one gives the load message), a persons list
# onto the result list opens its printing, and anything else is refused. What was loaded and
# read becomes the recent files.
# drops.sh PAVENZO DRAG_SOURCE VALUE_FILE
set -euo pipefail
pavenzo=$1 source=$2 values=$3
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display") HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='qt.qpa.*=false'
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

cp "$values" "$work/woche.pvz"
printf 'weg\n' >"$work/weg.pvz"
printf 'Name;Betrag;Anzahl\nAnna Muster;1.234,55;1\n' >"$work/lohn.csv"
printf 'x' >"$work/bild.png"

"$pavenzo" >"$work/pavenzo.log" 2>&1 &
pavenzo_pid=$!
pids+=($pavenzo_pid)
# A program that ends before its window shows would leave xdotool waiting for ever.
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pavenzo_pid" | head -1) ||
  fail "no window: $(cat "$work/pavenzo.log")"
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y
visible() { xdotool search --onlyvisible --pid "$pavenzo_pid" 2>/dev/null | wc -l; }

# Drags the files from the stand-in at the screen's bottom left to X Y inside the window and
# prints what the window answered; with --vanish the first file is deleted on the way.
drag() {
  local vanish=
  if [ "$1" = --vanish ]; then vanish=$4; shift; fi
  local x=$1 y=$2
  shift 2
  "$source" 20 640 "$@" >"$work/answer" 2>/dev/null &
  local pid=$!
  timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || fail "no drag source"
  xdotool mousemove 60 680 mousedown 1
  sleep 0.3
  [ -z "$vanish" ] || rm "$vanish"
  for step in 1 2 3 4; do
    xdotool mousemove $((60 + (left + x - 60) * step / 4)) $((680 + (top + y - 680) * step / 4))
    sleep 0.15
  done
  xdotool mousemove $((left + x + 1)) $((top + y + 1))
  sleep 0.3
  xdotool mouseup 1
  for _ in $(seq 50); do [ -s "$work/answer" ] && break; sleep 0.1; done
  cat "$work/answer"
  sleep 0.5
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
background=(300 345) list=(120 150)

[ "$(drag "${background[@]}" "$work/lohn.csv")" = ignore ] || fail "a persons list was taken outside the list"
[ "$(drag "${list[@]}" "$work/bild.png")" = ignore ] || fail "a picture was taken"
[ "$(drag "${background[@]}" "$work/woche.pvz" "$work/woche.pvz")" = ignore ] ||
  fail "two files were taken"
[ "$(visible)" = 1 ] || fail "a refused drop opened a window"

[ "$(drag "${background[@]}" "$work/woche.pvz")" = copy ] || fail "the value file was refused"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
# Calculated and copied until the list on the clipboard shows the file's total (a slow build
# may still be loading).
report=""
for _ in $(seq 20); do
  xdotool key Return
  sleep 0.2
  xdotool key z
  sleep 0.3
  report=$(xclip -selection clipboard -o 2>/dev/null || true)
  grep -q '70.715,23' <<<"$report" && break
done
grep -q '70.715,23' <<<"$report" || fail "the dropped values were not loaded: $report"

[ "$(drag --vanish "${list[@]}" "$work/weg.pvz")" = copy ] || fail "the vanished value file was refused"
for _ in $(seq 100); do [ "$(visible)" -gt 1 ] && break; sleep 0.1; done
[ "$(visible)" -gt 1 ] || fail "a vanished value file gave no message"
xdotool key Return
for _ in $(seq 100); do [ "$(visible)" = 1 ] && break; sleep 0.1; done

[ "$(drag "${list[@]}" "$work/lohn.csv")" = copy ] || fail "the persons list was refused"
for _ in $(seq 100); do [ "$(visible)" -gt 1 ] && break; sleep 0.1; done
[ "$(visible)" -gt 1 ] || fail "the persons list did not open its printing"
xdotool key Escape
kill -0 "$pavenzo_pid" || fail "the program ended"

# The files loaded and read are the recent ones in the settings, newest first; the one that
# could not be loaded is not.
recent=$(sed -n 's/^Dateien=//p' "$XDG_CONFIG_HOME/Pavenzo/Pavenzo.conf")
[ "$recent" = "$work/lohn.csv, $work/woche.pvz" ] || fail "recent files: $recent"
echo "drops: all taken and refused as expected"
