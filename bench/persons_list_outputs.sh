#!/usr/bin/env bash
# Runs two builds of pavenzo-report on the benchmark lists and on lists that take the reader's
# other ways (Windows-1252 lines, quotes, tabs, a BOM, blank and CR-only lines, bad and
# unpayable lines late in a large file) and says whether their output, messages and exit status
# are byte for byte the same. For a change that should change no result:
#   bash bench/persons_list_outputs.sh OLD/cli/pavenzo-report NEW/cli/pavenzo-report
set -euo pipefail
cd "$(dirname "$0")/.."
old=$(realpath "$1")
new=$(realpath "$2")
for program in "$old" "$new"; do
  [ -x "$program" ] || { echo "missing $program" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

generate() {
  awk -v n="$1" 'BEGIN {
    srand(3); printf "Name;Betrag;Anzahl\r\n"
    for (i = 0; i < n; i++)
      printf "Mitarbeiter Nr. %d;%d,%d;%d\r\n", i, int(rand() * 5000), 10 + int(rand() * 90), 1 + int(rand() * 3)
  }'
}
generate 1000000 >"$work/1m.csv"
generate 10000000 >"$work/10m.csv"
awk 'BEGIN {
  srand(5); printf "\"Name\";\"Betrag\";\"Anzahl\"\r\n"
  for (i = 0; i < 300000; i++) {
    r = int(rand() * 6)
    if (r == 0) printf "\"M\374ller, %d\";%d,%02d;%d\r\n", i, 1 + int(rand() * 900), int(rand() * 100), 1 + int(rand() * 3)
    else if (r == 1) printf "J\303\274rgen %d; %d,%d ;\n", i, 1 + int(rand() * 9000), int(rand() * 10)
    else if (r == 2) printf "Stra\337e %d;1.%03d,00\r", i, int(rand() * 1000)
    else if (r == 3) printf "\r\n"
    else printf "Anna %d;%d\t;2\n", i, 1 + int(rand() * 50)
  }
}' >"$work/mixed.csv"
head -n 500000 "$work/1m.csv" >"$work/half.csv"
{ cat "$work/half.csv"; printf 'Zed;1,2x;1\r\n'; tail -n 100 "$work/half.csv"; } >"$work/late-error.csv"
{ printf '\xEF\xBB\xBF'; cat "$work/half.csv"; printf 'Stra\xDFe;5\r\n'; } >"$work/bom.csv"
tail -n +2 "$work/half.csv" | tr ';' '\t' >"$work/tabs.csv"
awk '{ print } NR == 400000 { printf "\"Multi\nLine; quoted\";1,00;1\r\n" }' "$work/half.csv" >"$work/quoted.csv"
{ cat "$work/half.csv"; printf 'Null;0\r\n'; } >"$work/zero-last.csv"

same=0
different=0
# check NAME INPUT ARGUMENTS...: both programs with the same arguments and standard input.
check() {
  local name=$1 input=$2
  shift 2
  local a b
  a=$( { "$old" "$@" <"$input" 2>&1; echo "status $?"; } | md5sum)
  b=$( { "$new" "$@" <"$input" 2>&1; echo "status $?"; } | md5sum)
  if [ "$a" = "$b" ]; then
    same=$((same + 1))
    echo "same       $name"
  else
    different=$((different + 1))
    echo "DIFFERENT  $name"
  fi
}

for list in 1m 10m mixed late-error bom tabs quoted zero-last; do
  check "$list" /dev/null --persons "$work/$list.csv"
  check "$list --without 500 --without 0,01 --without 0,02" /dev/null --persons "$work/$list.csv" \
    --without 500 --without 0,01 --without 0,02
done
for list in 1m mixed; do
  for format in text csv json; do
    check "$list --envelopes --bank-order --format $format" /dev/null --persons "$work/$list.csv" \
      --envelopes --bank-order --format "$format"
  done
done
check "1m from standard input" "$work/1m.csv" --persons -
check "mixed from standard input" "$work/mixed.csv" --persons -
echo "$same the same, $different different"
[ "$different" -eq 0 ]
