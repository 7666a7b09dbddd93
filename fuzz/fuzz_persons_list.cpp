#include "core/exact_breakdown.h"
#include "fuzz_check.h"
#include "platform/utf8.h"
#include "reports/payroll_format.h"
#include "reports/persons_list.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

bool IsUtf8(const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (pavenzo::NextCodePoint(text, pos) == pavenzo::InvalidCodePoint) return false;
  }
  return true;
}

}  // namespace

// A persons list of any bytes gives lines that can be paid, or a message; every line it gives
// holds a name (UTF-8 without a zero byte), an amount in range and a count, and its pieces pay the
// amount exactly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without the 1 cent coin, so that some amounts cannot be paid.
  static const pavenzo::ExactBreakdown breakdown(pavenzo::DenominationSet::All().Without(14));
  std::istringstream list(std::string(reinterpret_cast<const char*>(data), size));
  const auto writer =
      pavenzo::MakePayrollWriter(pavenzo::PayrollFormat::Json, breakdown.Set(), true);
  std::uint64_t lastLine = 0;
  try {
    pavenzo::PersonsListReader reader(list);
    pavenzo::Payee payee;
    while (reader.Next(payee)) {
      FUZZ_CHECK(payee.line > lastLine);
      lastLine = payee.line;
      FUZZ_CHECK(!payee.name.empty());
      FUZZ_CHECK(payee.name.find('\0') == std::string::npos);
      FUZZ_CHECK(IsUtf8(payee.name));
      FUZZ_CHECK(payee.amountCents >= 0 && payee.amountCents <= pavenzo::MaxPersonCents);
      FUZZ_CHECK(payee.count >= 1 && payee.count <= 999999);
      const auto pieces = breakdown.Of(payee.amountCents);
      if (!pieces) continue;
      std::int64_t paid = 0;
      for (int i = 0; i < pavenzo::DenominationCount; ++i) {
        paid += static_cast<std::int64_t>((*pieces)[i]) * pavenzo::DenominationCents[i];
      }
      FUZZ_CHECK(paid == payee.amountCents);
      writer->AddEnvelope({payee, *pieces});
    }
  } catch (const pavenzo::PersonsListError& error) {
    FUZZ_CHECK(std::string(error.what()).rfind("Zeile ", 0) == 0);
  }
  FUZZ_CHECK(!writer->Finish({}, nullptr).empty());
  return 0;
}
