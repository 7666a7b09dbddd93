#!/usr/bin/env bash
# Builds Pavenzo and starts it.
#
#   bash scripts/run.sh            on the desktop; without one, through VNC (see below)
#   bash scripts/run.sh --vnc      always through VNC, port 5900
#   bash scripts/run.sh --vnc=5901 the same on another port
#
# A machine without a display (no DISPLAY, no WAYLAND_DISPLAY) cannot show the window itself.
# The script then starts a VNC server (TigerVNC's Xvnc) that accepts connections from this machine
# only, runs the window on it and prints the address; the server ends when the program ends.
set -euo pipefail
cd "$(dirname "$0")/.."

vnc_port=""
for arg in "$@"; do
  case "$arg" in
    --vnc) vnc_port=5900 ;;
    --vnc=*) vnc_port="${arg#--vnc=}" ;;
    -h | --help)
      sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "Unbekannte Option / unknown option: $arg (see --help)" >&2
      exit 2
      ;;
  esac
done
if [ -n "$vnc_port" ] && ! [[ "$vnc_port" =~ ^[0-9]{1,5}$ && "$vnc_port" -ge 1 && "$vnc_port" -le 65535 ]]; then
  echo "Ungültiger Port / invalid port: $vnc_port (1 bis 65535)" >&2
  exit 2
fi

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target pavenzo_installable

# The test command puts a short-lived program of its own here to look at the served port.
program=${PAVENZO_RUN_PROGRAM:-build/ui/pavenzo}

# The window runs as an ordinary X client on an Xvnc server. The server listens on loopback only
# (-localhost) and takes no X connections over the network; whoever can reach it is already a user
# of this machine, so it asks for no VNC password.
run_on_vnc() {
  local port=$1 ready server status=0
  ready=$(mktemp)
  Xvnc -displayfd 3 -localhost -nolisten tcp -SecurityTypes None -rfbport "$port" \
    -geometry 800x720 -depth 24 -desktop Pavenzo 3>"$ready" >/dev/null 2>"$ready.log" &
  server=$!
  # shellcheck disable=SC2064 # the names are fixed now
  trap "kill $server 2>/dev/null; wait $server 2>/dev/null; rm -f '$ready' '$ready.log'" EXIT
  # Xvnc writes its display number once it accepts clients.
  for _ in $(seq 100); do
    [ -s "$ready" ] && break
    if ! kill -0 "$server" 2>/dev/null; then
      echo "Der VNC-Server konnte nicht starten (Port $port belegt?):" >&2
      echo "The VNC server could not start (port $port in use?):" >&2
      grep -iE "error|fatal|in use" "$ready.log" >&2 || tail -n 5 "$ready.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  if ! [ -s "$ready" ]; then
    echo "Der VNC-Server antwortet nicht / the VNC server does not answer." >&2
    exit 1
  fi
  local display=":$(tr -dc '0-9' <"$ready")"
  echo "Pavenzo läuft jetzt ohne eigenen Bildschirm über VNC, nur von diesem Rechner aus erreichbar."
  echo "Pavenzo now runs without a display of its own, through VNC, reachable from this machine only."
  echo "  Verbinden / connect:  vncviewer localhost::$port   (VNC-Adresse 127.0.0.1, Port $port)"
  echo "  Von einem anderen Rechner / from another machine:  ssh -L $port:localhost:$port <dieser Rechner>"
  echo "  Beenden / quit: Escape im Fenster oder Strg+C hier."
  env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb "$program" || status=$?
  exit "$status"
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
