/*
 * Builds an .xlsx workbook in a private temporary folder and copies its bytes to the output stream
 * at the end. The writer opens the book on construction, turns each envelope into a row, and on
 * the closing step adds sums, group and bank order sheets before the file is closed and copied.
 * Rows must be written from top to bottom, because constant-memory mode flushes a row once a later
 * one is begun. That fixes the order: header, list columns, envelopes, sums. Closing uses the book
 * up, so one writer gives its output once.
 */
#include "reports/payroll_xlsx.h"

#include "core/german_number.h"
#include "platform/escape_controls.h"
#include "reports/workbook_cells.h"

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <tuple>
#include <vector>

#include <xlsxwriter.h>

namespace pavenzo {
namespace {

namespace fs = std::filesystem;

// Written in the file's own notation; a spreadsheet shows it as 1.234,56 € in German.
constexpr const char* EuroFormat = "#,##0.00\\ \"€\"";
// Columns 0 to 3 hold the line, name, amount and count; the chosen denominations follow from here.
constexpr lxw_col_t FirstPieceColumn = 4;

// A folder of the process's own for the finished workbook, which libxlsxwriter writes by name;
// nobody else may look into it or plant a file there.
fs::path PrivateFolder() {
  std::random_device device;
  std::mt19937_64 names(
      (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::error_code error;
  const fs::path base = fs::temp_directory_path(error);
  if (error) throw HeldOutputLost();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path folder = base / ("pavenzo-xlsx-" + std::to_string(names()));
    // False without an error means a folder of that name exists already, so another name is tried;
    // a real error ends the search at once.
    if (!fs::create_directory(folder, error)) {
      if (error) throw HeldOutputLost();
      continue;
    }
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error) {
      fs::remove(folder, error);
      throw HeldOutputLost();
    }
    return folder;
  }
  throw HeldOutputLost();
}

// Turns a failed libxlsxwriter call into HeldOutputLost, the error PayrollWriter raises for a lost
// spool, so callers have one kind to handle.
void Check(lxw_error error) {
  if (error != LXW_NO_ERROR) {
    fprintf(stderr, "LXW %d %s\n", error, lxw_strerror(error));
    throw HeldOutputLost();
  }
}

}  // namespace

class XlsxBook {
 public:
  explicit XlsxBook(DenominationSet set) : folder_(PrivateFolder()) {
    const std::string file = (folder_ / "umschlaege.xlsx").string();
    lxw_workbook_options options{};
    // Keeps memory flat for long lists, at the price that no cell of an earlier row can be written
    // later.
    options.constant_memory = LXW_TRUE;
    book_ = workbook_new_opt(file.c_str(), &options);
    if (book_ == nullptr) {
      RemoveFolder();
      throw HeldOutputLost();
    }
    file_ = file;
    // The position in pieceColumns_ gives the sheet column and the value gives the denomination,
    // so the header, envelopes and sums stay in step by walking the same vector.
    for (int i = 0; i < DenominationCount; ++i) {
      if (set.Contains(i)) pieceColumns_.push_back(i);
    }
    try {
      MakeFormats();
      envelopes_ = workbook_add_worksheet(book_, "Umschläge");
      if (envelopes_ == nullptr) throw HeldOutputLost();
      WriteEnvelopesHeader();
    } catch (...) {
      // The destructor does not run for an object whose constructor throws, so the book and the
      // folder are released by hand here.
      lxw_workbook_free(book_);
      RemoveFolder();
      throw;
    }
  }

  ~XlsxBook() {
    // Still set where Finish was not reached or threw before closing; the book is then dropped
    // without being written.
    if (book_ != nullptr) lxw_workbook_free(book_);
    RemoveFolder();
  }

  XlsxBook(const XlsxBook&) = delete;
  XlsxBook& operator=(const XlsxBook&) = delete;

  // The list's staff number and department as the last columns, named while the header row is
  // still the row being written: before the first envelope.
  void AddListColumns(bool number, bool department) {
    // Counts on from the last denomination. With three denominations LastColumn() is 4 + 3 - 1 =
    // 6, so a staff number takes column 7 and a department 8, or 7 where there is no staff number.
    lxw_col_t column = LastColumn();
    for (const auto& [wanted, name, at] : {std::tuple{number, "Personalnummer", &numberColumn_},
                                           {department, "Abteilung", &departmentColumn_}}) {
      if (!wanted) continue;
      *at = ++column;
      Check(worksheet_write_string(envelopes_, 0, column, name, bold_));
    }
    // LastColumn() leaves the extra columns out; their number is kept so that the filter in
    // WriteSums covers them too.
    extraColumns_ = column - LastColumn();
  }

  void Add(const Envelope& envelope) {
    // Checked before a row is taken. With 1,048,574 envelopes written, only row index 1,048,575,
    // the sheet's last, is left for the sums.
    if (rows_ == PayrollXlsxWriter::MaxEnvelopes) {
      throw PayrollOverflow("Zeile " + std::to_string(envelope.payee.line) +
                            ": mehr Umschläge, als ein Tabellenblatt Zeilen hat (höchstens "
                            "1.048.574)");
    }
    // Incremented first, since row 0 is the header: the first envelope goes to row 1, and rows_ is
    // both the number of envelopes and the index of the last one.
    const lxw_row_t row = ++rows_;
    const Payee& payee = envelope.payee;
    Check(worksheet_write_number(envelopes_, row, 0, static_cast<double>(payee.line), nullptr));
    const std::string name = EscapeControls(payee.name);
    const lxw_error written = worksheet_write_string(envelopes_, row, 1, name.c_str(), nullptr);
    // Told apart from other failures because the list itself is the cause: the message names the
    // line to shorten, where Check would report lost output.
    if (written == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) {
      throw PayrollOverflow("Zeile " + std::to_string(payee.line) +
                            ": Der Name ist länger, als eine Zelle fassen kann (32.767 Zeichen)");
    }
    Check(written);
    Check(worksheet_write_number(envelopes_, row, 2, Euros(payee.amountCents), euro_));
    Check(worksheet_write_number(envelopes_, row, 3, payee.count, nullptr));
    for (std::size_t i = 0; i < pieceColumns_.size(); ++i) {
      Check(worksheet_write_number(envelopes_, row, FirstPieceColumn + static_cast<lxw_col_t>(i),
                                   static_cast<double>(envelope.pieces[pieceColumns_[i]]),
                                   nullptr));
    }
    if (numberColumn_ != 0) WriteText(row, numberColumn_, payee.number, payee.line);
    if (departmentColumn_ != 0) WriteText(row, departmentColumn_, payee.department, payee.line);
  }

  // Copies the label but keeps only a pointer to the groups, which must therefore live until
  // Finish has run. The writer passes its own vector just before that call.
  void SetGroups(const std::string& label, const std::vector<PayrollGroup>& groups) {
    groupLabel_ = label;
    groups_ = &groups;
  }

  // The sums come first, while the last envelope is still the current row of its sheet; the other
  // sheets follow. The file is complete only after workbook_close, so the copy comes last. A
  // second call finds no book and throws HeldOutputLost.
  void Finish(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
              bool withEnvelopes, std::ostream& out) {
    if (book_ == nullptr) throw HeldOutputLost();
    WriteSums(totals, withEnvelopes);
    if (!groupLabel_.empty()) WriteGroups();
    if (bankOrder != nullptr) WriteBankOrder(*bankOrder);
    SetProperties();
    const lxw_error closed = workbook_close(book_);
    // workbook_close frees the book even when it fails, so the pointer is cleared before Check may
    // throw; otherwise the destructor would free it again.
    book_ = nullptr;
    Check(closed);
    CopyFileTo(out);
  }

 private:
  // Cents stay whole numbers up to this point and become a fraction only for the cell: 123456
  // gives 1234.56.
  static double Euros(std::int64_t cents) { return static_cast<double>(cents) / 100.0; }

  // A text cell, never a formula, whatever it begins with.
  void WriteText(lxw_row_t row, lxw_col_t column, const std::string& text, std::uint64_t line) {
    const std::string shown = EscapeControls(text);
    const lxw_error written =
        worksheet_write_string(envelopes_, row, column, shown.c_str(), nullptr);
    if (written == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) {
      throw PayrollOverflow("Zeile " + std::to_string(line) +
                            ": Ein Feld ist länger, als eine Zelle fassen kann (32.767 Zeichen)");
    }
    Check(written);
  }

  // The formats belong to the workbook and are freed with it. They must exist before the header is
  // written, which uses bold_.
  void MakeFormats() {
    bold_ = workbook_add_format(book_);
    format_set_bold(bold_);
    euro_ = workbook_add_format(book_);
    format_set_num_format(euro_, EuroFormat);
    boldEuro_ = workbook_add_format(book_);
    format_set_bold(boldEuro_);
    format_set_num_format(boldEuro_, EuroFormat);
  }

  lxw_col_t LastColumn() const {
    return FirstPieceColumn + static_cast<lxw_col_t>(pieceColumns_.size()) - 1;
  }

  void WriteEnvelopesHeader() {
    const std::array<const char*, 4> names = {"Zeile", "Name", "Betrag", "Anzahl"};
    for (std::size_t i = 0; i < names.size(); ++i) {
      Check(worksheet_write_string(envelopes_, 0, static_cast<lxw_col_t>(i), names[i], bold_));
    }
    for (std::size_t i = 0; i < pieceColumns_.size(); ++i) {
      const std::string name = DenominationEuroText(pieceColumns_[i]) + " €";
      Check(worksheet_write_string(envelopes_, 0, FirstPieceColumn + static_cast<lxw_col_t>(i),
                                   name.c_str(), bold_));
    }
    Check(worksheet_set_column(envelopes_, 1, 1, 30, nullptr));
    Check(worksheet_set_column(envelopes_, 2, 2, 14, nullptr));
    // Keeps the header row in view while the envelopes scroll.
    worksheet_freeze_panes(envelopes_, 1, 0);
  }

  // Each envelope row holds the pieces for one person of its count, so a column adds up as the
  // sum of column times count; a user who edits a row sees the sums follow.
  void WriteSums(const PayrollTotals& totals, bool withEnvelopes) {
    // The filter covers the header and the envelopes, not the sums. In constant-memory mode it
    // must come while the last envelope is the row being written.
    Check(worksheet_autofilter(envelopes_, 0, 0, rows_, LastColumn() + extraColumns_));
    // The row after the last envelope, or row 1 where there is none.
    const lxw_row_t row = rows_ + 1;
    Check(worksheet_write_string(envelopes_, row, 1, "Summe", bold_));
    // Formulas count rows from 1, while rows_ is an index from 0. With three envelopes rows_ is 3,
    // the sums stand in sheet row 5, and the amounts' range is C2:C4.
    const std::string last = std::to_string(rows_ + 1);
    const auto range = [&last](lxw_col_t column) {
      const std::string letters = ColumnLetters(static_cast<std::uint32_t>(column) + 1);
      return letters + "2:" + letters + last;
    };
    const auto weighed = [&](lxw_col_t column, double value, lxw_format* format) {
      // Without envelope rows the range would read C2:C1 and take in the sum's own cell C2, so the
      // total is written as a plain number.
      if (!withEnvelopes || rows_ == 0) {
        Check(worksheet_write_number(envelopes_, row, column, value, format));
        return;
      }
      const std::string formula = "=SUMPRODUCT(" + range(column) + "," + range(3) + ")";
      // The total is stored as the formula's result, so a program that reads the file without
      // calculating still shows it.
      Check(worksheet_write_formula_num(envelopes_, row, column, formula.c_str(), format, value));
    };
    weighed(2, Euros(totals.totalCents), boldEuro_);
    const double persons = static_cast<double>(totals.persons);
    if (!withEnvelopes || rows_ == 0) {
      Check(worksheet_write_number(envelopes_, row, 3, persons, bold_));
    } else {
      // The count is the weight itself, so it is simply added: counts of 2 and 3 give 5, where
      // weighing them by themselves would give 13.
      const std::string formula = "=SUM(" + range(3) + ")";
      Check(worksheet_write_formula_num(envelopes_, row, 3, formula.c_str(), bold_, persons));
    }
    for (std::size_t i = 0; i < pieceColumns_.size(); ++i) {
      weighed(FirstPieceColumn + static_cast<lxw_col_t>(i),
              static_cast<double>(totals.pieces[pieceColumns_[i]]), bold_);
    }
  }

  // The subtotals on a sheet of their own, a row for each group as first seen in the list.
  void WriteGroups() {
    lxw_worksheet* sheet = workbook_add_worksheet(book_, "Abteilungen");
    if (sheet == nullptr) throw HeldOutputLost();
    Check(worksheet_write_string(sheet, 0, 0, groupLabel_.c_str(), bold_));
    Check(worksheet_write_string(sheet, 0, 1, "Betrag", bold_));
    Check(worksheet_write_string(sheet, 0, 2, "Personen", bold_));
    for (std::size_t i = 0; i < pieceColumns_.size(); ++i) {
      const std::string name = DenominationEuroText(pieceColumns_[i]) + " €";
      // Denominations start at column 3 here, not at FirstPieceColumn, because this sheet has
      // three leading columns instead of four.
      Check(worksheet_write_string(sheet, 0, 3 + static_cast<lxw_col_t>(i), name.c_str(), bold_));
    }
    lxw_row_t row = 0;
    for (const PayrollGroup& group : *groups_) {
      ++row;
      const std::string name = EscapeControls(group.name);
      Check(worksheet_write_string(sheet, row, 0, name.c_str(), nullptr));
      Check(worksheet_write_number(sheet, row, 1, Euros(group.totalCents), euro_));
      Check(worksheet_write_number(sheet, row, 2, static_cast<double>(group.persons), nullptr));
      for (std::size_t i = 0; i < pieceColumns_.size(); ++i) {
        Check(worksheet_write_number(sheet, row, 3 + static_cast<lxw_col_t>(i),
                                     static_cast<double>(group.pieces[pieceColumns_[i]]), nullptr));
      }
    }
    Check(worksheet_set_column(sheet, 0, 0, 30, nullptr));
    Check(worksheet_set_column(sheet, 1, 1, 14, nullptr));
    worksheet_freeze_panes(sheet, 1, 0);
  }

  void WriteBankOrder(const std::vector<BankOrderLine>& order) {
    lxw_worksheet* sheet = workbook_add_worksheet(book_, "Bankbestellung");
    if (sheet == nullptr) throw HeldOutputLost();
    const std::array<const char*, 6> names = {"Wert",      "Stück",  "Einheit", "Stück je Einheit",
                                              "Einheiten", "Einzeln"};
    for (std::size_t i = 0; i < names.size(); ++i) {
      Check(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(i), names[i], bold_));
    }
    lxw_row_t row = 0;
    for (const BankOrderLine& line : order) {
      ++row;
      Check(worksheet_write_number(sheet, row, 0, Euros(DenominationCents[line.index]), euro_));
      // The pieces in all: 3 units of 100 and 20 loose ones give 320.
      Check(worksheet_write_number(
          sheet, row, 1, static_cast<double>(line.units * line.unitSize + line.loose), nullptr));
      Check(worksheet_write_string(sheet, row, 2,
                                   line.unit == PackUnit::Bundle ? "Bündel" : "Rolle", nullptr));
      Check(worksheet_write_number(sheet, row, 3, line.unitSize, nullptr));
      Check(worksheet_write_number(sheet, row, 4, static_cast<double>(line.units), nullptr));
      Check(worksheet_write_number(sheet, row, 5, static_cast<double>(line.loose), nullptr));
    }
    Check(worksheet_set_column(sheet, 0, 0, 12, nullptr));
    Check(worksheet_set_column(sheet, 3, 3, 16, nullptr));
    worksheet_freeze_panes(sheet, 1, 0);
  }

  void SetProperties() {
    // The property fields take plain char pointers, so the texts are local strings that must live
    // until workbook_set_properties has copied them.
    std::string title = "Umschläge";
    std::string subject = "Auszahlung";
    lxw_doc_properties properties{};
    properties.title = title.data();
    properties.subject = subject.data();
    properties.created = std::time(nullptr);
    Check(workbook_set_properties(book_, &properties));
  }

  void CopyFileTo(std::ostream& out) const {
    std::ifstream file(file_, std::ios::binary);
    if (!file) throw HeldOutputLost();
    std::vector<char> block(1 << 16);
    // The last, short read fails but still delivers bytes, which gcount() tells. A file of 70,000
    // bytes is copied as 65,536 and 4,464, and the next read ends the loop.
    while (file.read(block.data(), static_cast<std::streamsize>(block.size())) ||
           file.gcount() > 0) {
      out.write(block.data(), file.gcount());
      // A failed output stream is no lost workbook: the copy stops and leaves the state of `out`
      // to the caller.
      if (!out) return;
    }
    if (file.bad()) throw HeldOutputLost();
  }

  void RemoveFolder() {
    // Errors are dropped because this runs in the destructor and while another error is under way,
    // where a new exception would end the program or hide the first one.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path folder_;
  std::string file_;
  // Null before the workbook is opened and after it is closed; Finish and the destructor rely on
  // that.
  lxw_workbook* book_ = nullptr;
  lxw_worksheet* envelopes_ = nullptr;
  lxw_format* bold_ = nullptr;
  lxw_format* euro_ = nullptr;
  lxw_format* boldEuro_ = nullptr;
  std::vector<int> pieceColumns_;
  // 0 where the list has no such column.
  lxw_col_t numberColumn_ = 0;
  // 0 can stand for "none" because column 0 always holds the line number.
  lxw_col_t departmentColumn_ = 0;
  lxw_col_t extraColumns_ = 0;
  std::string groupLabel_;
  const std::vector<PayrollGroup>* groups_ = nullptr;
  lxw_row_t rows_ = 0;
};

PayrollXlsxWriter::PayrollXlsxWriter(DenominationSet set, bool envelopes)
    : PayrollWriter(envelopes), book_(std::make_unique<XlsxBook>(set)) {}

// Defined here, where XlsxBook is a complete type, as unique_ptr needs for deleting it; the header
// only declares the class.
PayrollXlsxWriter::~PayrollXlsxWriter() = default;

// Leaves the byte string empty, so the base class has nothing to hold or send on. The list columns
// are added at the first envelope, so SetListColumns must have been called by then.
void PayrollXlsxWriter::FormatEnvelope(const Envelope& envelope, bool first, std::string&) const {
  if (first) book_->AddListColumns(NumberColumn(), DepartmentColumn());
  book_->Add(envelope);
}

// A workbook has no bytes to give before it is closed; the totals are written in FormatRest
// instead.
void PayrollXlsxWriter::FormatHead(const PayrollTotals&, std::ostream&) const {}

void PayrollXlsxWriter::FormatRest(const PayrollTotals& totals,
                                   const std::vector<BankOrderLine>* bankOrder, bool,
                                   std::ostream& out) const {
  // Must come before Finish, which writes the group sheet only where a label is set.
  if (!GroupLabel().empty()) book_->SetGroups(GroupLabel(), Groups());
  book_->Finish(totals, bankOrder, Envelopes(), out);
}

}  // namespace pavenzo
