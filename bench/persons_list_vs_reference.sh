#!/usr/bin/env bash
# Times `pavenzo-report --persons LIST` (the totals) against the least a program can do with the
# same lines, for lists of 1 and 10 million lines, and prints each figure as ours ÷ reference,
# min and median over runs that alternate between the two:
#   - on one processor, against bench/persons_reader_reference.cpp, a tight reader over 1 MiB
#     blocks that pays each amount greedily with all fifteen denominations and adds up;
#   - on up to eight processors (as many as this script may use), against `wc -l`, which only
#     counts the line ends;
# and the peak memory of ours in each run.
#   bash bench/persons_list_vs_reference.sh [BUILD_DIR] [ROUNDS]
#   taskset -c 0,1 bash bench/persons_list_vs_reference.sh    # the same on two processors
# Needs python3, taskset (util-linux) and GNU time (Debian package time). Not part of the test command: timings belong on a
# quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-10}
ours=$build/cli/pavenzo-report
reference=$build/bench/persons_reader_reference
command -v /usr/bin/time >/dev/null || { echo "/usr/bin/time is missing (bash scripts/install-deps.sh)" >&2; exit 1; }
for program in "$ours" "$reference"; do
  [ -x "$program" ] || { echo "missing $program: build first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The lists of bench/persons_list_memory.sh: header, names of about twenty bytes, CR LF.
for lines in 1000000 10000000; do
  awk -v n="$lines" 'BEGIN {
    srand(3); printf "Name;Betrag;Anzahl\r\n"
    for (i = 0; i < n; i++)
      printf "Mitarbeiter Nr. %d;%d,%d;%d\r\n", i, int(rand() * 5000), 10 + int(rand() * 90), 1 + int(rand() * 3)
  }' >"$work/list$lines.csv"
done

python3 - "$ours" "$reference" "$rounds" "$work" <<'PY'
import os, statistics, subprocess, sys, time
ours, reference, rounds, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
cpus = sorted(os.sched_getaffinity(0))
one, many = str(cpus[0]), ",".join(str(c) for c in cpus[:8])

def run(command):
    """Seconds of one run, its output thrown away."""
    started = time.monotonic()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seconds = time.monotonic() - started
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed: {done.stderr.decode()}")
    return seconds

def peak(command):
    """Peak resident MiB of one run, from GNU time: a child of this script would count the
    script's own pages that it started with."""
    done = subprocess.run(["/usr/bin/time", "-f", "%M", *command], stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True)
    return int(done.stderr.split()[-1]) / 1024

def compare(name, lines, a, b):
    run(a), run(b)  # warm-up, and the list into the page cache
    times = ([], [])
    for r in range(rounds):
        for i in ((0, 1) if r % 2 == 0 else (1, 0)):
            times[i].append(run((a, b)[i]))
    for label, pick in (("min", min), ("median", statistics.median)):
        o, t = pick(times[0]), pick(times[1])
        print(f"{name:<34} {label:<6} {o:8.3f} s ({o / lines * 1e9:5.0f} ns a line)"
              f"  against {t:8.3f} s   ratio {o / t:5.2f}")
    print(f"{'':<34} peak   {peak(a):8.1f} MB (ours)  {peak(b):8.1f} MB (against)")

print(f"{rounds} rounds each, alternating; one processor: {one}; many: {many}")
for lines in (1000000, 10000000):
    path = f"{work}/list{lines}.csv"
    millions = f"{lines // 1000000} M"
    compare(f"--persons {millions}, 1 thread / reference", lines,
            ["taskset", "-c", one, ours, "--persons", path],
            ["taskset", "-c", one, reference, path])
    threads = min(len(cpus), 8)
    compare(f"--persons {millions}, {threads} threads / wc -l", lines,
            ["taskset", "-c", many, ours, "--persons", path],
            ["taskset", "-c", many, "wc", "-l", path])
PY
