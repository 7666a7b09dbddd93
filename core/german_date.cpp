/*
 * Checks a date's fixed layout first and the calendar second, so the digit positions exist before
 * they are read.
 */
#include "core/german_date.h"

#include <cstddef>

namespace pavenzo {
namespace {

// The digits of text[from, from + count) as a number; -1 where one is no digit.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

bool IsGermanDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return false;
  const int day = Digits(text, 0, 2);
  const int month = Digits(text, 3, 2);
  const int year = Digits(text, 6, 4);
  // Digits gives -1 for a non-digit, which the lower bounds catch; the month's bounds also keep
  // the index into Days valid.
  if (day < 1 || month < 1 || month > 12 || year < 1) return false;
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // For 29.02.2028 the limit is 28 + 1.
  return day <= Days[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace pavenzo
