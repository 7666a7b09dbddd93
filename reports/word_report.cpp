/*
 * Drives Word by calls that name their members as text, writing a sheet's heading, a three-column
 * table, the total and the sum in words, mostly by moving the selection. PrintViaWord runs this
 * under the busy cursor and turns a failure into a clipboard copy. The references to application,
 * document and table outlive the call, so that QuitWord or LeaveWordOpen can act on them later.
 */
#include "reports/word_report.h"

#include "platform/cp1252.h"
#include "reports/clipboard_report.h"
#include "reports/report_content.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace pavenzo {
namespace {

using automation::AutomationError;
using automation::CallKind;
using automation::IntRef;
using automation::ObjectPtr;
using automation::Value;

// Word's constants, as the document needs them.
constexpr std::int32_t LineUnit = 5;
constexpr std::int32_t CharacterUnit = 1;
constexpr std::int32_t SingleUnderline = 1;
constexpr std::int32_t AlignRight = 2;
constexpr std::int32_t DefaultTableBehavior = 0;
constexpr std::int32_t FitToContent = 1;

// An empty object pointer is refused like a value of another type, so callers can chain on the
// result without checking it.
ObjectPtr AsObject(Value value, const std::string& name) {
  if (auto* object = std::get_if<ObjectPtr>(&value); object != nullptr && *object != nullptr) {
    return std::move(*object);
  }
  throw AutomationError(name + " liefert kein Objekt");
}

// One link of a chain, read fresh every time.
ObjectPtr Get(const ObjectPtr& object, const std::string& name) {
  return AsObject(object->Invoke(CallKind::Get, name, {}), name);
}

ObjectPtr CallForObject(const ObjectPtr& object, const std::string& name,
                        const std::vector<Value>& args) {
  return AsObject(object->Invoke(CallKind::Method, name, args), name);
}

void Call(const ObjectPtr& object, const std::string& name, const std::vector<Value>& args = {}) {
  object->Invoke(CallKind::Method, name, args, false);
}

void Put(const ObjectPtr& object, const std::string& name, Value value) {
  object->Invoke(CallKind::Put, name, {std::move(value)}, false);
}

// Word gets the same characters the clipboard report carries.
std::u16string WordText(const std::string& utf8) {
  return Cp1252ToUtf16(Utf8ToCp1252(utf8));
}

// Builds the document step by step; each reference is replaced as soon as its object exists, so
// a failure part way leaves the later ones as they were.
void BuildDocument(automation::Automation& automation, const PayoutSheet& sheet, ObjectPtr& app,
                   ObjectPtr& doc, ObjectPtr& table) {
  // Made before Word is started, so a failure here leaves no instance behind.
  const ReportContent content = MakeReportContent(sheet);
  const std::vector<ResultLine>& lines = content.lines;
  // Not const, as the table's "Add" gets pointers to both numbers; they must live until that call
  // returns.
  auto rows = static_cast<std::int32_t>(lines.size());
  std::int32_t columns = 3;

  // Checked in a local first: an empty result throws while `app` still holds its earlier object.
  ObjectPtr created = automation.CreateObject("Word.Application");
  if (created == nullptr) throw AutomationError("Word.Application liefert kein Objekt");
  app = std::move(created);
  doc = Get(Get(app, "Documents"), "Add");
  const auto selection = [&app] { return Get(app, "Selection"); };

  // Two breaks make three paragraphs: the heading goes up into the first, the second stays blank,
  // and the table starts in the third.
  Call(selection(), "TypeParagraph");
  Call(selection(), "TypeParagraph");
  Call(selection(), "MoveUp", {LineUnit, 2});
  Put(selection(), "Text", WordText(content.heading));
  // Text put into the selection stays selected, so the underline covers just the heading.
  Put(Get(selection(), "Font"), "Underline", SingleUnderline);
  Call(selection(), "Movedown", {LineUnit, 2});

  const ObjectPtr range = Get(selection(), "Range");
  const ObjectPtr tables = Get(doc, "Tables");
  table = CallForObject(
      tables, "Add", {range, IntRef{&rows}, IntRef{&columns}, DefaultTableBehavior, FitToContent});

  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Word counts rows and columns from 1, so lines[0] fills row 1.
    const auto r = static_cast<std::int32_t>(i + 1);
    const auto cell = [&table, r](std::int32_t column) {
      return CallForObject(table, "Cell", {r, column});
    };
    // The alignment acts on the selection, so each cell is selected first. The texts go through
    // the cell's own range and leave the selection where it is.
    Call(cell(1), "Select");
    Put(Get(selection(), "ParagraphFormat"), "Alignment", AlignRight);
    Call(cell(2), "Select");
    Put(Get(selection(), "ParagraphFormat"), "Alignment", AlignRight);
    Put(Get(cell(1), "Range"), "Text", WordText(lines[i].pieces));
    Put(Get(cell(2), "Range"), "Text", WordText(lines[i].value));
    Put(Get(cell(3), "Range"), "Text", WordText(lines[i].unit));
  }

  Call(table, "AutoFitBehavior", {FitToContent});
  Put(Get(app, "ActiveDocument"), "AutoHyphenation", true);
  // The selection still stands in the table's last row; one line down takes it below the table.
  Call(selection(), "MoveDown", {LineUnit, 1});
  Call(selection(), "TypeParagraph");
  Put(selection(), "Text", WordText(content.total));
  // Moving right collapses the selection to the end of the total. Without it the next paragraph
  // break would replace the text just written. The label and the words below need the same step.
  Call(selection(), "MoveRight", {CharacterUnit, 1});
  Call(selection(), "TypeParagraph");
  Call(selection(), "TypeParagraph");
  Put(selection(), "Text", WordText(content.wordsLabel));
  Call(selection(), "MoveRight", {CharacterUnit, 1});
  Call(selection(), "TypeParagraph");
  Put(selection(), "Text", WordText(content.words));
  Call(selection(), "MoveRight", {CharacterUnit, 1});
  // Last, because an instance started by automation stays hidden until told otherwise, and the
  // user then sees a finished document.
  Put(app, "Visible", true);
}

}  // namespace

WordReport::WordReport(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

// After LeaveWordOpen no application is held, so this asks nothing of Word.
WordReport::~WordReport() {
  QuitWord();
}

void WordReport::PrintViaWord(const PayoutSheet& sheet) {
  const auto setBusy = [this](bool busy) {
    if (dependencies_.setBusyCursor) dependencies_.setBusyCursor(busy);
  };
  setBusy(true);
  try {
    // A second report replaces the references without a "Quit" to the earlier instance.
    BuildDocument(dependencies_.automation, sheet, wordApp_, wordDoc_, wordTable_);
  } catch (const std::exception&) {
    // Word is not there or stopped answering: the same report goes to the clipboard instead,
    // and the instance that was started stays as it is.
    dependencies_.beeper.Beep();
    try {
      CopyListToClipboard(sheet, dependencies_.clipboard);
    } catch (...) {
      setBusy(false);
      throw;
    }
  }
  setBusy(false);
}

// The references are dropped even when "Quit" fails, so a later call, such as the destructor's,
// does nothing more.
void WordReport::QuitWord() {
  if (wordApp_ != nullptr) {
    try {
      wordApp_->Invoke(automation::CallKind::Method, "Quit", {}, false);
    } catch (const std::exception&) {
      // Word may be gone already; the program ends either way.
    }
  }
  LeaveWordOpen();
}

void WordReport::LeaveWordOpen() {
  wordTable_.reset();
  wordDoc_.reset();
  wordApp_.reset();
}

}  // namespace pavenzo
