#include "core/amount_in_words.h"

#include "core/german_number.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace pavenzo {
namespace {

// The largest amount the words reach, in cents and as a value: 999.999.999.999,99.
constexpr std::uint64_t LargestCents = 99'999'999'999'999;
constexpr double LargestAmount = static_cast<double>(LargestCents) / 100.0;

// The words of a whole amount go into one fixed buffer and become a string once at the end; the
// longest amount needs about 200 bytes. The public building blocks append to a std::string.
class WordBuffer {
 public:
  WordBuffer& operator+=(std::string_view text) {
    if (text.size() > sizeof data_ - size_) return *this;
    // Most pieces are a few bytes long, where a plain loop beats a call to memcpy.
    if (text.size() <= 8) {
      for (char ch : text) data_[size_++] = ch;
    } else {
      std::memcpy(data_ + size_, text.data(), text.size());
      size_ += text.size();
    }
    return *this;
  }
  // A piece from a table whose text is followed by at least Slack readable bytes: one copy of
  // fixed length, of which only the piece's length counts.
  static constexpr std::size_t Slack = 48;
  void AppendPadded(std::string_view text) {
    if (text.size() > Slack || size_ + Slack > sizeof data_) {
      *this += text;
      return;
    }
    std::memcpy(data_ + size_, text.data(), Slack);
    size_ += text.size();
  }
  std::size_t size() const { return size_; }
  char& operator[](std::size_t at) { return data_[at]; }
  void erase(std::size_t from) { size_ = from; }
  std::string str() const { return std::string(data_, size_); }

 private:
  char data_[512];
  std::size_t size_ = 0;
};

std::string_view DigitName(char ch) {
  static constexpr std::array<std::string_view, 9> Words = {
      "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
  if (ch < '1' || ch > '9') return {};
  return Words[static_cast<std::size_t>(ch - '1')];
}

// The tens whose word is not simply the digit's word with "zig".
std::string_view IrregularTens(char tens) {
  switch (tens) {
    case '2':
      return "zwanzig";
    case '3':
      return "dreißig";
    case '6':
      return "sechzig";
    case '7':
      return "siebzig";
    default:
      return {};
  }
}

template <typename Out>
void AppendTwoDigits(Out& out, char tens, char units, std::string_view prefix,
                     std::string_view suffix) {
  // Only a lone one takes the suffix: "eins", "eine".
  if (units != '1') suffix = {};
  if (tens == '0') {
    if (units == '0') return;
    out += prefix;
    out += DigitName(units);
    out += suffix;
    return;
  }
  if (tens == '1') {
    switch (units) {
      case '0':
        out += "zehn";
        return;
      case '1':
        out += "elf";
        return;
      case '2':
        out += "zwölf";
        return;
      case '6':
        out += "sechzehn";
        return;
      case '7':
        out += "siebzehn";
        return;
      default:
        out += DigitName(units);
        out += "zehn";
        return;
    }
  }
  if (units != '0') {
    out += DigitName(units);
    out += "und";
  }
  if (const std::string_view irregular = IrregularTens(tens); !irregular.empty()) {
    out += irregular;
  } else {
    out += DigitName(tens);
    out += "zig";
  }
}

template <typename Out>
void AppendThreeDigits(Out& out, std::string_view digits, std::string_view prefix,
                       std::string_view suffix) {
  std::string_view hundreds = DigitName(digits[0]);
  if (!hundreds.empty()) {
    out += hundreds;
    out += "hundert";
  }
  AppendTwoDigits(out, digits[1], digits[2], prefix, suffix);
}

template <typename Out>
void AppendGroup(Out& out, std::string_view digits, std::string_view prefix,
                 std::string_view suffix, std::string_view singular, std::string_view plural,
                 std::string_view scale) {
  if (digits == "000") return;
  AppendThreeDigits(out, digits, prefix, suffix);
  out += scale;
  out += digits.substr(1) == "01" ? singular : plural;
}

void Capitalize(WordBuffer& words, std::size_t at) {
  if (at < words.size() && words[at] >= 'a' && words[at] <= 'z') {
    words[at] = static_cast<char>(words[at] - 'a' + 'A');
  }
}

std::string_view Trimmed(std::string_view text) {
  auto isBlankOrControl = [](char ch) { return static_cast<unsigned char>(ch) <= 32; };
  while (!text.empty() && isBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<double> ReadWithoutDots(std::string_view text) {
  if (text.find('.') == std::string_view::npos) return ReadGermanNumber(text);
  char shortText[64];
  std::string longText;
  char* out = shortText;
  if (text.size() > sizeof shortText) {
    longText.resize(text.size());
    out = longText.data();
  }
  const char* begin = out;
  for (char ch : text) {
    if (ch != '.') *out++ = ch;
  }
  return ReadGermanNumber(std::string_view(begin, static_cast<std::size_t>(out - begin)));
}

// The words of all thousand three-digit groups of one place of the whole number, with the
// place's scale word and ending ("zweimillionen", "einemillion"), built once by the same rules as
// GroupWords, so that an amount costs one lookup and one copy per group.
// How one place of the whole number is spoken: the joining word and ending of its units, and its
// scale word with the endings for one and for more.
struct GroupShape {
  std::string_view prefix;
  std::string_view suffix;
  std::string_view singular;
  std::string_view plural;
  std::string_view scale;
};

constexpr GroupShape Milliards{"", "e", "e", "en", "milliard"};
constexpr GroupShape Millions{"", "e", "", "en", "million"};
constexpr GroupShape Thousands{"", "", "", "", "tausend"};
constexpr GroupShape Units{"", "", "", "", ""};
constexpr GroupShape CountedUnits{"", "s", "", "", ""};
constexpr GroupShape JoinedUnits{"und", "", "", "", ""};
constexpr GroupShape JoinedCountedUnits{"und", "s", "", "", ""};

template <typename Out>
void AppendGroupOf(Out& out, std::int64_t group, const GroupShape& shape) {
  const char digits[3] = {static_cast<char>('0' + group / 100),
                          static_cast<char>('0' + group / 10 % 10),
                          static_cast<char>('0' + group % 10)};
  AppendGroup(out, std::string_view(digits, 3), shape.prefix, shape.suffix, shape.singular,
              shape.plural, shape.scale);
}

class GroupTable {
 public:
  explicit GroupTable(const GroupShape& shape) {
    for (int group = 0; group < GroupCount; ++group) {
      start_[group] = static_cast<std::uint32_t>(words_.size());
      AppendGroupOf(words_, group, shape);
    }
    start_[GroupCount] = static_cast<std::uint32_t>(words_.size());
    words_.append(WordBuffer::Slack, '\0');
  }

  std::string_view operator[](std::int64_t group) const {
    return std::string_view(words_.data() + start_[group], start_[group + 1] - start_[group]);
  }

 private:
  static constexpr int GroupCount = 1000;
  std::string words_;
  std::array<std::uint32_t, GroupCount + 1> start_{};
};

// The places of the whole number; the units depend on the style and on the value.
struct GroupTables {
  GroupTable milliards{Milliards};
  GroupTable millions{Millions};
  GroupTable thousands{Thousands};
  GroupTable units{Units};
  GroupTable countedUnits{CountedUnits};
  GroupTable joinedUnits{JoinedUnits};
  GroupTable joinedCountedUnits{JoinedCountedUnits};
};

// A report speaks one amount, and building the tables costs about as much as speaking a few
// thousand amounts without them: a command that starts, speaks its sum and ends would spend most
// of its time there. So the first amounts are spoken group by group, and the tables are built
// once the program has spoken enough amounts for them to pay off.
constexpr int AmountsBeforeTables = 64;
std::atomic<int> amountsWithoutTables{0};

const GroupTables* TablesWhereTheyPay() {
  if (amountsWithoutTables.load(std::memory_order_relaxed) < AmountsBeforeTables) {
    amountsWithoutTables.fetch_add(1, std::memory_order_relaxed);
    return nullptr;
  }
  static const GroupTables tables;
  return &tables;
}

void AppendPlace(WordBuffer& words, std::int64_t group, const GroupTable* table,
                 const GroupShape& shape) {
  if (table != nullptr) {
    words.AppendPadded((*table)[group]);
  } else {
    AppendGroupOf(words, group, shape);
  }
}

// The amount in whole cents as money shows it: rounded to 15 significant digits, then half a
// cent up. Away from half a cent neither the product's own rounding nor the 15 digits can move
// it across, and integer arithmetic gives the same cents faster.
std::int64_t ShownCents(double value) {
  const double scaled = value * 100.0;
  const double below = std::floor(scaled);
  const double rest = scaled - below;
  if (std::fabs(rest - 0.5) > 1e-6 + scaled * 1e-14) {
    return static_cast<std::int64_t>(below) + (rest > 0.5 ? 1 : 0);
  }
  std::int64_t cents = 0;
  for (const char ch : FormatMoney(value)) {
    if (ch >= '0' && ch <= '9') cents = cents * 10 + (ch - '0');
  }
  return cents;
}

}  // namespace

std::string DigitWord(char ch) {
  return std::string(DigitName(ch));
}

std::string TwoDigitWords(std::string_view digits, std::string_view prefix,
                          std::string_view suffix) {
  std::string words;
  if (digits.size() == 2) AppendTwoDigits(words, digits[0], digits[1], prefix, suffix);
  return words;
}

std::string ThreeDigitWords(std::string_view digits, std::string_view prefix,
                            std::string_view suffix) {
  std::string words;
  if (digits.size() == 3) AppendThreeDigits(words, digits, prefix, suffix);
  return words;
}

std::string GroupWords(std::string_view digits, std::string_view prefix, std::string_view suffix,
                       std::string_view singular, std::string_view plural, std::string_view scale) {
  std::string words;
  if (digits.size() == 3) AppendGroup(words, digits, prefix, suffix, singular, plural, scale);
  return words;
}

namespace {

// What the words are made from: the sign, the whole number and the cents that are spoken, and
// the two comparisons the wording makes on the value itself.
struct SpokenAmount {
  bool negative = false;
  std::int64_t whole = 0;
  int cents = 0;
  // Above 99 the units take "und"; below one euro the reports speak only the cents.
  bool above99 = false;
  bool atLeastOne = false;
};

SpokenAmount FromCents(bool negative, std::uint64_t cents) {
  SpokenAmount amount;
  amount.negative = negative && cents != 0;
  amount.whole = static_cast<std::int64_t>(cents / 100);
  amount.cents = static_cast<int>(cents % 100);
  amount.above99 = cents > 9900;
  amount.atLeastOne = cents >= 100;
  return amount;
}

// The common shapes of a sum's text ("1.234,56", "-7", "0,5"), up to twelve whole digits, are
// exact in cents, so every style speaks them as the general reading would.
std::optional<SpokenAmount> QuickAmount(std::string_view text) {
  const std::optional<PlainCents> read = ReadPlainCents(text, 12);
  if (!read) return std::nullopt;
  return FromCents(read->negative, read->cents);
}

// The general reading: any number ReadGermanNumber takes, the cents rounded as money shows them
// (style 0 speaks the whole number only). Nothing for a text that is no number; `tooLarge` for
// one beyond the largest amount.
std::optional<SpokenAmount> ReadAmount(std::string_view text, int style, bool& tooLarge) {
  std::optional<double> read = ReadWithoutDots(text);
  if (!read) return std::nullopt;
  SpokenAmount amount;
  amount.negative = *read < 0;
  const double value = std::fabs(*read);
  if (!(value <= LargestAmount)) {
    tooLarge = true;
    return std::nullopt;
  }
  amount.above99 = value > 99;
  amount.atLeastOne = value >= 1;
  // The cents are those the sum would show, so a text with more decimals ("1,999") carries into
  // the euros instead of losing them; without cents only the whole number counts.
  amount.whole = static_cast<std::int64_t>(value);
  if (style != 0) {
    const std::int64_t shown = ShownCents(value);
    amount.whole = shown / 100;
    amount.cents = static_cast<int>(shown % 100);
  }
  return amount;
}

// The euros, from the milliards down to the units; the units' shape depends on the style and on
// whether more than 99 stands before them ("einhundertein Euro" but "ein Euro").
void AppendWhole(WordBuffer& words, const SpokenAmount& amount, bool currencyStyle) {
  const std::int64_t whole = amount.whole;
  if (whole == 0) words += "null";
  const GroupShape& units = amount.above99 ? (currencyStyle ? JoinedUnits : JoinedCountedUnits)
                                           : (currencyStyle ? Units : CountedUnits);
  const GroupTables* tables = TablesWhereTheyPay();
  const GroupTable* unitsTable = nullptr;
  if (tables != nullptr) {
    unitsTable = amount.above99
                     ? (currencyStyle ? &tables->joinedUnits : &tables->joinedCountedUnits)
                     : (currencyStyle ? &tables->units : &tables->countedUnits);
  }
  AppendPlace(words, whole / 1000000000, tables ? &tables->milliards : nullptr, Milliards);
  AppendPlace(words, whole / 1000000 % 1000, tables ? &tables->millions : nullptr, Millions);
  AppendPlace(words, whole / 1000 % 1000, tables ? &tables->thousands : nullptr, Thousands);
  AppendPlace(words, whole % 1000, unitsTable, units);
}

// The cents after the euros in the styles that speak them; `first` is where the number's words
// begin, since below one euro style 3 speaks the cents alone.
void AppendCents(WordBuffer& words, const SpokenAmount& amount, int style, bool capital,
                 std::size_t first) {
  const std::string_view currency = style == 2 || style == 3 ? " Euro " : "";
  const int centsShown = amount.cents;
  if (centsShown == 0) {
    words += currency;
    return;
  }
  std::array<char, 2> cents = {static_cast<char>('0' + centsShown / 10),
                               static_cast<char>('0' + centsShown % 10)};
  std::string_view centSuffix;
  if (style == 1) {
    words += " Komma ";
    centSuffix = "s";
    if (cents[0] == '0') words += "null";
    if (cents[1] == '0') cents = {'0', cents[0]};
  } else if (style == 2) {
    words += currency;
    centSuffix = "s";
  } else {
    words += currency;
    // Below one euro only the cents are spoken.
    if (amount.atLeastOne) {
      words += "und ";
    } else {
      words.erase(first);
    }
  }
  const std::size_t centStart = words.size();
  AppendTwoDigits(words, cents[0], cents[1], "", centSuffix);
  if (capital) Capitalize(words, centStart);
  if (style == 3) words += " Cent";
}

std::string Speak(const SpokenAmount& amount, int style, bool capital) {
  WordBuffer words;
  if (amount.negative) words += "Minus ";
  const std::size_t first = words.size();
  AppendWhole(words, amount, style == 2 || style == 3);
  if (style != 0) AppendCents(words, amount, style, capital, first);
  // The sign stands before the capital letter.
  if (capital) Capitalize(words, first);
  return words.str();
}

}  // namespace

std::string AmountInWords(std::string_view text, int style, bool capital) {
  if (style < 0 || style > 3) return "";
  text = Trimmed(text);
  std::optional<SpokenAmount> amount = QuickAmount(text);
  if (!amount) {
    bool tooLarge = false;
    amount = ReadAmount(text, style, tooLarge);
    if (tooLarge) return "Zahl zu groß";
    if (!amount) return "";
  }
  return Speak(*amount, style, capital);
}

std::string AmountInWords(std::int64_t cents, int style, bool capital) {
  if (style < 0 || style > 3) return "";
  const std::uint64_t magnitude =
      cents < 0 ? static_cast<std::uint64_t>(-(cents + 1)) + 1 : static_cast<std::uint64_t>(cents);
  if (magnitude > LargestCents) return "Zahl zu groß";
  return Speak(FromCents(cents < 0, magnitude), style, capital);
}

}  // namespace pavenzo
