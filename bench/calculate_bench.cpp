#include "core/sheet.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace pavenzo;

// Thirty distinct amounts, so nothing merges and every row is broken down.
void FillFullSheet(PayoutSheet& sheet) {
  sheet.SetRowLevel(PayoutSheet::MaxRowLevel);
  for (int row = 0; row < PayoutSheet::RowCount; ++row) {
    sheet.SetText(AmountField(row),
                  std::to_string(1000 + row * 3779) + "," + std::to_string(10 + row * 3));
    sheet.SetText(CountField(row), std::to_string(1 + row * 31));
  }
}

// Each run starts from the display texts of the run before, which is what a repeated Enter does.
void BM_CalculateFullSheet(benchmark::State& state) {
  PayoutSheet sheet;
  FillFullSheet(sheet);
  for (auto _ : state) {
    Outcome outcome = sheet.Calculate();
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(sheet.ResultLines().data());
  }
}
BENCHMARK(BM_CalculateFullSheet);

// The same sheet typed afresh before every calculation: the path from raw texts to the result.
void BM_TypeAndCalculateFullSheet(benchmark::State& state) {
  for (auto _ : state) {
    PayoutSheet sheet;
    FillFullSheet(sheet);
    Outcome outcome = sheet.Calculate();
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(BM_TypeAndCalculateFullSheet);

}  // namespace
