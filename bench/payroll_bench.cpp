#include "bench/ratio_main.h"
#include "core/exact_breakdown.h"
#include "core/sheet.h"
#include "reports/payroll_format.h"
#include "reports/payroll_run.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pavenzo;

// A sample of sets: all fifteen, the usual restrictions, the one with the largest table, and
// a few drawn at random (the same ones on every run).
std::vector<std::int64_t> SampleSets() {
  std::vector<std::int64_t> bits = {
      0x7FFF,           // all fifteen
      0x7FFE,           // without 500 €
      0x1FFF,           // without 2 and 1 cent
      0x7FFE & 0x1FFF,  // without 500 €, 2 and 1 cent
      0x7FDF & 0x7FBF,  // without 10 € and 5 €
      0x7DF3,           // the largest table of all 32768 sets
  };
  std::mt19937 random(42);
  while (bits.size() < 12) bits.push_back(static_cast<std::int64_t>(random() & 0x7FFF) | 1);
  return bits;
}

void SampledSets(benchmark::internal::Benchmark* benchmark) {
  for (std::int64_t bits : SampleSets()) benchmark->Arg(bits);
}

std::vector<std::int64_t> RandomAmounts() {
  std::mt19937_64 random(7);
  std::vector<std::int64_t> amounts(1 << 16);
  for (std::int64_t& cents : amounts) {
    cents = static_cast<std::int64_t>(random() % (MaxPersonCents + 1));
  }
  return amounts;
}

void BM_BreakdownSetUp(benchmark::State& state) {
  const auto set = DenominationSet::FromBits(static_cast<std::uint32_t>(state.range(0)));
  std::size_t table = 0;
  for (auto _ : state) {
    const ExactBreakdown breakdown(set);
    table = breakdown.TableSize();
    benchmark::DoNotOptimize(table);
  }
  state.counters["table"] = static_cast<double>(table);
}
BENCHMARK(BM_BreakdownSetUp)->Apply(SampledSets)->Unit(benchmark::kMillisecond);

void BM_BreakdownPerAmount(benchmark::State& state) {
  const ExactBreakdown breakdown(
      DenominationSet::FromBits(static_cast<std::uint32_t>(state.range(0))));
  const std::vector<std::int64_t> amounts = RandomAmounts();
  std::size_t i = 0;
  for (auto _ : state) {
    auto pieces = breakdown.Of(amounts[i++ & (amounts.size() - 1)]);
    benchmark::DoNotOptimize(pieces);
  }
}
BENCHMARK(BM_BreakdownPerAmount)->Apply(SampledSets);

// The same amounts with all fifteen, against the sheet's own greedy breakdown.
void BM_ExactBreakdownAllFifteen(benchmark::State& state) {
  const ExactBreakdown breakdown(DenominationSet::All());
  const std::vector<std::int64_t> amounts = RandomAmounts();
  std::size_t i = 0;
  for (auto _ : state) {
    auto pieces = breakdown.Of(amounts[i++ & (amounts.size() - 1)]);
    benchmark::DoNotOptimize(pieces);
  }
}
BENCHMARK(BM_ExactBreakdownAllFifteen);

void BM_SheetGreedyBreakdown(benchmark::State& state) {
  PayoutSheet sheet;
  const std::vector<std::int64_t> amounts = RandomAmounts();
  std::size_t i = 0;
  for (auto _ : state) {
    sheet.AddBreakdown(1, static_cast<double>(amounts[i++ & (amounts.size() - 1)]) / 100.0);
    benchmark::DoNotOptimize(sheet.EuroTally().data());
  }
}
BENCHMARK(BM_SheetGreedyBreakdown);

const bool BreakdownCompared = bench::Compare(
    {"BM_ExactBreakdownAllFifteen", "BM_SheetGreedyBreakdown", bench::Goal::AtMostTimes, 3});

// A million lines as a spreadsheet saves them: a header, names, amounts, some counts.
const std::string& MillionLines() {
  static const std::string list = [] {
    std::mt19937_64 random(3);
    std::string text = "Name;Betrag;Anzahl\r\n";
    for (int i = 0; i < 1000000; ++i) {
      text += "Mitarbeiter Nr. " + std::to_string(i) + ";" + std::to_string(random() % 5000) + "," +
              std::to_string(10 + random() % 90) + ";" + std::to_string(1 + random() % 3) + "\r\n";
    }
    return text;
  }();
  return list;
}

#ifdef _WIN32
constexpr const char* NullDevice = "NUL";
#else
constexpr const char* NullDevice = "/dev/null";
#endif

// Reads, pays and writes the million lines, without the 500 € note; the output is discarded.
void PayMillionLines(benchmark::State& state, PayrollFormat format, bool envelopes) {
  const ExactBreakdown breakdown(DenominationSet::All().Without(0));
  std::istringstream in(MillionLines());
  std::ofstream discard(NullDevice);
  for (auto _ : state) {
    in.clear();
    in.seekg(0);
    UnpayableLines unpayable;
    const auto writer = MakePayrollWriter(format, breakdown.Set(), envelopes);
    EnvelopeSink sink;
    if (envelopes) sink = [&](const Envelope& envelope) { writer->AddEnvelope(envelope); };
    const PayrollTotals totals = PayPersonsList(in, breakdown, sink, unpayable);
    writer->WriteTo(totals, nullptr, discard);
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}

void BM_PersonsListMillionLines(benchmark::State& state) {
  PayMillionLines(state, PayrollFormat::Text, false);
}
BENCHMARK(BM_PersonsListMillionLines)->Unit(benchmark::kMillisecond);

// With every envelope written, as --envelopes --format json does.
void BM_PersonsListMillionLinesEnvelopes(benchmark::State& state) {
  PayMillionLines(state, PayrollFormat::Json, true);
}
BENCHMARK(BM_PersonsListMillionLinesEnvelopes)->Unit(benchmark::kMillisecond);

// The yardstick: only splitting the same bytes into lines.
void BM_GetlineMillionLines(benchmark::State& state) {
  std::istringstream in(MillionLines());
  for (auto _ : state) {
    in.clear();
    in.seekg(0);
    std::string line;
    std::size_t count = 0;
    while (std::getline(in, line)) ++count;
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_GetlineMillionLines)->Unit(benchmark::kMillisecond);

const bool ListCompared = bench::Compare(
    {"BM_PersonsListMillionLines", "BM_GetlineMillionLines", bench::Goal::AtMostTimes, 30});

}  // namespace
