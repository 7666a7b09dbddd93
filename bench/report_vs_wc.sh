#!/usr/bin/env bash
# Times pavenzo-report against the plainest tools that read the same files, whole process from
# start to exit, and prints each pair's figures and ratio (min and median of the runs):
#   - a 100 MB value file against `wc -l` on it: the command needs only the first 60 lines;
#   - a value file of 30 rows against `cat` of it: what the command costs beyond starting;
#   - the peak memory of a file whose first line is 100 MB long, against the line's size.
#   bash bench/report_vs_wc.sh [path/to/pavenzo-report] [runs]
# Needs hyperfine and GNU time (Debian packages hyperfine and time). Not part of the test
# command: timings belong on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
command=$(realpath "${1:-build/cli/pavenzo-report}")
runs=${2:-20}
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (bash scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$command" ] || { echo "$command is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Thirty different rows; the big file repeats them up to 100 MiB.
for i in $(seq 1 30); do printf '%d,50\r\n%d\r\n' $((i * 37)) $((i % 7 + 1)); done >"$work/rows30.pvz"
size=$((100 * 1024 * 1024))
cp "$work/rows30.pvz" "$work/big.pvz"
while [ "$(stat -c %s "$work/big.pvz")" -lt "$size" ]; do
  cat "$work/big.pvz" "$work/big.pvz" >"$work/twice.pvz"
  mv "$work/twice.pvz" "$work/big.pvz"
done
truncate -s "$size" "$work/big.pvz"
{ head -c "$size" /dev/zero | tr '\0' 7; printf '\r\n1\r\n'; } >"$work/line.pvz"

# One hyperfine run of both commands; prints "name ours reference ratio" for min and median.
compare() {
  local name=$1 ours=$2 reference=$3
  hyperfine -N --warmup 3 --runs "$runs" --export-csv "$work/$name.csv" \
    "$ours" "$reference" >/dev/null 2>"$work/$name.err" || { cat "$work/$name.err" >&2; exit 1; }
  # Columns: command, mean, stddev, median, user, system, min, max (seconds).
  awk -F, -v name="$name" 'NR == 2 { om = $4; on = $7 } NR == 3 { rm = $4; rn = $7 }
    END {
      printf "%-22s median %8.2f ms  against %8.2f ms  ratio %.3f\n", name, om * 1000, rm * 1000, om / rm
      printf "%-22s min    %8.2f ms  against %8.2f ms  ratio %.3f\n", "", on * 1000, rn * 1000, on / rn
    }' "$work/$name.csv"
}

echo "pavenzo-report ($command), $runs runs each"
compare "100 MB vs wc -l" "$command $work/big.pvz" "wc -l $work/big.pvz"
compare "30 rows vs cat" "$command $work/rows30.pvz" "cat $work/rows30.pvz"

# The line's own size is the floor: it has to be held to be shown or calculated.
/usr/bin/time -f %M -o "$work/peak" "$command" "$work/line.pvz" >/dev/null 2>&1 || true
line_kib=$((size / 1024))
peak_kib=$(tail -n 1 "$work/peak")
awk -v peak="$peak_kib" -v line="$line_kib" 'BEGIN {
  printf "%-22s peak   %8.1f MB  against %8.1f MB  ratio %.3f\n", "100 MB line, memory", peak / 1024, line / 1024, peak / line
}'
