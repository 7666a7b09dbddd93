#!/usr/bin/env bash
# Output that cannot be held or written is a failure, never a success with a part of it:
# a closed standard output, and a temporary folder that fills up while the envelopes of a
# piped list wait there. The full folder is a file size limit, which needs no privileges.
#   held_output.sh path/to/pavenzo-report
set -uo pipefail
command=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "$*" >&2
  failed=1
}

# 30,000 lines: some megabytes of envelopes in every format, more than is held in memory.
awk 'BEGIN { print "Name;Betrag;Anzahl"; for (i = 1; i <= 30000; i++) printf "Person %d;%d,%02d;%d\n", i, 1 + i % 3000, i % 100, 1 + i % 3 }' >"$work/liste.csv"

# Closed standard output: status 2 and the message, whether the output is small or large.
for args in "--words 5" "--help" "--persons $work/liste.csv --envelopes"; do
  # shellcheck disable=SC2086
  "$command" $args >&- 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "$args with standard output closed: status $status"
  grep -q '^Die Ausgabe kann nicht geschrieben werden$' "$work/err" ||
    fail "$args with standard output closed: $(cat "$work/err")"
done
# A standard output that takes nothing, as a full disk does.
"$command" --persons "$work/liste.csv" --envelopes --format csv >/dev/full 2>"$work/err"
status=$?
[ $status -eq 2 ] || fail "full standard output: status $status"
grep -q '^Die Ausgabe kann nicht geschrieben werden$' "$work/err" ||
  fail "full standard output: $(cat "$work/err")"
# Closed standard input reads as an error, not as an empty list.
"$command" --persons - <&- >"$work/out" 2>"$work/err"
status=$?
[ $status -eq 2 ] || fail "standard input closed: status $status"
grep -q '^Die Standardeingabe kann nicht gelesen werden$' "$work/err" ||
  fail "standard input closed: $(cat "$work/err")"

# A temporary folder that takes 64 KiB and then refuses, as a full one does.
for format in text csv json; do
  out=$(
    trap '' XFSZ
    ulimit -f 128
    cat "$work/liste.csv" | "$command" --persons - --envelopes --format $format 2>"$work/err"
  )
  status=$?
  [ $status -eq 2 ] || fail "$format, temporary folder full: status $status"
  [ -z "$out" ] || fail "$format, temporary folder full: ${#out} bytes on standard output"
  grep -q '^Die Ausgabe kann nicht zwischengespeichert werden$' "$work/err" ||
    fail "$format, temporary folder full: $(cat "$work/err")"
done
# A PDF for standard output waits in the temporary folder whole, where the program can paint one.
head -n 1001 "$work/liste.csv" >"$work/kurz.csv"
if "$command" --persons "$work/kurz.csv" --pdf - >/dev/null 2>&1; then
  out=$(
    trap '' XFSZ
    ulimit -f 128
    "$command" --persons "$work/kurz.csv" --envelopes --pdf - 2>"$work/err"
  )
  status=$?
  [ $status -eq 2 ] || fail "PDF, temporary folder full: status $status"
  [ -z "$out" ] || fail "PDF, temporary folder full: ${#out} bytes on standard output"
  grep -q '^Die Ausgabe kann nicht zwischengespeichert werden$' "$work/err" ||
    fail "PDF, temporary folder full: $(cat "$work/err")"
fi
# The same list from a file needs nothing held, so the limit does not matter.
out=$(
  trap '' XFSZ
  ulimit -f 128
  "$command" --persons "$work/liste.csv" --envelopes --format json | wc -c
)
[ "$out" -gt 4000000 ] || fail "from a file with a full temporary folder: $out bytes"
exit $failed
