#include "reports/workbook_list.h"

#include "reports/persons_list.h"
#include "reports/workbook_error.h"
#if PAVENZO_WORKBOOKS
#include "reports/workbook_cells.h"
#include "reports/workbook_ods.h"
#include "reports/workbook_xlsx.h"
#include "reports/workbook_zip.h"
#endif

#include <cstring>
#include <ios>
#include <vector>

namespace pavenzo {
namespace {

constexpr std::size_t BlockSize = 1 << 16;
constexpr std::string_view ZipSignature = "PK\x03\x04";
// Excel keeps an encrypted workbook, and the old .xls, in a compound file.
constexpr std::string_view CompoundSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// The first bytes, read to tell the kind, then the rest of the stream as it comes. A read error
// of the stream below leaves the one above bad(), as it would be read directly. Where the stream
// below can move, this one tells its place and moves too, so that a reader may read it again.
class ReplayBuffer : public std::streambuf {
 public:
  ReplayBuffer(std::string start, std::istream& rest)
      : start_(std::move(start)), rest_(rest), block_(BlockSize) {
    setg(start_.data(), start_.data(), start_.data() + start_.size());
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    rest_.read(block_.data(), static_cast<std::streamsize>(block_.size()));
    const auto got = static_cast<std::size_t>(rest_.gcount());
    if (rest_.bad()) throw std::ios_base::failure("Die Liste kann nicht gelesen werden");
    if (got == 0) return traits_type::eof();
    setg(block_.data(), block_.data(), block_.data() + got);
    return traits_type::to_int_type(*gptr());
  }

  pos_type seekoff(off_type offset, std::ios_base::seekdir from,
                   std::ios_base::openmode which) override {
    if (from == std::ios_base::beg) return seekpos(offset, which);
    const pos_type here = Tell();
    if (from != std::ios_base::cur || here == pos_type(off_type(-1))) return NoPlace;
    return offset == 0 ? here : seekpos(here + offset, which);
  }

  pos_type seekpos(pos_type position, std::ios_base::openmode) override {
    rest_.clear();
    if (!rest_.seekg(position)) return NoPlace;
    setg(block_.data(), block_.data(), block_.data());
    return position;
  }

 private:
  static inline const pos_type NoPlace = pos_type(off_type(-1));

  pos_type Tell() const {
    const std::streampos below = rest_.tellg();
    if (below == std::streampos(-1)) return below;
    return below - static_cast<off_type>(egptr() - gptr());
  }

  std::string start_;
  std::istream& rest_;
  std::vector<char> block_;
};

std::string Start(std::istream& raw) {
  std::string start(ZipSignature.size() > CompoundSignature.size() ? ZipSignature.size()
                                                                   : CompoundSignature.size(),
                    '\0');
  raw.read(start.data(), static_cast<std::streamsize>(start.size()));
  if (raw.bad()) throw PersonsListUnreadable("Die Liste kann nicht gelesen werden");
  start.resize(static_cast<std::size_t>(raw.gcount()));
  return start;
}

#if PAVENZO_WORKBOOKS

// The persons list refuses longer lines; a row is refused at the same length before it is made.
constexpr std::size_t MaxLineBytes = 1 << 20;
constexpr std::size_t MaxHeldBytes = std::size_t{1} << 30;

void AppendQuoted(std::string& line, std::string_view text) {
  line += '"';
  for (char ch : text) {
    if (ch == '"') line += '"';
    line += ch;
  }
  line += '"';
}

// A sheet's rows as the lines of a CSV list with ";": every cell quoted, so that the separator
// is found in the first line, whatever the cells hold, and an empty line for each row that the
// sheet leaves out, so the line numbers are the row numbers.
class WorkbookListBuffer : public std::streambuf, private SheetRowSink {
 public:
  WorkbookListBuffer(WorkbookArchive archive, bool ods, const std::string& sheet)
      : archive_(std::move(archive)),
        sheet_(ods ? ReadOdsSheet(archive_, sheet) : ReadXlsxSheet(archive_, sheet)) {
    // The byte order mark says the lines are UTF-8, as the XML's text is.
    out_ = "\xEF\xBB\xBF";
    setg(out_.data(), out_.data(), out_.data() + out_.size());
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    out_.clear();
    while (out_.size() < BlockSize) {
      if (repeatsLeft_ > 0) {
        --repeatsLeft_;
        out_ += repeated_;
      } else if (ended_) {
        break;
      } else {
        ended_ = !sheet_->Read(*this);
      }
    }
    if (out_.empty()) return traits_type::eof();
    setg(out_.data(), out_.data(), out_.data() + out_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  bool Row(std::uint64_t row, const std::vector<SheetCell>& cells, std::uint64_t repeat) override {
    out_.append(static_cast<std::size_t>(row - nextRow_), '\n');
    std::string line;
    std::uint32_t separators = 0;
    for (const SheetCell& cell : cells) {
      line.append(cell.column - 1 - separators, ';');
      separators = cell.column - 1;
      AppendQuoted(line, cell.text);
      if (line.size() > MaxLineBytes) {
        throw PersonsListError("Zeile " + std::to_string(row) + ": länger als 1 MiB");
      }
    }
    line += '\n';
    out_ += line;
    if (repeat > 1) {
      repeated_ = std::move(line);
      repeatsLeft_ = repeat - 1;
    }
    nextRow_ = row + repeat;
    return out_.size() >= BlockSize || repeatsLeft_ > 0;
  }

  // The archive before the sheet that reads from it.
  WorkbookArchive archive_;
  std::unique_ptr<SheetReader> sheet_;
  std::string out_;
  std::string repeated_;
  std::uint64_t repeatsLeft_ = 0;
  std::uint64_t nextRow_ = 1;
  bool ended_ = false;
};

std::string Rest(std::string held, std::istream& raw) {
  std::vector<char> block(BlockSize);
  for (;;) {
    raw.read(block.data(), static_cast<std::streamsize>(block.size()));
    const auto got = static_cast<std::size_t>(raw.gcount());
    if (raw.bad()) throw PersonsListUnreadable("Die Liste kann nicht gelesen werden");
    if (got == 0) return held;
    held.append(block.data(), got);
    if (held.size() > MaxHeldBytes) {
      throw WorkbookUnreadable("Die Arbeitsmappe ist größer als 1 GiB");
    }
  }
}

#endif

}  // namespace

PersonsListInput::PersonsListInput(std::istream& raw, const std::string& path,
                                   const std::string& sheet)
    : std::istream(nullptr) {
  Open(raw, path, sheet);
}

PersonsListInput::PersonsListInput(std::unique_ptr<std::istream> raw, const std::string& path,
                                   const std::string& sheet)
    : std::istream(nullptr), owned_(std::move(raw)) {
  Open(*owned_, path, sheet);
}

void PersonsListInput::Open(std::istream& raw, const std::string& path, const std::string& sheet) {
  std::string start = Start(raw);
  if (start.rfind(CompoundSignature, 0) == 0) {
    throw WorkbookUnreadable(
        "Die Arbeitsmappe ist mit einem Kennwort verschlüsselt oder im alten Excel-Format "
        "(.xls); bitte ohne Kennwort als .xlsx, .ods oder CSV speichern");
  }
  if (start.rfind(ZipSignature, 0) != 0) {
    if (!sheet.empty()) {
      throw PersonsListError(
          "Ein Tabellenblatt lässt sich nur in einer Arbeitsmappe wählen "
          "(.xlsx, .xlsm, .ods), nicht in einer CSV-Liste");
    }
    raw.clear();
    buffer_ = std::make_unique<ReplayBuffer>(std::move(start), raw);
    rdbuf(buffer_.get());
    return;
  }
#if PAVENZO_WORKBOOKS
  WorkbookArchive archive = path.empty() ? WorkbookArchive::OpenBytes(Rest(std::move(start), raw))
                                         : WorkbookArchive::OpenFile(path);
  const bool ods = IsOdsWorkbook(archive);
  if (!ods && !IsXlsxWorkbook(archive)) {
    throw WorkbookUnreadable(
        "Die Datei ist ein Zip-Archiv, aber keine Arbeitsmappe (.xlsx, .xlsm oder .ods)");
  }
  buffer_ = std::make_unique<WorkbookListBuffer>(std::move(archive), ods, sheet);
  workbook_ = true;
  rdbuf(buffer_.get());
  MarkAsSheetRows(*this);
  // What the workbook's reading raises reaches the caller as it is, not as a bad stream.
  exceptions(std::ios::badbit);
#else
  static_cast<void>(path);
  throw WorkbookUnreadable(
      "Die Datei ist ein Zip-Archiv, wohl eine Arbeitsmappe (.xlsx, .xlsm, .ods); diese Ausgabe "
      "von Pavenzo liest keine Arbeitsmappen, bitte die Liste als CSV speichern");
#endif
}

PersonsListInput::~PersonsListInput() = default;

}  // namespace pavenzo
