#pragma once

// Every benchmark program compares our code with a reference measured in the same run and prints
// both figures and their ratio, as the minimum and the median over the repetitions.
namespace pavenzo::bench {

enum class Goal {
  // Ours takes at most `limit` times the reference's time.
  AtMostTimes,
  // Ours is at least `limit` times faster than the reference.
  AtLeastFaster,
};

struct Comparison {
  const char* ours;
  const char* reference;
  Goal goal;
  double limit;
};

// Registers a pair of benchmark functions (by their names) to be compared after the run.
bool Compare(Comparison comparison);

}  // namespace pavenzo::bench
