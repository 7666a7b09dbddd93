#!/usr/bin/env bash
# The payout record's PDF for 1,000, 10,000 and 100,000 persons: pages per second and peak
# memory of pavenzo-report (which runs pavenzo-pdf in its own place, so the peak is the painting
# process's), against record_pdf_reference, the plainest QPdfWriter program drawing the same
# persons' pages. Runs alternate between the two; each figure is the minimum and the median.
#   bash bench/record_pdf.sh [BUILD_DIR] [RUNS]
# Needs GNU time (Debian package time) and pdfinfo (poppler-utils). Not part of the test
# command: timings belong on a quiet machine. Takes about 2 minutes with 3 runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-3}
ours=$build/cli/pavenzo-report
reference=$build/bench/record_pdf_reference
for program in "$ours" "$reference"; do
  [ -x "$program" ] || { echo "missing $program: build first" >&2; exit 1; }
done
command -v /usr/bin/time >/dev/null || { echo "/usr/bin/time is missing" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

# Prints "seconds peak_kib" of one run.
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" ||
    { cat "$work/err" >&2; exit 1; }
  cat "$work/time"
}

# min and median of a column of numbers
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%s %s\n", v[1], v[int((NR + 1) / 2)] }'; }

printf '%8s %6s | %-28s | %-28s | %s\n' persons pages "ours s (min med) peak MB" \
  "reference s (min med) peak MB" "ratio (min med)"
for persons in 1000 10000 100000; do
  awk -v n="$persons" 'BEGIN {
    srand(7); print "Name;Betrag;Anzahl"
    for (i = 1; i <= n; i++) printf "Mitarbeiterin %d;%d,%02d;1\n", i, 1 + int(rand() * 3000), int(rand() * 100)
  }' >"$work/list.csv"
  : >"$work/ours" && : >"$work/reference"
  for _ in $(seq 1 "$runs"); do
    measure "$ours" --persons "$work/list.csv" --pdf "$work/ours.pdf" --payer 'Muster GmbH' \
      --date 30.12.2026 >>"$work/ours"
    measure "$reference" "$work/list.csv" "$work/reference.pdf" >>"$work/reference"
  done
  pages=$(pdfinfo "$work/ours.pdf" | sed -n 's/^Pages: *//p')
  read -r ours_min ours_median < <(cut -d' ' -f1 "$work/ours" | stats)
  read -r ref_min ref_median < <(cut -d' ' -f1 "$work/reference" | stats)
  ours_peak=$(cut -d' ' -f2 "$work/ours" | sort -g | tail -1)
  ref_peak=$(cut -d' ' -f2 "$work/reference" | sort -g | tail -1)
  awk -v n="$persons" -v p="$pages" -v om="$ours_min" -v od="$ours_median" -v op="$ours_peak" \
    -v rm="$ref_min" -v rd="$ref_median" -v rp="$ref_peak" 'BEGIN {
      printf "%8d %6d | %6.2f %6.2f %5.1f %6.0f p/s | %6.2f %6.2f %5.1f          | %.2f× %.2f×\n",
        n, p, om, od, op / 1024, p / od, rm, rd, rp / 1024, om / rm, od / rd
    }'
done
