#!/usr/bin/env bash
# Starts scripts/run.sh on its VNC path and checks that the server it starts listens on loopback
# only, that the window program runs on it, and that the server ends with the program.
set -euo pipefail
cd "$(dirname "$0")/.."

# Lists "address:port" of every listening TCP socket on the port, in /proc's hex form.
listening_on() {
  local hex_port
  hex_port=$(printf '%04X' "$1")
  awk -v port="$hex_port" '$4 == "0A" { split($2, a, ":"); if (a[2] == port) print a[1] }' \
    /proc/net/tcp /proc/net/tcp6
}

port=5990
while [ -n "$(listening_on "$port")" ]; do port=$((port + 1)); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The stand-in program looks at the sockets while the server runs, then starts the real window
# for a few seconds: "timeout" answering 124 means the window was still up, so it reached the
# display.
cat >"$work/program" <<PROGRAM
#!/usr/bin/env bash
$(declare -f listening_on)
listening_on $port >"$work/sockets"
status=0
timeout 3 build/ui/pavenzo 2>"$work/window.log" || status=\$?
echo \$status >"$work/window-status"
PROGRAM
chmod +x "$work/program"

PAVENZO_RUN_PROGRAM="$work/program" bash scripts/run.sh --vnc="$port" >"$work/run.log" 2>&1 </dev/null

fail() {
  echo "run.sh --vnc: $*" >&2
  sed 's/^/  | /' "$work/run.log" >&2
  exit 1
}
grep -q "localhost::$port" "$work/run.log" || fail "the address is not printed"
[ -s "$work/sockets" ] || fail "nothing listens on port $port"
# 127.0.0.1 and ::1 as /proc writes them.
while read -r address; do
  case "$address" in
    0100007F | 00000000000000000000000001000000) ;;
    *) fail "port $port is bound to $address, not to loopback only" ;;
  esac
done <"$work/sockets"
[ "$(cat "$work/window-status")" = 124 ] || {
  cat "$work/window.log" >&2
  fail "the window did not stay up on the VNC display"
}
[ -z "$(listening_on "$port")" ] || fail "the VNC server still listens after the program ended"
echo "run.sh --vnc: port $port on loopback only ($(wc -l <"$work/sockets") sockets), window ran, server ended"
