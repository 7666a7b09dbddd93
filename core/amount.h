#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pavenzo {

// The largest amount one row or one person may hold; its display form "9.999.999,99" fills the
// field.
inline constexpr std::int64_t MaxAmountCents = 999'999'999;
inline constexpr double MaxAmount = static_cast<double>(MaxAmountCents) / 100.0;

// The value of a valid amount text, or -1 for an invalid one. Every "." is dropped first, so it
// is never a decimal point. Callers accept only results of 0 or more.
double ParseAmount(std::string_view text);

// The same reading in whole cents: the cents of every text for which ParseAmount gives 0 or more
// (so "-0" is 0), nothing for the others.
std::optional<std::int64_t> ParseAmountCents(std::string_view text);

// The largest count a row may hold; it comes from a file or an unfiltered paste (Shift+Insert).
inline constexpr std::int64_t MaxCount = 999999;

// The largest count the count field's three digits show. Rows with equal amounts merge only
// while their persons fit, and the menu's paste takes no larger count.
inline constexpr std::int64_t MaxFieldCount = 999;

// A count text is a whole decimal number from 0 to MaxCount, blanks around it ignored.
std::optional<std::int64_t> ParseCount(std::string_view text);

}  // namespace pavenzo
