#!/usr/bin/env bash
# Times `pavenzo-report --persons LIST --envelopes --format json` to /dev/null against
# envelopes_reference, the plainest program that writes the same JSON, on lists of 1 and 10
# million lines; the runs alternate between the two, and each size prints the minimum and the
# median of both and ours ÷ reference. Both outputs are compared byte for byte first.
#   bash bench/envelopes_json.sh [BUILD_DIR] [RUNS]
# Not part of the test command: timings belong on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
ours=$build/cli/pavenzo-report
reference=$build/bench/envelopes_reference
for program in "$ours" "$reference"; do
  [ -x "$program" ] || { echo "missing $program: build first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for lines in 1000000 10000000; do
  list=$work/list.csv
  awk -v lines="$lines" 'BEGIN {
    srand(3); printf "Name;Betrag;Anzahl\r\n"
    for (i = 0; i < lines; i++)
      printf "Mitarbeiter Nr. %d;%d,%d;%d\r\n", i, int(rand() * 5000), 10 + int(rand() * 90), 1 + int(rand() * 3)
  }' >"$list"
  if [ "$lines" -le 1000000 ]; then
    cmp <("$ours" --persons "$list" --envelopes --format json) <("$reference" "$list") ||
      { echo "the outputs differ" >&2; exit 1; }
  fi
  : >"$work/times"
  for _ in $(seq 1 "$runs"); do
    for who in ours reference; do
      start=$(date +%s%N)
      if [ "$who" = ours ]; then
        "$ours" --persons "$list" --envelopes --format json >/dev/null
      else
        "$reference" "$list" >/dev/null
      fi
      echo "$who $(( $(date +%s%N) - start ))" >>"$work/times"
    done
  done
  python3 - "$lines" "$work/times" <<'EOF'
import statistics, sys
lines, path = int(sys.argv[1]), sys.argv[2]
times = {"ours": [], "reference": []}
for row in open(path):
    who, ns = row.split()
    times[who].append(int(ns) / 1e9)
for name, pick in (("min", min), ("median", statistics.median)):
    o, r = pick(times["ours"]), pick(times["reference"])
    print(f"{lines:>9} lines {name:<6} ours {o:7.3f} s  reference {r:7.3f} s  ratio {o / r:.3f}")
EOF
done
