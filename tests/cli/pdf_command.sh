#!/usr/bin/env bash
# Writes the PDF of the example sheet with the built command, without a display, and reads it
# back as a person would open it: every text of the list in order, the page size, the fonts.
#   pdf_command.sh path/to/pavenzo-report path/to/fixtures
set -euo pipefail
command=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No display and no platform named: the command must choose one that needs none.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR

fail() {
  echo "$*" >&2
  exit 1
}
# One line per line of text, blanks run together, empty lines and page breaks left out.
lines() { tr -d '\f' | sed -e 's/[[:space:]]\+/ /g' -e 's/^ //' -e 's/ $//' | grep -v '^$'; }

"$command" --pdf "$work/liste.pdf" "$fixtures/example.pvz" >"$work/out" 2>"$work/err" ||
  fail "status $?: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "standard output is not empty"
[ ! -s "$work/err" ] || fail "standard error is not empty: $(cat "$work/err")"

# The clipboard's list and the PDF hold the same texts in the same order.
diff <(lines <"$fixtures/example.txt") <(pdftotext -layout -enc UTF-8 "$work/liste.pdf" - | lines) ||
  fail "the PDF's text differs from the list"
pdfinfo "$work/liste.pdf" >"$work/info"
grep -q '^Pages: *1$' "$work/info" || fail "not one page: $(cat "$work/info")"
grep -q '^Page size: *595 x 842 pts (A4)$' "$work/info" || fail "not A4: $(cat "$work/info")"
# Columns from the end: emb sub uni object ID; the type may hold blanks.
pdffonts "$work/liste.pdf" | tail -n +3 >"$work/fonts"
[ -s "$work/fonts" ] || fail "no fonts"
awk '$(NF - 4) != "yes" { exit 1 }' "$work/fonts" || fail "a font is not embedded: $(cat "$work/fonts")"

# From standard input to standard output, as a pipe to a printer would take it.
"$command" --pdf - - <"$fixtures/example.pvz" >"$work/piped.pdf" || fail "status $? on a pipe"
diff <(lines <"$fixtures/example.txt") <(pdftotext -layout -enc UTF-8 "$work/piped.pdf" - | lines) ||
  fail "the piped PDF's text differs from the list"

# A persons list: an entry with a line to sign per person, and the bank order on its own page.
printf 'Name;Betrag;Anzahl\r\nJörg Weiß;1.234,56;1\r\nAushilfen;50;3\r\n' >"$work/liste.csv"
"$command" --persons "$work/liste.csv" --pdf "$work/personen.pdf" 2>"$work/err" ||
  fail "status $? for a persons list: $(cat "$work/err")"
pdftotext -layout -enc UTF-8 "$work/personen.pdf" - | lines >"$work/personen.txt"
grep -qx 'Umschläge: 4 Personen' "$work/personen.txt" || fail "no heading: $(cat "$work/personen.txt")"
grep -qx 'Zeile 2: Jörg Weiß, 1 × 1.234,56 €' "$work/personen.txt" || fail "no first entry"
[ "$(grep -cx 'Betrag erhalten: Datum: Unterschrift:' "$work/personen.txt")" -eq 4 ] ||
  fail "not a line to sign per person: $(cat "$work/personen.txt")"
grep -qx 'Summe: 1.384,56 €' "$work/personen.txt" || fail "no sum"
pages=$(pdfinfo "$work/personen.pdf" | sed -n 's/^Pages: *//p')
[ "$(pdftotext -layout -enc UTF-8 -f "$pages" -l "$pages" "$work/personen.pdf" - | lines | head -1)" \
  = Bankbestellung ] || fail "the bank order is not on a page of its own"

# Without pavenzo-pdf beside it the command says so, and writes nothing.
mkdir "$work/alone"
cp "$command" "$work/alone/"
status=0
"$work/alone/pavenzo-report" --pdf "$work/alone.pdf" "$fixtures/example.pvz" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "status $status without pavenzo-pdf"
grep -qx 'Kein PDF möglich: pavenzo-pdf ist nicht installiert' "$work/err" || fail "$(cat "$work/err")"
[ ! -e "$work/alone.pdf" ] || fail "a PDF without pavenzo-pdf"
