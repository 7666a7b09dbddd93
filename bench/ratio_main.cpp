/*
 * Supplies the main function of the benchmark programs and prints how our times relate to the
 * reference's. Static initialisers in the benchmark sources fill the list of pairs through Compare
 * before main starts. The reporter then collects the times under the function names during the
 * run, and main looks up each pair once all benchmarks are done.
 */
#include "bench/ratio_main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace pavenzo::bench {
namespace {

// A static inside the function is built on first use, so Compare works from other files'
// initialisers whatever order they run in.
std::vector<Comparison>& Comparisons() {
  static std::vector<Comparison> comparisons;
  return comparisons;
}

// Shows what the console shows (only the aggregates when repeating) and keeps the time of every
// single repetition, in nanoseconds per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate) {
        shown.push_back(run);
        continue;
      }
      // Failed runs leave no entry, and PrintComparison then passes over the pair.
      if (run.error_occurred) continue;
      // The multiplier is units per second: 2.5 ms becomes 2.5 * 1e9 / 1e3 = 2,500,000 ns. The key
      // lacks the arguments, so all variants of a benchmark share one list.
      times[run.run_name.function_name].push_back(run.GetAdjustedRealTime() * 1e9 /
                                                  benchmark::GetTimeUnitMultiplier(run.time_unit));
      if (run.repetitions <= 1) shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  std::map<std::string, std::vector<double>> times;
};

struct Figures {
  double min = 0;
  double median = 0;
};

// Needs at least one time, which holds because lists arise only through push_back. An even number
// averages the middle two: 1, 2, 4, 9 gives 3.
Figures Summary(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  return {times.front(), median};
}

void PrintComparison(const Comparison& comparison, const RecordingReporter& reporter) {
  const auto ours = reporter.times.find(comparison.ours);
  const auto reference = reporter.times.find(comparison.reference);
  if (ours == reporter.times.end() || reference == reporter.times.end()) return;
  const Figures o = Summary(ours->second);
  const Figures r = Summary(reference->second);
  const bool faster = comparison.goal == Goal::AtLeastFaster;
  // The goal decides which way to divide: 200 ns against 3000 ns is 15 for AtLeastFaster, where
  // more is better, but 0.07 for AtMostTimes, where less is better.
  const double minRatio = faster ? r.min / o.min : o.min / r.min;
  const double medianRatio = faster ? r.median / o.median : o.median / r.median;
  std::printf(
      "%s: ours %.1f ns (min) %.1f ns (median); reference %s: %.1f ns (min) %.1f ns (median); "
      "%s %.2f (min) %.2f (median), goal %s %.0f; %zu runs\n",
      comparison.ours, o.min, o.median, comparison.reference, r.min, r.median,
      faster ? "faster by" : "ratio", minRatio, medianRatio, faster ? "at least" : "at most",
      comparison.limit, ours->second.size());
}

}  // namespace

// The names are kept as pointers, so pass string literals. The result exists so that a
// namespace-scope constant can make the call.
bool Compare(Comparison comparison) {
  Comparisons().push_back(comparison);
  return true;
}

}  // namespace pavenzo::bench

// Repeats ten times unless told otherwise, so that the minimum and the median mean something.
int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=10";
  const bool repetitionsGiven = std::any_of(arguments.begin(), arguments.end(), [](char* a) {
    return std::strncmp(a, "--benchmark_repetitions", 23) == 0;
  });
  // Goes right after the program name, which must stay first.
  if (!repetitionsGiven) arguments.insert(arguments.begin() + 1, repetitions.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  pavenzo::bench::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::fflush(stdout);
  for (const pavenzo::bench::Comparison& comparison : pavenzo::bench::Comparisons()) {
    pavenzo::bench::PrintComparison(comparison, reporter);
  }
  return 0;
}
