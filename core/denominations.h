#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pavenzo {

inline constexpr int DenominationCount = 15;

// The euro's notes and coins in cents, largest first; an index into this table names a
// denomination everywhere in the payroll code.
inline constexpr std::array<std::int64_t, DenominationCount> DenominationCents = {
    50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1};

// Pieces of each denomination, by index.
using PieceCounts = std::array<std::uint64_t, DenominationCount>;

// The notes and coins a payout may use: any subset of the fifteen.
class DenominationSet {
 public:
  static DenominationSet All() { return DenominationSet((1u << DenominationCount) - 1); }
  static DenominationSet None() { return DenominationSet(0); }
  // Bit i stands for DenominationCents[i].
  static DenominationSet FromBits(std::uint32_t bits) {
    return DenominationSet(bits & All().bits_);
  }

  bool Contains(int index) const { return (bits_ >> index) & 1u; }
  DenominationSet Without(int index) const { return DenominationSet(bits_ & ~(1u << index)); }
  std::uint32_t Bits() const { return bits_; }
  bool IsEmpty() const { return bits_ == 0; }

  friend bool operator==(DenominationSet, DenominationSet) = default;

 private:
  explicit DenominationSet(std::uint32_t bits) : bits_(bits) {}
  std::uint32_t bits_;
};

// A denomination written as the result list and the amounts write it: "500", "2", "0,50",
// "0,01" (also "0,5" or "2,00"). Unknown values give nothing.
std::optional<int> DenominationOfText(std::string_view text);

// The result list's value and unit: "500" and "EURO", "50" and "CENT".
std::string DenominationValueText(int index);
std::string DenominationUnit(int index);
// The value in euros as an amount is written: "500", "0,50".
std::string DenominationEuroText(int index);
// The same with the euro sign after one no-break space, as documents write it: "0,50 €".
std::string DenominationEuroSign(int index);
bool IsNote(int index);

// The denominations a set leaves out, as a short hint: "ohne 500 €", "ohne 500 €, 0,02 € und
// 0,01 €"; empty when the set holds all fifteen.
std::string WithoutText(DenominationSet set);

}  // namespace pavenzo
