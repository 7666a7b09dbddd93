#!/usr/bin/env bash
# Times the window's start up to its first painted frame against a bare Qt Widgets program with the
# same widgets, and compares their resident memory after start. Both run under one Xvfb started
# with -noreset, so the server's reset after each client is not counted.
#   bash bench/startup.sh [BUILD_DIR] [ROUNDS]
# Needs hyperfine, Xvfb and xdotool (scripts/install-deps.sh --bench).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-15}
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

# Many short rounds of both programs in turn, so that a slow spell of the machine hits both.
for round in $(seq "$rounds"); do
  PAVENZO_QUIT_AFTER_FIRST_FRAME=1 hyperfine -N --style none --warmup 1 --runs 2 \
    --export-json "$work/round$round.json" "$ours" "$bare" >/dev/null
done

# Resident memory once the window is on the screen and the start has settled.
rss_after_start() {
  "$1" >/dev/null 2>&1 &
  local pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
  sleep 0.5
  awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
for _ in $(seq 10); do
  echo "$(rss_after_start "$ours") $(rss_after_start "$bare")" >>"$work/rss"
done

python3 - "$work" "$rounds" <<'PY'
import json, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
times = [[], []]
for r in range(1, rounds + 1):
    results = json.load(open(f"{work}/round{r}.json"))["results"]
    for i in (0, 1):
        times[i] += [t * 1000 for t in results[i]["times"]]
ours, bare = times
print(f"start to first frame: ours {min(ours):.1f} ms (min) {statistics.median(ours):.1f} ms "
      f"(median); bare Qt program {min(bare):.1f} ms (min) {statistics.median(bare):.1f} ms "
      f"(median); ratio {min(ours) / min(bare):.3f} (min) "
      f"{statistics.median(ours) / statistics.median(bare):.3f} (median), goal at most 1.05; "
      f"{len(ours)} runs")
rss = [tuple(map(int, line.split())) for line in open(f"{work}/rss")]
ours = [a for a, _ in rss]
bare = [b for _, b in rss]
print(f"resident memory after start: ours {min(ours) / 1024:.1f} MiB (min) "
      f"{statistics.median(ours) / 1024:.1f} MiB (median); bare Qt program "
      f"{min(bare) / 1024:.1f} MiB (min) {statistics.median(bare) / 1024:.1f} MiB (median); "
      f"ratio {min(ours) / min(bare):.3f} (min) "
      f"{statistics.median(ours) / statistics.median(bare):.3f} (median), goal at most 1.1; "
      f"{len(ours)} runs")
PY
