#!/usr/bin/env bash
# The peak memory of pavenzo-report paying a list of a million lines with every envelope, in
# each format, against the size of its output: the output is held back until the last line is
# read, and ought to cost a temporary file, not memory.
#   bash bench/persons_list_memory.sh [path/to/pavenzo-report]
# Needs GNU time (Debian package time). Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
command=$(realpath "${1:-build/cli/pavenzo-report}")
command -v /usr/bin/time >/dev/null || { echo "/usr/bin/time is missing (bash scripts/install-deps.sh)" >&2; exit 1; }
[ -x "$command" ] || { echo "$command is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk 'BEGIN {
  srand(3); printf "Name;Betrag;Anzahl\r\n"
  for (i = 0; i < 1000000; i++)
    printf "Mitarbeiter Nr. %d;%d,%d;%d\r\n", i, int(rand() * 5000), 10 + int(rand() * 90), 1 + int(rand() * 3)
}' >"$work/list.csv"

echo "pavenzo-report ($command), 1 million lines with --envelopes"
for format in text csv json; do
  /usr/bin/time -f "%M %e" -o "$work/peak" "$command" --persons "$work/list.csv" --envelopes \
    --format "$format" >"$work/out"
  read -r peak_kib seconds <"$work/peak"
  out_bytes=$(stat -c %s "$work/out")
  awk -v f="$format" -v peak="$peak_kib" -v out="$out_bytes" -v s="$seconds" 'BEGIN {
    printf "%-5s peak %8.1f MB  output %8.1f MB  %5.2f s\n", f, peak / 1024, out / 1048576, s
  }'
done
