#include "bench/ratio_main.h"
#include "core/sheet.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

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

// The least any calculation must do: read the 60 texts of the same sheet into whole cents and
// counts. Only the shapes that sheet holds ("1.234,56" and "123") are read, without any check.
std::int64_t CentsOf(std::string_view text) {
  std::int64_t cents = 0;
  int decimals = -1;
  for (char ch : text) {
    if (ch == ',') {
      decimals = 0;
    } else if (ch != '.') {
      cents = cents * 10 + (ch - '0');
      if (decimals >= 0) ++decimals;
    }
  }
  for (; decimals < 2; ++decimals) cents *= 10;
  return cents;
}

std::int64_t CountOf(std::string_view text) {
  std::int64_t count = 0;
  for (char ch : text) count = count * 10 + (ch - '0');
  return count;
}

void BM_ParseFullSheetOnly(benchmark::State& state) {
  PayoutSheet sheet;
  FillFullSheet(sheet);
  sheet.Calculate();
  for (auto _ : state) {
    std::int64_t cents = 0;
    std::int64_t counts = 0;
    for (int row = 0; row < PayoutSheet::RowCount; ++row) {
      cents += CentsOf(sheet.Amount(row));
      counts += CountOf(sheet.Count(row));
    }
    benchmark::DoNotOptimize(cents);
    benchmark::DoNotOptimize(counts);
  }
}
BENCHMARK(BM_ParseFullSheetOnly);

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

const bool compared =
    bench::Compare({"BM_CalculateFullSheet", "BM_ParseFullSheetOnly", bench::Goal::AtMostTimes, 6});

}  // namespace
