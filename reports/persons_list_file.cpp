#include "reports/persons_list_file.h"

#include "platform/file_part.h"
#include "platform/processors.h"
#include "reports/persons_list.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace pavenzo {
namespace {

// Below this a part costs more to start than it saves; at least the first block of the list,
// whose first line decides the separator.
constexpr std::uint64_t MinPartBytes = 1 << 20;
// Each part holds a block and a tally; eight keep the memory small on any machine.
constexpr unsigned MaxParts = 8;

// Where the next line after `from` begins: just after the next LF, or `size` when none follows.
std::uint64_t NextLineStart(int descriptor, std::uint64_t from, std::uint64_t size) {
  FilePart bytes(descriptor, from, size - from);
  char block[4096];
  std::uint64_t at = from;
  for (;;) {
    bytes.read(block, sizeof block);
    const auto got = static_cast<std::size_t>(bytes.gcount());
    if (got == 0) return size;
    if (const void* lf = std::memchr(block, '\n', got)) {
      return at + static_cast<std::uint64_t>(static_cast<const char*>(lf) - block) + 1;
    }
    at += got;
  }
}

// The places where the parts begin, the first at 0; fewer than `count` where lines are long.
std::vector<std::uint64_t> PartStarts(int descriptor, std::uint64_t size, unsigned count) {
  std::vector<std::uint64_t> starts = {0};
  for (unsigned i = 1; i < count; ++i) {
    const std::uint64_t wanted = std::max(size / count * i, starts.back());
    const std::uint64_t start = NextLineStart(descriptor, wanted, size);
    if (start >= size) break;
    if (start > starts.back()) starts.push_back(start);
  }
  return starts;
}

struct Part {
  PayrollTotals totals;
  UnpayableLines unpayable;
  std::uint64_t lines = 0;
  std::exception_ptr failed;
};

void PayPart(PersonsListReader& reader, const ExactBreakdown& breakdown, const PayoutRules& rules,
             Part& part) {
  try {
    part.totals = PayPersonsList(reader, breakdown, rules, {}, part.unpayable);
    part.lines = reader.Lines();
  } catch (...) {
    part.failed = std::current_exception();
  }
}

template <typename T>
bool AddChecked(T& sum, T value) {
  if (value > std::numeric_limits<T>::max() - sum) return false;
  sum += value;
  return true;
}

// The parts' totals and unpayable lines, numbered as in the whole list; nothing when a sum
// overflows, which the one pass reports at its line.
std::optional<PayrollTotals> Added(const std::vector<Part>& parts, UnpayableLines& unpayable) {
  PayrollTotals totals;
  UnpayableLines lines;
  std::uint64_t linesBefore = 0;
  for (const Part& part : parts) {
    if (!AddChecked(totals.totalCents, part.totals.totalCents) ||
        !AddChecked(totals.transferCents, part.totals.transferCents) ||
        !AddChecked(totals.persons, part.totals.persons)) {
      return std::nullopt;
    }
    for (int i = 0; i < DenominationCount; ++i) {
      if (!AddChecked(totals.pieces[i], part.totals.pieces[i])) return std::nullopt;
    }
    lines.count += part.unpayable.count;
    for (Payee payee : part.unpayable.first) {
      if (lines.first.size() == UnpayableLines::Listed) break;
      payee.line += linesBefore;
      lines.first.push_back(std::move(payee));
    }
    linesBefore += part.lines;
  }
  unpayable = std::move(lines);
  return totals;
}

std::optional<PayrollTotals> PayInParts(int descriptor, std::uint64_t size, unsigned count,
                                        const ExactBreakdown& breakdown, const PayoutRules& rules,
                                        UnpayableLines& unpayable) {
  const std::vector<std::uint64_t> starts = PartStarts(descriptor, size, count);
  if (starts.size() < 2) return std::nullopt;
  std::vector<Part> parts(starts.size());
  // The first part is read up to its first line here: the others need its layout.
  FilePart firstBytes(descriptor, 0, starts[1]);
  std::optional<PersonsListReader> first;
  try {
    first.emplace(firstBytes);
    if (!first->ReadStart()) return std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
  first->ReadAsPart();
  const PersonsListLayout layout = first->Layout();
  std::vector<std::thread> threads;
  try {
    for (std::size_t i = 1; i < starts.size(); ++i) {
      threads.emplace_back([&, i] {
        const std::uint64_t length =
            i + 1 < starts.size() ? starts[i + 1] - starts[i] : FilePart::ToTheEnd;
        try {
          FilePart bytes(descriptor, starts[i], length);
          PersonsListReader reader(bytes, layout);
          PayPart(reader, breakdown, rules, parts[i]);
        } catch (...) {
          parts[i].failed = std::current_exception();
        }
      });
    }
  } catch (...) {
    // No thread to be had: the parts begun are waited for, then the one pass reads it all.
    parts[0].failed = std::current_exception();
  }
  if (!parts[0].failed) PayPart(*first, breakdown, rules, parts[0]);
  for (std::thread& thread : threads) thread.join();
  for (const Part& part : parts) {
    if (part.failed) return std::nullopt;
  }
  return Added(parts, unpayable);
}

}  // namespace

PayrollTotals PayPersonsListFile(std::istream& list, const SystemInput& file,
                                 const ExactBreakdown& breakdown, const PayoutRules& rules,
                                 const EnvelopeSink& paid, UnpayableLines& unpayable) {
  return PayPersonsListFile(list, file, breakdown, rules, paid, unpayable,
                            std::min(UsableProcessors(), MaxParts));
}

PayrollTotals PayPersonsListFile(std::istream& list, const SystemInput& file,
                                 const ExactBreakdown& breakdown, const PayoutRules& rules,
                                 const EnvelopeSink& paid, UnpayableLines& unpayable,
                                 unsigned parts) {
  const std::int64_t size = RegularFileSize(file.Descriptor());
  const std::uint64_t bigEnough = size > 0 ? static_cast<std::uint64_t>(size) / MinPartBytes : 0;
  const auto count = static_cast<unsigned>(std::min<std::uint64_t>(parts, bigEnough));
  if (paid || count < 2) return PayPersonsList(list, breakdown, rules, paid, unpayable);
  if (std::optional<PayrollTotals> totals =
          PayInParts(file.Descriptor(), static_cast<std::uint64_t>(size), count, breakdown, rules,
                     unpayable)) {
    return *totals;
  }
  // Read at its place, as the parts were, since the file's own position may have moved.
  FilePart whole(file.Descriptor(), 0);
  return PayPersonsList(whole, breakdown, rules, paid, unpayable);
}

}  // namespace pavenzo
