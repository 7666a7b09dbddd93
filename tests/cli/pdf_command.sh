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

# A persons list: the payout record an office signs and files.
has() { grep -qx -- "$1" "$2" || fail "no line \"$1\" in: $(cat "$2")"; }
printf 'Name;Betrag;Anzahl\r\nJörg Weiß;1.234,56;1\r\nAushilfen;50;3\r\n' >"$work/liste.csv"
"$command" --persons "$work/liste.csv" --pdf "$work/personen.pdf" --payer 'Muster GmbH' \
  --period 'Dezember 2026' --date 30.12.2026 --cashier 'Eva Kasse' --without 500 2>"$work/err" ||
  fail "status $? for a persons list: $(cat "$work/err")"
pdftotext -layout -enc UTF-8 "$work/personen.pdf" - | lines >"$work/personen.txt"
for line in 'Auszahlungsliste' 'Muster GmbH Dezember 2026' 'Auszahlende Stelle Abrechnungszeitraum' \
  '30.12.2026 Eva Kasse' 'Auszahlungstag Kassierer/in' 'Auszahlungssumme 1.384,56 € für 4 Personen.' \
  'Stückelungen: ohne 500 €' '1 Jörg Weiß 1.234,56 € 1 6×200, 1×20, 1×10, 2×2, 1×0,50, 2' '1×0,05, 1×0,01' \
  '2 Aushilfen 50,00 € 3 1×50 150,00 € 3' 'Summe 4 1.384,56 €' 'Prüfsumme 16 1.384,56 €' \
  'In Worten: Eintausenddreihundertvierundachtzig Euro und Sechsundfünfzig Cent' \
  'Gesamtwert 16 1.384,56 €' 'Bestätigung der Auszahlung' 'Eva Kasse' \
  'Ausgezahlt: Datum, Unterschrift Kassierer/in Geprüft: Datum, Name, Unterschrift' \
  'Bestellt am Konto / Kostenstelle Unterschrift' 'Seite 1 von 2'; do
  has "$line" "$work/personen.txt"
done
# The names as the list gives them, never "Zeile N".
! grep -q 'Zeile [0-9]' "$work/personen.txt" || fail "a person named by the line"

# The staff number and the department follow the name in its cell.
printf 'Nr;Name;Betrag;Abteilung\r\n17;Anna;10,50;Küche\r\n' >"$work/abteilung.csv"
"$command" --persons "$work/abteilung.csv" --pdf "$work/abteilung.pdf" --date 30.12.2026 \
  2>"$work/err" || fail "status $? with a department: $(cat "$work/err")"
pdftotext -layout -enc UTF-8 "$work/abteilung.pdf" - | lines >"$work/abteilung.txt"
grep -q '^1 Anna (Pers.-Nr. 17, Küche) 10,50 € 1 1×10, 1×0,50 2$' "$work/abteilung.txt" ||
  fail "no number and department: $(cat "$work/abteilung.txt")"

# Cash rounded down: each envelope's cash to sign for, and the rest by transfer.
"$command" --persons "$work/liste.csv" --pdf "$work/gerundet.pdf" --round 0,50 \
  --date 30.12.2026 2>"$work/err" || fail "status $? with --round: $(cat "$work/err")"
pdftotext -layout -enc UTF-8 "$work/gerundet.pdf" - | lines >"$work/gerundet.txt"
for line in 'Auszahlungssumme 1.384,50 € bar, dazu 0,06 € per Überweisung für 4 Personen.' \
  'Bar abgerundet auf 0,50 €, der Rest per Überweisung' \
  'Summe 4 1.384,50 €' 'Nicht in den Umschlägen, per Überweisung: 0,06 €.'; do
  has "$line" "$work/gerundet.txt"
done
grep -q '^1 Jörg Weiß 1.234,50 € 1 ' "$work/gerundet.txt" || fail "not the cash: $(cat "$work/gerundet.txt")"
grep -q 'Überw. 0,06 €' "$work/gerundet.txt" || fail "no transfer in the row: $(cat "$work/gerundet.txt")"

# A till that holds pieces already: the bank order asks for what is missing, and the record
# says what stays in the till.
"$command" --persons "$work/liste.csv" --pdf "$work/kasse.pdf" --on-hand 200=10 \
  --on-hand 50=1 --date 30.12.2026 2>"$work/err" || fail "status $? with --on-hand: $(cat "$work/err")"
pdftotext -layout -enc UTF-8 "$work/kasse.pdf" - | lines >"$work/kasse.txt"
for line in 'Kassenbestand vor der Auszahlung: 10 × 200 €, 1 × 50 €' \
  'Kassenbestand nach der Auszahlung' '200 € 9 1.800,00 €' 'Summe 563 58.738,44 €'; do
  has "$line" "$work/kasse.txt"
done
! grep -q '^200 € [0-9]* [0-9]* Bündel' "$work/kasse.txt" || fail "200 € notes ordered: $(cat "$work/kasse.txt")"

# Many persons: about 25 a page, the running head on every later page, the sum carried from
# each page's foot to the next page's head, and the totals' table kept under its heading.
{
  echo 'Name;Betrag;Anzahl'
  for i in $(seq 1 59); do echo "Person $i;10,00"; done
  echo 'Aushilfen;2,50;3'
} >"$work/viele.csv"
"$command" --persons "$work/viele.csv" --pdf "$work/viele.pdf" --payer 'Muster GmbH' \
  --date 30.12.2026 2>"$work/err" || fail "status $? for many persons: $(cat "$work/err")"
pages=$(pdfinfo "$work/viele.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" -ge 3 ] || fail "$pages pages for 62 persons"
for page in $(seq 1 "$pages"); do
  pdftotext -layout -enc UTF-8 -f "$page" -l "$page" "$work/viele.pdf" - | lines >"$work/page$page"
  has "Seite $page von $pages" "$work/page$page"
  [ "$page" -eq 1 ] || has 'Auszahlungsliste · Muster GmbH · 30.12.2026' "$work/page$page"
done
rows1=$(grep -c '^[0-9]\+ Person ' "$work/page1")
rows2=$(grep -c '^[0-9]\+ Person ' "$work/page2")
[ "$rows1" -ge 20 ] && [ "$rows2" -ge 24 ] || fail "$rows1 and $rows2 persons on the first pages"
carried=$((rows1 * 10)),00
has "Übertrag $rows1 $carried €" "$work/page1"
has "Übertrag $rows1 $carried €" "$work/page2"
cat "$work"/page* >"$work/viele.txt"
has 'Summe 62 597,50 €' "$work/viele.txt"
heading=$(grep -l '^Stückelung aller Umschläge' "$work"/page*)
grep -qx 'Stückelung Anzahl Wert' "$heading" || fail "the totals' table without its heading"

# Without pavenzo-pdf beside it the command says so, and writes nothing.
mkdir "$work/alone"
cp "$command" "$work/alone/"
status=0
"$work/alone/pavenzo-report" --pdf "$work/alone.pdf" "$fixtures/example.pvz" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "status $status without pavenzo-pdf"
grep -qx 'Kein PDF möglich: pavenzo-pdf ist nicht installiert' "$work/err" || fail "$(cat "$work/err")"
[ ! -e "$work/alone.pdf" ] || fail "a PDF without pavenzo-pdf"
