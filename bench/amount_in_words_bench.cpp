/*
 * Times the spelling of money amounts in words and holds it against ICU's spellout. The three
 * benchmarks take their values from one fixed pseudo-random sequence, prepare them before the
 * timed loop and walk through them in turn, so their figures cover the same amounts. The constants
 * at the end register the pairs to be compared after the run.
 */
#include "core/amount_in_words.h"

#include "bench/ratio_main.h"
#include "core/german_number.h"

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Totals spread over every group size, from cents to hundreds of milliards.
std::vector<std::int64_t> SampleCents() {
  std::vector<std::int64_t> cents;
  // The seed is fixed, so each call returns the same 1024 values. It must not be zero, since
  // xorshift would then stay at zero.
  std::uint64_t state = 88172645463325252u;
  for (int i = 0; i < 1024; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    std::int64_t scale = 1;
    for (int digits = i % 14; digits > 0; --digits) scale *= 10;
    // For i = 16 scale is 100 and the value lies below 1000 cents; the widest, i % 14 = 13, stays
    // below 10^14 cents.
    cents.push_back(static_cast<std::int64_t>(state % static_cast<std::uint64_t>(scale * 10)));
  }
  return cents;
}

void BM_AmountInWords(benchmark::State& state) {
  std::vector<std::string> texts;
  for (std::int64_t cents : SampleCents()) texts.push_back(pavenzo::FormatMoneyCents(cents));
  std::size_t i = 0;
  for (auto _ : state) {
    std::string words = pavenzo::AmountInWords(texts[i++ % texts.size()], 3, true);
    benchmark::DoNotOptimize(words);
  }
}
BENCHMARK(BM_AmountInWords);

// The reports speak the sum from its cents.
void BM_AmountInWordsFromCents(benchmark::State& state) {
  const std::vector<std::int64_t> cents = SampleCents();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string words = pavenzo::AmountInWords(cents[i++ % cents.size()], 3, true);
    benchmark::DoNotOptimize(words);
  }
}
BENCHMARK(BM_AmountInWordsFromCents);

// ICU's German spellout on the same values, giving UTF-8 just like ours.
void BM_IcuSpellout(benchmark::State& state) {
  std::vector<double> values;
  for (std::int64_t cents : SampleCents()) values.push_back(static_cast<double>(cents) / 100.0);
  UErrorCode status = U_ZERO_ERROR;
  auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT,
                                                             icu::Locale::getGerman(), status);
  // A skipped benchmark records no time, so neither pair gets a ratio.
  if (U_FAILURE(status)) {
    state.SkipWithError("ICU has no German spellout");
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    // ICU appends to its target, hence a fresh string per iteration.
    icu::UnicodeString spelled;
    format->format(values[i++ % values.size()], spelled);
    std::string words;
    spelled.toUTF8String(words);
    benchmark::DoNotOptimize(words);
  }
}
BENCHMARK(BM_IcuSpellout);

const bool comparedCents = pavenzo::bench::Compare(
    {"BM_AmountInWordsFromCents", "BM_IcuSpellout", pavenzo::bench::Goal::AtLeastFaster, 10});
const bool compared = pavenzo::bench::Compare(
    {"BM_AmountInWords", "BM_IcuSpellout", pavenzo::bench::Goal::AtLeastFaster, 10});

}  // namespace
