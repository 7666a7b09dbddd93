#!/usr/bin/env bash
# The peak memory of pavenzo-report adding up a list by department, for lists of 1 and 4 million
# lines with 10 and with 10,000 departments: it ought to grow with the departments, not with the
# lines.
#   bash bench/group_by_memory.sh [path/to/pavenzo-report]
# Needs GNU time (Debian package time). Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
command=$(realpath "${1:-build/cli/pavenzo-report}")
command -v /usr/bin/time >/dev/null || { echo "/usr/bin/time is missing (bash scripts/install-deps.sh)" >&2; exit 1; }
[ -x "$command" ] || { echo "$command is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "pavenzo-report ($command) --group-by Abteilung"
for lines in 1000000 4000000; do
  for departments in 10 10000; do
    awk -v n="$lines" -v d="$departments" 'BEGIN {
      srand(3); printf "Nr;Name;Betrag;Abteilung\r\n"
      for (i = 0; i < n; i++)
        printf "%d;Mitarbeiter %d;%d,%d;Abteilung %d\r\n", i, i, 1 + int(rand() * 5000), 10 + int(rand() * 90), int(rand() * d)
    }' >"$work/list.csv"
    for envelopes in "" --envelopes; do
      /usr/bin/time -f "%M %e" -o "$work/peak" "$command" --persons "$work/list.csv" \
        --group-by Abteilung --format json $envelopes >/dev/null
      read -r peak_kib seconds <"$work/peak"
      awk -v l="$lines" -v d="$departments" -v e="${envelopes:-(totals)}" -v peak="$peak_kib" \
        -v s="$seconds" 'BEGIN {
        printf "%8d lines %6d departments %-12s peak %7.1f MB  %5.2f s\n", l, d, e, peak / 1024, s
      }'
    done
  done
done
