#!/usr/bin/env bash
# A persons list saved by LibreOffice itself as .xlsx and as .ods, from a CSV, is paid exactly as
# the CSV is: the same envelopes at the same lines, the same totals.
#   libreoffice_workbook.sh path/to/pavenzo-report path/to/soffice
set -euo pipefail
command=$1
soffice=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$*" >&2
  exit 1
}

# Numbers as LibreOffice reads them from a German CSV: amounts become number cells, a text stays.
printf 'Name;Betrag;Anzahl\nAnna Muster;1234,56;1\n\nAushilfen;85,2;3\nCem;7;\n' >"$work/lohn.csv"
for format in xlsx ods; do
  HOME=$work "$soffice" --headless --norestore --infilter="CSV:59,34,76,1,,1031" \
    --convert-to "$format" --outdir "$work" "$work/lohn.csv" >"$work/soffice.log" 2>&1 ||
    fail "soffice: $(cat "$work/soffice.log")"
  [ -s "$work/lohn.$format" ] || fail "soffice wrote no lohn.$format: $(cat "$work/soffice.log")"
  # Renamed: the kind is told by the content.
  mv "$work/lohn.$format" "$work/liste-$format"
  "$command" --persons "$work/liste-$format" --envelopes --format csv >"$work/$format.out" ||
    fail "$format: status $?"
done
"$command" --persons "$work/lohn.csv" --envelopes --format csv >"$work/csv.out"
diff "$work/csv.out" "$work/xlsx.out" || fail "the .xlsx pays otherwise than the CSV"
diff "$work/csv.out" "$work/ods.out" || fail "the .ods pays otherwise than the CSV"
