#!/usr/bin/env bash
# What pavenzo-report keeps in the temporary folder while it pays a list of a million lines with
# every envelope as JSON: the list from a file (read twice, nothing held) and from a pipe (only
# the envelopes held). The temporary files have no name, so their size is read through the
# process's open files, every few milliseconds; the figure is the largest seen.
#   bash bench/temporary_folder_use.sh [path/to/pavenzo-report]
# Linux only. Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
command=$(realpath "${1:-build/cli/pavenzo-report}")
[ -x "$command" ] || { echo "$command is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"

awk 'BEGIN {
  print "Name;Betrag;Anzahl"
  for (i = 1; i <= 1000000; i++) printf "Person %d;%d,%02d;%d\n", i, 1 + i % 3000, i % 100, 1 + i % 3
}' >"$work/list.csv"

# The bytes that process `pid` holds in files of the temporary folder, now.
held() {
  local total=0 fd size
  for fd in /proc/"$1"/fd/*; do
    [[ $(readlink "$fd" 2>/dev/null) == "$work/tmp/"* ]] || continue
    size=$(stat -L -c %s "$fd" 2>/dev/null) || continue
    total=$((total + size))
  done
  echo $total
}

echo "pavenzo-report ($command), 1 million lines, --envelopes --format json"
for source in file pipe; do
  if [ $source = file ]; then
    TMPDIR=$work/tmp "$command" --persons "$work/list.csv" --envelopes --format json >"$work/out" &
  else
    TMPDIR=$work/tmp "$command" --persons - --envelopes --format json >"$work/out" \
      < <(cat "$work/list.csv") &
  fi
  pid=$!
  peak=0
  while kill -0 $pid 2>/dev/null; do
    now=$(held $pid)
    [ "$now" -gt $peak ] && peak=$now
    sleep 0.01
  done
  wait $pid
  awk -v s="$source" -v peak="$peak" -v out="$(stat -c %s "$work/out")" 'BEGIN {
    printf "%-4s  temporary folder %7.1f MB  output %7.1f MB  (%.2f x)\n", s, peak / 1e6, out / 1e6, peak / out
  }'
done
