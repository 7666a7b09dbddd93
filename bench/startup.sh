#!/usr/bin/env bash
# Times the window's start up to its first painted frame against a bare Qt Widgets program with the
# same widgets, and compares their resident memory after start. Both run under one Xvfb started
# with -noreset, so the server's reset after each client is not counted.
#   bash bench/startup.sh [BUILD_DIR] [ROUNDS]
# Needs Xvfb, xdotool and python3 (scripts/install-deps.sh --bench).
#
# Each program is told the moment it was started (PAVENZO_STARTED_AT_NS) and reports when its
# first frame went to the screen; that is the figure the goal is about. The whole run up to the
# process's exit is printed beside it: it adds the quit and the teardown, and the kernel frees a
# process's memory sometimes on the clock and sometimes later, in a worker of its own, so that
# figure carries a few milliseconds that have nothing to do with the start.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-40}
ours=$build/ui/pavenzo
bare=$build/bench/bare_window
for program in "$ours" "$bare"; do
  [ -x "$program" ] || { echo "missing $program: build first" >&2; exit 1; }
done

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME=$work/home
mkdir "$HOME"
display=:$((90 + RANDOM % 400))
Xvfb "$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Both programs in turn, the one that goes first changing every round, so that a slow spell of
# the machine hits both.
PAVENZO_QUIT_AFTER_FIRST_FRAME=1 python3 - "$ours" "$bare" "$rounds" >"$work/times" <<'PY'
import os, re, subprocess, sys, time
programs, rounds = sys.argv[1:3], int(sys.argv[3])

def run(program):
    env = dict(os.environ)
    started = time.monotonic_ns()
    env["PAVENZO_STARTED_AT_NS"] = str(started)
    done = subprocess.run([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True)
    whole = (time.monotonic_ns() - started) / 1e6
    frame = re.search(r"first frame after ([0-9.]+) ms", done.stdout)
    if done.returncode != 0 or not frame:
        sys.exit(f"{program} did not report its first frame (status {done.returncode})")
    return float(frame.group(1)), whole

for program in programs:
    run(program)  # warm-up
for r in range(rounds):
    order = (0, 1) if r % 2 == 0 else (1, 0)
    for i in order:
        frame, whole = run(programs[i])
        print(i, frame, whole)
PY

# Resident memory once the window is on the screen and the start has settled.
rss_after_start() {
  "$1" >/dev/null 2>"$work/rss-stderr" &
  local pid=$!
  if ! timeout 30 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null; then
    echo "$1 showed no window within 30 s:" >&2
    cat "$work/rss-stderr" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  sleep 0.5
  awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
for _ in $(seq 10); do
  echo "$(rss_after_start "$ours") $(rss_after_start "$bare")" >>"$work/rss"
done

python3 - "$work" <<'PY'
import statistics, sys
work = sys.argv[1]
frames, wholes = [[], []], [[], []]
for line in open(f"{work}/times"):
    i, frame, whole = line.split()
    frames[int(i)].append(float(frame))
    wholes[int(i)].append(float(whole))

def compare(title, unit, ours, bare, goal):
    print(f"{title}: ours {min(ours):.1f} {unit} (min) {statistics.median(ours):.1f} {unit} "
          f"(median); bare Qt program {min(bare):.1f} {unit} (min) "
          f"{statistics.median(bare):.1f} {unit} (median); ratio {min(ours) / min(bare):.3f} "
          f"(min) {statistics.median(ours) / statistics.median(bare):.3f} (median){goal}; "
          f"{len(ours)} runs")

compare("start to first frame", "ms", *frames, ", goal at most 1.05")
compare("start to exit, quitting after the first frame", "ms", *wholes, "")
rss = [tuple(int(v) / 1024 for v in line.split()) for line in open(f"{work}/rss")]
compare("resident memory after start", "MiB", [a for a, _ in rss], [b for _, b in rss],
        ", goal at most 1.1")
PY
