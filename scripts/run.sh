#!/usr/bin/env bash
# Builds Pavenzo and starts it.
#
#   bash scripts/run.sh            on the desktop; without one, through VNC (see below)
#   bash scripts/run.sh --vnc      always through Qt's VNC platform, port 5900
#   bash scripts/run.sh --vnc=5901 the same on another port
#
# A machine without a display (no DISPLAY, no WAYLAND_DISPLAY) cannot show the window itself.
# The program then runs on Qt's VNC platform: connect any VNC viewer to the address printed.
set -euo pipefail
cd "$(dirname "$0")/.."

vnc_port=""
for arg in "$@"; do
  case "$arg" in
    --vnc) vnc_port=5900 ;;
    --vnc=*) vnc_port="${arg#--vnc=}" ;;
    -h | --help)
      sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "Unbekannte Option / unknown option: $arg (see --help)" >&2
      exit 2
      ;;
  esac
done

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target pavenzo pavenzo-report

program=build/ui/pavenzo

run_on_vnc() {
  local port=$1
  echo "Pavenzo läuft jetzt ohne eigenen Bildschirm über VNC."
  echo "Pavenzo now runs without a display of its own, through VNC."
  echo "  Verbinden / connect:  vncviewer localhost:$port   (von einem anderen Rechner:"
  echo "  ssh -L $port:localhost:$port <dieser Rechner>, dann localhost:$port)"
  echo "  Beenden / quit: Escape im Fenster oder Strg+C hier."
  exec env QT_QPA_PLATFORM="vnc:size=800x720:port=$port" "$program"
}

if [ -n "$vnc_port" ]; then
  run_on_vnc "$vnc_port"
fi

if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kein Bildschirm gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."
  echo "No display found: neither DISPLAY nor WAYLAND_DISPLAY is set."
  echo "(Auf einem Desktop: dort im Terminal starten. Mit Xvfb: Xvfb :91 & DISPLAY=:91 $0)"
  run_on_vnc 5900
fi

# A display is named; if it cannot be reached, say so in plain words instead of ending in the
# toolkit's own error alone.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$program" 2> >(tee "$log" >&2) || status=$?
if [ "$status" -ne 0 ] && grep -qiE "could not connect to display|no Qt platform plugin|could not load the Qt platform" "$log"; then
  echo >&2
  echo "Der Bildschirm \"${DISPLAY:-${WAYLAND_DISPLAY:-}}\" ist nicht erreichbar, Pavenzo konnte kein Fenster öffnen." >&2
  echo "The display \"${DISPLAY:-${WAYLAND_DISPLAY:-}}\" cannot be reached, so Pavenzo could not open its window." >&2
  echo "Über VNC starten / start through VNC:  bash $0 --vnc" >&2
fi
exit "$status"
