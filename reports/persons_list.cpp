#include "reports/persons_list.h"

#include "core/amount.h"
#include "platform/cp1252.h"
#include "platform/escape_controls.h"
#include "platform/utf8.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace pavenzo {
namespace {

constexpr std::size_t BufferSize = 1 << 16;
// A line of a persons list is a few dozen bytes; a longer one is no list, and refusing it keeps
// an unclosed quote from filling the memory.
constexpr std::size_t MaxLineBytes = 1 << 20;

bool IsBlankAt(std::string_view text, std::size_t pos, std::size_t& length) {
  if (text[pos] == ' ' || text[pos] == '\t') {
    length = 1;
    return true;
  }
  // The no-break space, which spreadsheets put between an amount and its currency.
  if (text.substr(pos, 2) == "\xC2\xA0") {
    length = 2;
    return true;
  }
  return false;
}

std::string_view Trim(std::string_view text) {
  std::size_t length = 0;
  while (!text.empty() && IsBlankAt(text, 0, length)) text.remove_prefix(length);
  while (!text.empty()) {
    if (text.back() == ' ' || text.back() == '\t') {
      text.remove_suffix(1);
    } else if (text.size() >= 2 && text.substr(text.size() - 2) == "\xC2\xA0") {
      text.remove_suffix(2);
    } else {
      break;
    }
  }
  return text;
}

bool IsUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
    } else if (NextCodePoint(text, pos) == InvalidCodePoint) {
      return false;
    }
  }
  return true;
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& ch : lower) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return lower;
}

// A value as a message quotes it.
std::string Quoted(std::string_view text) {
  return "„" + EscapedExcerpt(text) + "“";
}

// "Zeile 3: ", as the spreadsheet numbers the line.
std::string AtLine(std::uint64_t line) {
  return "Zeile " + std::to_string(line) + ": ";
}

// "Zeile 3, Betrag: ".
std::string Where(std::uint64_t line, std::string_view field) {
  return "Zeile " + std::to_string(line) + ", " + std::string(field) + ": ";
}

// A "." stands only between groups of three digits, as in 1.234,56: a list saved in English
// notation ("12.50") would otherwise be paid a hundred times over.
bool DotsAreThousands(std::string_view text) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return true;
  std::string_view whole = text.substr(0, text.find(','));
  if (text.find('.', whole.size()) != std::string_view::npos) return false;
  if (!whole.empty() && (whole.front() == '+' || whole.front() == '-')) whole.remove_prefix(1);
  std::size_t group = 0;
  bool first = true;
  for (char ch : whole) {
    if (ch == '.') {
      if (group == 0 || (first && group > 3) || (!first && group != 3)) return false;
      first = false;
      group = 0;
    } else if (ch >= '0' && ch <= '9') {
      ++group;
    } else {
      return false;
    }
  }
  return group == 3;
}

std::int64_t AmountOf(std::string_view text, std::uint64_t line) {
  std::string_view amount = Trim(text);
  if (amount.substr(0, 3) == "€") amount = Trim(amount.substr(3));
  if (amount.size() >= 3 && amount.substr(amount.size() - 3) == "€") {
    amount = Trim(amount.substr(0, amount.size() - 3));
  }
  if (amount.empty()) throw PersonsListError(Where(line, "Betrag") + "fehlt");
  const std::optional<std::int64_t> cents =
      DotsAreThousands(amount) ? ParseAmountCents(amount) : std::nullopt;
  if (!cents) {
    throw PersonsListError(Where(line, "Betrag") + Quoted(text) +
                           " ist kein gültiger Betrag (höchstens 9.999.999,99, "
                           "zwei Nachkommastellen, \".\" nur zwischen Tausendern)");
  }
  return *cents;
}

std::uint32_t CountOf(std::string_view text, std::uint64_t line) {
  if (Trim(text).empty()) return 1;
  const std::optional<std::int64_t> count = ParseCount(Trim(text));
  if (!count || *count < 1) {
    throw PersonsListError(Where(line, "Anzahl") + Quoted(text) +
                           " ist keine gültige Anzahl (1 bis 999999)");
  }
  return static_cast<std::uint32_t>(*count);
}

}  // namespace

PersonsListReader::PersonsListReader(std::istream& bytes) : bytes_(bytes), buffer_(BufferSize) {
  Fill();
  const std::string_view start(buffer_.data() + pos_, end_ - pos_);
  if (start.substr(0, 3) == "\xEF\xBB\xBF") pos_ += 3;
  // Spreadsheets also save "Unicode text", which is UTF-16: read as bytes, it would only give
  // puzzling messages about the first line.
  if (start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF") {
    throw PersonsListError(AtLine(1) +
                           "Die Liste ist in UTF-16 gespeichert; bitte als CSV "
                           "(UTF-8 oder Windows-1252) speichern");
  }
  DetectSeparator();
}

bool PersonsListReader::Fill() {
  if (atEnd_) return false;
  // Keeps what is left; the separator is found within one buffer's first line.
  const std::size_t left = end_ - pos_;
  std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(pos_),
            buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
  pos_ = 0;
  end_ = left;
  bytes_.read(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
  const auto got = static_cast<std::size_t>(bytes_.gcount());
  if (bytes_.bad()) throw PersonsListUnreadable("Die Liste kann nicht gelesen werden");
  end_ += got;
  if (got == 0) atEnd_ = true;
  return got > 0;
}

void PersonsListReader::DetectSeparator() {
  bool quoted = false;
  bool lineHasText = false;
  bool seen[3] = {false, false, false};
  for (std::size_t i = pos_; i < end_; ++i) {
    const char ch = buffer_[i];
    if (ch == '"') quoted = !quoted;
    if (quoted) continue;
    if (ch == '\n' || ch == '\r') {
      if (lineHasText) break;
      continue;
    }
    lineHasText = true;
    if (ch == ';') seen[0] = true;
    if (ch == '\t') seen[1] = true;
    if (ch == ',') seen[2] = true;
  }
  separator_ = seen[0] ? ';' : seen[1] ? '\t' : seen[2] ? ',' : ';';
}

bool PersonsListReader::ReadRecord() {
  record_.clear();
  fieldEnds_.clear();
  if (pos_ == end_ && !Fill()) return false;
  ++line_;
  enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted } state = State::FieldStart;
  for (;;) {
    if (pos_ == end_ && !Fill()) {
      if (state == State::Quoted) {
        throw PersonsListError(AtLine(line_) + "Anführungszeichen wird nicht geschlossen");
      }
      break;
    }
    const char ch = buffer_[pos_++];
    if (state == State::Quoted) {
      if (ch == '"') {
        state = State::QuoteInQuoted;
      } else {
        // The run up to the next quote at once.
        const std::size_t from = pos_ - 1;
        std::size_t to = pos_;
        while (to < end_ && buffer_[to] != '"') ++to;
        record_.append(buffer_.data() + from, to - from);
        pos_ = to;
      }
    } else if (ch == '"' && state == State::FieldStart) {
      state = State::Quoted;
    } else if (ch == '"' && state == State::QuoteInQuoted) {
      record_.push_back('"');
      state = State::Quoted;
    } else if (ch == separator_) {
      fieldEnds_.push_back(record_.size());
      state = State::FieldStart;
    } else if (ch == '\n') {
      break;
    } else if (ch == '\r') {
      if (pos_ == end_) Fill();
      if (pos_ < end_ && buffer_[pos_] == '\n') ++pos_;
      break;
    } else {
      // The run up to the end of the field at once; a quote inside it is a character.
      const std::size_t from = pos_ - 1;
      std::size_t to = pos_;
      while (to < end_ && buffer_[to] != separator_ && buffer_[to] != '\n' && buffer_[to] != '\r') {
        ++to;
      }
      record_.append(buffer_.data() + from, to - from);
      pos_ = to;
      state = State::Unquoted;
    }
    if (record_.size() + fieldEnds_.size() > MaxLineBytes) {
      throw PersonsListError(AtLine(line_) + "länger als 1 MiB");
    }
  }
  fieldEnds_.push_back(record_.size());

  if (!windows1252_ && !IsUtf8(record_)) windows1252_ = true;
  if (windows1252_) {
    // Decoded field by field, so the field ends stay right.
    std::string decoded;
    std::size_t start = 0;
    for (std::size_t& fieldEnd : fieldEnds_) {
      decoded += Cp1252ToUtf8(std::string_view(record_).substr(start, fieldEnd - start));
      start = fieldEnd;
      fieldEnd = decoded.size();
    }
    record_ = std::move(decoded);
  }
  return true;
}

std::string_view PersonsListReader::Field(std::size_t index) const {
  if (index >= fieldEnds_.size()) return {};
  const std::size_t start = index == 0 ? 0 : fieldEnds_[index - 1];
  return std::string_view(record_).substr(start, fieldEnds_[index] - start);
}

bool PersonsListReader::TakeHeader() {
  struct Known {
    std::string_view german;
    std::string_view english;
    Role role;
  };
  static constexpr Known Names[] = {{"name", "name", Role::Name},
                                    {"betrag", "amount", Role::Amount},
                                    {"anzahl", "count", Role::Count}};
  std::optional<std::size_t> columns[3];
  bool isHeader = false;
  for (std::size_t i = 0; i < fieldEnds_.size(); ++i) {
    const std::string cell = AsciiLower(Trim(Field(i)));
    for (const Known& known : Names) {
      if (cell != known.german && cell != known.english) continue;
      auto& column = columns[static_cast<int>(known.role)];
      if (column) {
        throw PersonsListError(AtLine(line_) + "Spalte " + Quoted(Trim(Field(i))) +
                               " steht doppelt");
      }
      column = i;
      isHeader = true;
    }
  }
  if (!isHeader) return false;
  for (const auto& [role, name] : {std::pair{Role::Name, "Name"}, {Role::Amount, "Betrag"}}) {
    if (!columns[static_cast<int>(role)]) {
      throw PersonsListError(AtLine(line_) + "in der Kopfzeile fehlt die Spalte " + name);
    }
  }
  nameColumn_ = *columns[static_cast<int>(Role::Name)];
  amountColumn_ = *columns[static_cast<int>(Role::Amount)];
  hasCountColumn_ = columns[static_cast<int>(Role::Count)].has_value();
  if (hasCountColumn_) countColumn_ = *columns[static_cast<int>(Role::Count)];
  return true;
}

bool PersonsListReader::Next(Payee& payee) {
  for (;;) {
    if (!ReadRecord()) return false;
    bool empty = true;
    for (std::size_t i = 0; i < fieldEnds_.size() && empty; ++i) empty = Trim(Field(i)).empty();
    if (empty) continue;
    if (!headerChecked_) {
      headerChecked_ = true;
      if (TakeHeader()) continue;
    }
    payee.line = line_;
    payee.name = std::string(Trim(Field(nameColumn_)));
    if (payee.name.empty()) throw PersonsListError(Where(line_, "Name") + "fehlt");
    payee.amountCents = AmountOf(Field(amountColumn_), line_);
    payee.count = hasCountColumn_ ? CountOf(Field(countColumn_), line_) : 1;
    return true;
  }
}

}  // namespace pavenzo
