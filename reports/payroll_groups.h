#pragma once

#include "core/payroll.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pavenzo {

// What the envelopes of one department hold together.
struct PayrollGroup {
  std::string name;             // as the list writes it; empty for the lines without one
  std::int64_t totalCents = 0;  // the cash
  std::int64_t transferCents = 0;
  std::uint64_t persons = 0;
  PieceCounts pieces{};
};

// Adds up the envelopes by their department, the groups in the order they first appear; the
// memory grows with the number of departments, not with the list. A group's sums are parts of
// the list's, which the payout keeps within the arithmetic, so they cannot overflow.
class PayrollGroups {
 public:
  void Add(const Envelope& envelope);
  const std::vector<PayrollGroup>& Groups() const { return groups_; }

 private:
  std::vector<PayrollGroup> groups_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace pavenzo
