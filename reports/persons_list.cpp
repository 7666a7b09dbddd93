#include "reports/persons_list.h"

#include "core/amount.h"
#include "platform/cp1252.h"
#include "platform/escape_controls.h"
#include "platform/utf8.h"
#include "reports/persons_list_amount.h"
#include "reports/workbook_cells.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pavenzo {
namespace {

constexpr std::size_t BlockSize = 1 << 18;
// A later part of a list is read in smaller blocks: up to eight of them are read at once, and
// the memory stays small.
constexpr std::size_t PartBlockSize = 1 << 15;
// Room after the bytes read: for the line end that stops every quick scan, and for the scan's
// last 64 bytes, which may reach beyond it.
constexpr std::size_t ScanSlack = 64;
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

std::string_view TrimBlanks(std::string_view text) {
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

bool MayBeBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\xC2' || ch == '\xA0';
}

// Most fields have nothing to take off, which two looks tell.
inline std::string_view Trim(std::string_view text) {
  if (text.empty() || (!MayBeBlank(text.front()) && !MayBeBlank(text.back()))) return text;
  return TrimBlanks(text);
}

bool IsAscii(std::string_view text) {
  unsigned char any = 0;
  for (char ch : text) any |= static_cast<unsigned char>(ch);
  return any < 0x80;
}

// How many bytes from the start are whole UTF-8 characters: up to the first byte that is not
// UTF-8, or that begins a character the text cuts off.
std::size_t Utf8Prefix(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Eight bytes at a time while they are ASCII, which a list mostly is.
    while (pos + 8 <= text.size()) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + pos, sizeof word);
      if ((word & 0x8080808080808080u) != 0) break;
      pos += 8;
    }
    if (pos == text.size()) break;
    const std::size_t start = pos;
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
    } else if (NextCodePoint(text, pos) == InvalidCodePoint) {
      return start;
    }
  }
  return pos;
}

// Where the first byte that is not UTF-8 stands, or npos.
std::size_t FirstNonUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
    } else if (NextCodePoint(text, pos) == InvalidCodePoint) {
      return start;
    }
  }
  return std::string_view::npos;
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

// The count of a line, 1 where none is written, 0 for text that is no count.
std::uint32_t CountOf(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return 1;
  // Up to six digits, the usual count, read here; anything else as counts are read everywhere.
  if (trimmed.size() <= 6) {
    std::uint32_t digits = 0;
    bool allDigits = true;
    for (char ch : trimmed) {
      allDigits = allDigits && ch >= '0' && ch <= '9';
      digits = digits * 10 + static_cast<std::uint32_t>(ch - '0');
    }
    if (allDigits && digits >= 1) return digits;
  }
  const std::optional<std::int64_t> count = ParseCount(trimmed);
  return count && *count >= 1 ? static_cast<std::uint32_t>(*count) : 0;
}

int SheetRowsIndex() {
  static const int index = std::ios_base::xalloc();
  return index;
}

// Saved as "Unicode text", a list is UTF-16: read as bytes, it would only give puzzling
// messages about the first line. Without a byte order mark its first characters, which are
// ASCII, still show as a zero byte beside each. Two such characters are asked for where the file
// has them, so that a zero byte in the first name is named as that, not taken for UTF-16.
bool LooksLikeUtf16(std::string_view start) {
  if (start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF") return true;
  if (start.size() < 2) return false;
  const bool bigEndian = start[0] == '\0';
  const std::size_t pairs = std::min<std::size_t>(start.size() / 2, 2);
  for (std::size_t i = 0; i < pairs; ++i) {
    const bool highZero = start[2 * i] == '\0';
    const bool lowZero = start[2 * i + 1] == '\0';
    if (highZero == lowZero || highZero != bigEndian) return false;
  }
  return true;
}

// Where the line after the line break at `i` ("\n", "\r" or "\r\n") starts; nothing while a "\r"
// is the last byte so far and the next may be its "\n".
std::optional<std::size_t> NextLineStart(const char* data, std::size_t i, std::size_t size,
                                         bool final) {
  if (data[i] == '\n') return i + 1;
  if (i + 1 == size && !final) return std::nullopt;
  return i + 1 < size && data[i + 1] == '\n' ? i + 2 : i + 1;
}

}  // namespace

void MarkAsSheetRows(std::ios_base& stream) {
  stream.iword(SheetRowsIndex()) = 1;
}

PersonsListReader::PersonsListReader(std::istream& bytes)
    : bytes_(bytes),
      sheetRows_(bytes.iword(SheetRowsIndex()) != 0),
      buffer_(BlockSize + ScanSlack),
      block_(BlockSize) {
  ReadMore();
  const std::string_view start(buffer_.data() + pos_, end_ - pos_);
  if (start.substr(0, 3) == "\xEF\xBB\xBF") {
    pos_ += 3;
    utf8Only_ = true;
  } else if (LooksLikeUtf16(start)) {
    throw PersonsListError(AtLine(1) +
                           "Die Liste ist in UTF-16 gespeichert; bitte als CSV "
                           "(UTF-8 oder Windows-1252) speichern");
  }
  DetectSeparator();
  ClassifyBytes();
}

PersonsListReader::PersonsListReader(std::istream& bytes, const PersonsListLayout& layout)
    : bytes_(bytes),
      buffer_(PartBlockSize + ScanSlack),
      block_(PartBlockSize),
      separator_(layout.separator),
      utf8Only_(layout.utf8Only),
      headerChecked_(true),
      asPart_(true),
      nameColumn_(layout.nameColumn),
      amountColumn_(layout.amountColumn),
      countColumn_(layout.countColumn),
      hasCountColumn_(layout.hasCountColumn),
      numberColumn_(layout.numberColumn),
      departmentColumn_(layout.departmentColumn) {
  ReadMore();
  ClassifyBytes();
}

PersonsListLayout PersonsListReader::Layout() const {
  return {separator_,   utf8Only_,       nameColumn_,   amountColumn_,
          countColumn_, hasCountColumn_, numberColumn_, departmentColumn_};
}

void PersonsListReader::ClassifyBytes() {
  for (int ch = 0; ch < 256; ++ch) {
    // A quote, a zero byte and the line ends stop the quick scan of a line; the slow one knows
    // what to make of them.
    const bool stops = ch == '"' || ch == '\0' || ch == '\n' || ch == '\r';
    kinds_[ch] = ch == static_cast<unsigned char>(separator_) ? Kind::Separator
                 : stops                                      ? Kind::Stop
                                                              : Kind::Plain;
  }
}

bool PersonsListReader::ReadMore() {
  if (atEnd_) return false;
  // Keeps the line begun so far at the front, with room for a block after it.
  const std::size_t left = end_ - pos_;
  if (pos_ > 0) std::memmove(buffer_.data(), buffer_.data() + pos_, left);
  utf8Until_ = utf8Until_ > pos_ ? utf8Until_ - pos_ : 0;
  pos_ = 0;
  end_ = left;
  if (buffer_.size() - end_ < block_ / 2) buffer_.resize(end_ + block_ + ScanSlack);
  bytes_.read(buffer_.data() + end_,
              static_cast<std::streamsize>(buffer_.size() - ScanSlack - end_));
  const auto got = static_cast<std::size_t>(bytes_.gcount());
  if (bytes_.bad()) throw PersonsListUnreadable("Die Liste kann nicht gelesen werden");
  end_ += got;
  buffer_[end_] = '\n';
  CheckUtf8();
  if (got == 0) atEnd_ = true;
  return got > 0;
}

// Checks the bytes from where the check last stopped, which is the start of a character, so
// every line that ends before `utf8Until_` is UTF-8 without a look of its own.
void PersonsListReader::CheckUtf8() {
  if (utf8Until_ < pos_) utf8Until_ = pos_;
  utf8Until_ += Utf8Prefix(std::string_view(buffer_.data() + utf8Until_, end_ - utf8Until_));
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

// A quoted field from its opening quote at `start`; returns where it ends, or `size` when the
// bytes so far do not hold its end. Text after the closing quote belongs to the field as it
// stands, as spreadsheets read it.
std::size_t PersonsListReader::QuotedField(const char* data, std::size_t start, std::size_t size,
                                           bool final, FieldSpan& span) {
  std::size_t run = start + 1;
  std::size_t from = run;
  bool copied = false;
  const std::size_t scratchStart = unquoted_.size();
  for (;;) {
    const void* found = std::memchr(data + from, '"', size - from);
    if (found == nullptr) {
      if (final) throw PersonsListError(AtLine(line_) + "Anführungszeichen wird nicht geschlossen");
      return size;
    }
    const auto quote = static_cast<std::size_t>(static_cast<const char*>(found) - data);
    if (quote + 1 == size && !final) return size;
    if (quote + 1 < size && data[quote + 1] == '"') {
      unquoted_.append(data + run, quote + 1 - run);
      copied = true;
      run = from = quote + 2;
      continue;
    }
    std::size_t tail = quote + 1;
    while (tail < size && data[tail] != separator_ && data[tail] != '\n' && data[tail] != '\r') {
      ++tail;
    }
    if (tail == size && !final) return size;
    if (copied || tail > quote + 1) {
      unquoted_.append(data + run, quote - run);
      unquoted_.append(data + quote + 1, tail - quote - 1);
      span = {start, scratchStart, unquoted_.size() - scratchStart, true};
    } else {
      span = {start, run, quote - run, false};
    }
    return tail;
  }
}

PersonsListReader::Split PersonsListReader::SplitLine(const char* data, std::size_t start,
                                                      std::size_t size, bool final,
                                                      std::size_t& lineEnd, std::size_t& next) {
  spans_.clear();
  unquoted_.clear();
  std::size_t i = start;
  for (;;) {
    FieldSpan span{i, i, 0, false};
    if (i < size && data[i] == '"') {
      i = QuotedField(data, i, size, final, span);
      if (i == size && !final) return Split::NeedMore;
    } else {
      // A quote inside an unquoted field is a character of it.
      while (i < size && data[i] != separator_ && data[i] != '\n' && data[i] != '\r') ++i;
      span.size = i - span.begin;
    }
    spans_.push_back(span);
    if (i == size) {
      if (!final) return Split::NeedMore;
      lineEnd = next = i;
      return Split::Done;
    }
    if (data[i] == separator_) {
      ++i;
      continue;
    }
    lineEnd = i;
    const std::optional<std::size_t> after = NextLineStart(data, i, size, final);
    if (!after) return Split::NeedMore;
    next = *after;
    return Split::Done;
  }
}

void PersonsListReader::ResolveFields(const char* data) {
  fields_.clear();
  for (const FieldSpan& span : spans_) {
    fields_.emplace_back(span.unquoted ? unquoted_.data() + span.begin : data + span.begin,
                         span.size);
  }
}

// A line that is not UTF-8 is Windows-1252, which keeps every ASCII byte and makes none, so the
// decoded line splits into the same fields.
void PersonsListReader::DecodeLine(std::string_view raw) {
  const std::size_t bad = FirstNonUtf8(raw);
  if (bad == std::string_view::npos) return;
  if (utf8Only_) {
    const std::size_t at = static_cast<std::size_t>(raw.data() - buffer_.data()) + bad;
    std::size_t field = 0;
    while (field + 1 < spans_.size() && spans_[field + 1].start <= at) ++field;
    const std::size_t fieldEnd = field + 1 < spans_.size()
                                     ? spans_[field + 1].start - 1
                                     : raw.data() - buffer_.data() + raw.size();
    throw PersonsListError(At(line_, field) +
                           Quoted(std::string_view(buffer_.data() + spans_[field].start,
                                                   fieldEnd - spans_[field].start)) +
                           " ist kein UTF-8, obwohl die Liste mit BOM als UTF-8 gespeichert ist");
  }
  decoded_.clear();
  AppendCp1252AsUtf8(decoded_, raw);
  std::size_t lineEnd = 0;
  std::size_t next = 0;
  SplitLine(decoded_.data(), 0, decoded_.size(), true, lineEnd, next);
  lineIsWindows1252_ = true;
}

// One bit for each of the 64 bytes from `p` on, set where a separator, a quote, a zero byte, a
// CR or an LF stands.
std::uint64_t PersonsListReader::StopsAt(const char* p) const {
  std::uint64_t stops = 0;
#if defined(__SSE2__)
  const __m128i separator = _mm_set1_epi8(separator_);
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i zero = _mm_setzero_si128();
  for (int i = 0; i < 64; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr));
    const __m128i others =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, separator),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, zero)));
    const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(ends, others)));
    stops |= static_cast<std::uint64_t>(found) << i;
  }
#else
  for (int i = 0; i < 64; ++i) {
    if (kinds_[static_cast<unsigned char>(p[i])] != Kind::Plain) stops |= std::uint64_t{1} << i;
  }
#endif
  return stops;
}

// The usual line, UTF-8 with neither quotes nor a zero byte and wholly read: its fields are
// found where they stand in one scan. False, and nothing taken, for any other line.
bool PersonsListReader::ReadPlainRecord() {
  const char* data = buffer_.data();
  const char* field = data + pos_;
  const char* p = nullptr;
  fields_.clear();
  // The places of interest 64 bytes at a time, which mostly hold the whole line.
  for (const char* window = field; p == nullptr; window += 64) {
    for (std::uint64_t stops = StopsAt(window); stops != 0; stops &= stops - 1) {
      const char* stop = window + std::countr_zero(stops);
      if (*stop != separator_) {
        p = stop;
        break;
      }
      fields_.emplace_back(field, static_cast<std::size_t>(stop - field));
      field = stop + 1;
    }
  }
  const auto lineEnd = static_cast<std::size_t>(p - data);
  if (lineEnd == end_ || lineEnd > utf8Until_ || lineEnd - pos_ > MaxLineBytes) return false;
  std::size_t next = lineEnd + 1;
  if (*p == '\r') {
    // A CR last in the buffer may yet be followed by its LF.
    if (next == end_) return false;
    if (data[next] == '\n') ++next;
  } else if (*p != '\n') {
    return false;
  }
  fields_.emplace_back(field, static_cast<std::size_t>(p - field));
  lineIsWindows1252_ = false;
  linePlain_ = true;
  pos_ = next;
  return true;
}

bool PersonsListReader::ReadRecord() {
  if (pos_ == end_) ReadMore();
  if (pos_ == end_) return false;
  ++line_;
  if (ReadPlainRecord()) return true;
  linePlain_ = false;
  std::size_t lineEnd = 0;
  std::size_t next = 0;
  while (SplitLine(buffer_.data(), pos_, end_, atEnd_, lineEnd, next) == Split::NeedMore) {
    if (end_ - pos_ > MaxLineBytes) throw PersonsListError(AtLine(line_) + "länger als 1 MiB");
    ReadMore();
  }
  if (lineEnd - pos_ > MaxLineBytes) throw PersonsListError(AtLine(line_) + "länger als 1 MiB");
  const std::string_view raw(buffer_.data() + pos_, lineEnd - pos_);
  lineIsWindows1252_ = false;
  if (!IsAscii(raw)) DecodeLine(raw);
  ResolveFields(lineIsWindows1252_ ? decoded_.data() : buffer_.data());
  pos_ = next;
  // A line that is not UTF-8 stopped the check; it goes on after the line.
  if (utf8Until_ < pos_) CheckUtf8();
  return true;
}

std::string_view PersonsListReader::Field(std::size_t index) const {
  if (index >= fields_.size()) return {};
  return fields_[index];
}

std::string PersonsListReader::ColumnName(std::size_t index) const {
  if (index == nameColumn_) return "Name";
  if (index == amountColumn_) return "Betrag";
  if (hasCountColumn_ && index == countColumn_) return "Anzahl";
  if (index == numberColumn_) return "Personalnummer";
  if (index == departmentColumn_) return "Abteilung";
  return "Spalte " + std::to_string(index + 1);
}

// "Zeile 3, Betrag: ", or in a sheet "Zeile 3, Spalte B (Betrag): ".
std::string PersonsListReader::At(std::uint64_t line, std::size_t column) const {
  const std::string name = ColumnName(column);
  std::string place = "Zeile " + std::to_string(line) + ", ";
  if (!sheetRows_) return place + name + ": ";
  place += "Spalte " + ColumnLetters(static_cast<std::uint32_t>(column + 1));
  if (name.rfind("Spalte ", 0) != 0) place += " (" + name + ")";
  return place + ": ";
}

bool PersonsListReader::TakeHeader() {
  struct Known {
    std::string_view german;
    std::string_view english;
    Role role;
  };
  static constexpr Known Names[] = {
      {"name", "name", Role::Name},     {"betrag", "amount", Role::Amount},
      {"anzahl", "count", Role::Count}, {"personalnummer", "pers.-nr.", Role::Number},
      {"nr", "nr.", Role::Number},      {"abteilung", "kostenstelle", Role::Department}};
  std::optional<std::size_t> columns[5];
  bool isHeader = false;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const std::string cell = AsciiLower(Trim(Field(i)));
    for (const Known& known : Names) {
      if (cell != known.german && cell != known.english) continue;
      auto& column = columns[static_cast<int>(known.role)];
      // The extra columns alone make no header, and a second one of them is left alone, as
      // lists read before they were known.
      if (known.role == Role::Number || known.role == Role::Department) {
        if (!column) column = i;
        continue;
      }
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
  numberColumn_ = columns[static_cast<int>(Role::Number)].value_or(PersonsListLayout::NoColumn);
  departmentColumn_ =
      columns[static_cast<int>(Role::Department)].value_or(PersonsListLayout::NoColumn);
  return true;
}

// A name, a staff number or a department reaches documents, spreadsheets and terminals, so what
// none can hold stops here: a zero byte, and the bytes that Windows-1252 leaves without a
// character.
void PersonsListReader::CheckText(std::string_view name, std::size_t column) const {
  if (name.find('\0') != std::string_view::npos) {
    throw PersonsListError(At(line_, column) + Quoted(name) + " enthält ein Nullzeichen");
  }
  if (!lineIsWindows1252_) return;
  // Decoded, those bytes are the only C1 controls of the line.
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    const auto second = static_cast<unsigned char>(name[i + 1]);
    if (name[i] == '\xC2' && second >= 0x80 && second < 0xA0) {
      static constexpr char Hex[] = "0123456789ABCDEF";
      const std::string byte = {'0', 'x', Hex[second >> 4], Hex[second & 0x0F]};
      throw PersonsListError(At(line_, column) + Quoted(name) + " enthält das Byte " + byte +
                             ", das in Windows-1252 kein Zeichen ist");
    }
  }
}

std::int64_t PersonsListReader::AmountOf(std::string_view text) {
  std::string_view amount = Trim(text);
  // "€" is E2 82 AC in UTF-8.
  if (amount.size() >= 3 && amount.front() == '\xE2' && amount.substr(0, 3) == "€") {
    amount = Trim(amount.substr(3));
  }
  if (amount.size() >= 3 && amount.back() == '\xAC' && amount.substr(amount.size() - 3) == "€") {
    amount = Trim(amount.substr(0, amount.size() - 3));
  }
  if (amount.empty()) throw PersonsListError(At(line_, amountColumn_) + "fehlt");
  const std::int64_t cents = PersonsListCents(amount);
  if (cents == NotAnAmount) {
    throw PersonsListError(At(line_, amountColumn_) + Quoted(text) +
                           " ist kein gültiger Betrag (höchstens 9.999.999,99, "
                           "zwei Nachkommastellen, \".\" nur zwischen Tausendern)");
  }
  // A list of nothing but zeros is no payout at all, which its caller says; a zero among
  // amounts would make an empty envelope.
  if (cents == 0) {
    if (asPart_) throw PersonsListPartUnsure();
    if (paysSomething_)
      throw PersonsListError(At(line_, amountColumn_) + Quoted(text) +
                             " ist 0 € und zahlt nichts aus");
    if (firstZeroLine_ == 0) {
      firstZeroLine_ = line_;
      firstZeroText_ = text;
    }
  } else {
    if (firstZeroLine_ != 0) {
      throw PersonsListError(At(firstZeroLine_, amountColumn_) + Quoted(firstZeroText_) +
                             " ist 0 € und zahlt nichts aus");
    }
    paysSomething_ = true;
  }
  return cents;
}

void PersonsListReader::TakeExtras(Payee& payee) const {
  for (const auto& [column, text] :
       {std::pair{numberColumn_, &payee.number}, std::pair{departmentColumn_, &payee.department}}) {
    if (column == PersonsListLayout::NoColumn) continue;
    const std::string_view field = Trim(Field(column));
    if (!linePlain_) CheckText(field, column);
    text->assign(field);
  }
}

bool PersonsListReader::LineIsEmpty() const {
  for (const std::string_view field : fields_) {
    if (!Trim(field).empty()) return false;
  }
  return true;
}

bool PersonsListReader::ReadStart() {
  while (!headerChecked_) {
    if (!ReadRecord()) return false;
    if (LineIsEmpty()) continue;
    headerChecked_ = true;
    startPending_ = !TakeHeader();
  }
  return true;
}

bool PersonsListReader::Next(Payee& payee) {
  for (;;) {
    if (!headerChecked_ && !ReadStart()) return false;
    if (startPending_) {
      startPending_ = false;
    } else if (!ReadRecord()) {
      return false;
    } else if (LineIsEmpty()) {
      continue;
    }
    payee.line = line_;
    const std::string_view name = Trim(Field(nameColumn_));
    if (name.empty()) throw PersonsListError(At(line_, nameColumn_) + "fehlt");
    if (!linePlain_) CheckText(name, nameColumn_);
    payee.name.assign(name);
    if (numberColumn_ != PersonsListLayout::NoColumn ||
        departmentColumn_ != PersonsListLayout::NoColumn) {
      TakeExtras(payee);
    }
    payee.amountCents = AmountOf(Field(amountColumn_));
    payee.count = hasCountColumn_ ? CountOf(Field(countColumn_)) : 1;
    if (payee.count == 0) {
      // The place is made only for a message: made for every line it would cost more than the
      // line itself.
      throw PersonsListError(At(line_, countColumn_) + Quoted(Field(countColumn_)) +
                             " ist keine gültige Anzahl (1 bis " + std::to_string(MaxCount) + ")");
    }
    return true;
  }
}

}  // namespace pavenzo
