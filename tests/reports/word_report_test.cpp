/*
 * Runs WordReport against a recording automation double, so no real Word is needed, and compares
 * the calls it makes as an ordered list of strings. One test fixes the complete transcript of a
 * successful print; the others refuse a call, answer with no object or block the clipboard, and
 * check how the report falls back, what it still holds and when it asks Word to quit. The report
 * and the assertions share the fixture's doubles, so a test clears the recorded calls before it
 * looks at a later step.
 */
#include "reports/word_report.h"

#include "reports/clipboard_report.h"
#include "support/fake_services.h"
#include "support/recording_automation.h"
#include "support/sheet_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pavenzo {
namespace {

using testing::LabelOf;
using Calls = std::vector<std::string>;

class WordReportTest : public ::testing::Test {
 protected:
  WordReportTest() {
    // The aliases name the objects these two calls return, so later entries read Doc.Tables
    // instead of repeating the whole chain.
    automation.aliases = {{"Word1.Documents.Add", "Doc"}, {"Doc.Tables.Add", "Table"}};
    // Denomination and count per row: 2 x 500 plus 1 x 0,50 gives the 1.000,50 that the transcript
    // shows in figures and in words.
    testing::FillRows(sheet, {{"500", "2"}, {"0,50", "1"}});
    // The sheet has to be calculated before a test prints it. EXPECT is used because ASSERT
    // returns early, which a constructor does not allow.
    EXPECT_TRUE(sheet.Calculate().ok);
  }

  // The cursor callback captures this fixture, so the report must not outlive the test.
  std::unique_ptr<WordReport> MakeReport() {
    return std::make_unique<WordReport>(WordReport::Dependencies{
        automation, clipboard, beeper, [this](bool busy) { cursor.push_back(busy); }});
  }

  testing::RecordingAutomation automation;
  testing::FakeClipboard clipboard;
  testing::CountingBeeper beeper;
  std::vector<bool> cursor;
  PayoutSheet sheet;
};

// Selects a cell and aligns its paragraph to the right.
Calls AlignCell(const std::string& cell) {
  // The trailing arrow marks a call whose result is used as an object. Alignment is set on Word's
  // selection, so the cell must be selected first.
  return {"call Table." + cell + " ->", "call Table." + cell + ".Select()", "get Word1.Selection",
          "get Word1.Selection.ParagraphFormat",
          "put Word1.Selection.ParagraphFormat.Alignment = 2"};
}

// The text goes in through the cell's own range and leaves the selection alone.
Calls FillCell(const std::string& cell, const std::string& text) {
  return {"call Table." + cell + " ->", "get Table." + cell + ".Range",
          "put Table." + cell + ".Range.Text = \"" + text + "\""};
}

Calls Joined(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(WordReportTest, BuildsTheDocumentCallByCall) {
  auto report = MakeReport();
  report->PrintViaWord(sheet);

  // Names are compared as written, so Movedown and MoveDown are different entries here. In each
  // row the first two cells are aligned before the three are filled, and 0,50 appears as 50 CENT.
  // Word becomes visible last, once the document is complete.
  const Calls expected = Joined({
      {"create Word.Application",
       "get Word1.Documents",
       "get Word1.Documents.Add",
       "get Word1.Selection",
       "call Word1.Selection.TypeParagraph()",
       "get Word1.Selection",
       "call Word1.Selection.TypeParagraph()",
       "get Word1.Selection",
       "call Word1.Selection.MoveUp(5, 2)",
       "get Word1.Selection",
       "put Word1.Selection.Text = \"Stückelungsliste\"",
       "get Word1.Selection",
       "get Word1.Selection.Font",
       "put Word1.Selection.Font.Underline = 1",
       "get Word1.Selection",
       "call Word1.Selection.Movedown(5, 2)",
       "get Word1.Selection",
       "get Word1.Selection.Range",
       "get Doc.Tables",
       "call Doc.Tables.Add(Word1.Selection.Range, &2, &3, 0, 1) ->"},
      AlignCell("Cell(1, 1)"),
      AlignCell("Cell(1, 2)"),
      FillCell("Cell(1, 1)", "2x"),
      FillCell("Cell(1, 2)", "500"),
      FillCell("Cell(1, 3)", "EURO"),
      AlignCell("Cell(2, 1)"),
      AlignCell("Cell(2, 2)"),
      FillCell("Cell(2, 1)", "1x"),
      FillCell("Cell(2, 2)", "50"),
      FillCell("Cell(2, 3)", "CENT"),
      {"call Table.AutoFitBehavior(1)",
       "get Word1.ActiveDocument",
       "put Word1.ActiveDocument.AutoHyphenation = true",
       "get Word1.Selection",
       "call Word1.Selection.MoveDown(5, 1)",
       "get Word1.Selection",
       "call Word1.Selection.TypeParagraph()",
       "get Word1.Selection",
       "put Word1.Selection.Text = \"Summe:   1.000,50  €\"",
       "get Word1.Selection",
       "call Word1.Selection.MoveRight(1, 1)",
       "get Word1.Selection",
       "call Word1.Selection.TypeParagraph()",
       "get Word1.Selection",
       "call Word1.Selection.TypeParagraph()",
       "get Word1.Selection",
       "put Word1.Selection.Text = \"In Worten: \"",
       "get Word1.Selection",
       "call Word1.Selection.MoveRight(1, 1)",
       "get Word1.Selection",
       "call Word1.Selection.TypeParagraph()",
       "get Word1.Selection",
       "put Word1.Selection.Text = \"Eintausend Euro und Fünfzig Cent\"",
       "get Word1.Selection",
       "call Word1.Selection.MoveRight(1, 1)",
       "put Word1.Visible = true"},
  });
  // Comparing whole vectors also catches an extra, missing or swapped call.
  EXPECT_EQ(automation.calls, expected);
  EXPECT_EQ(LabelOf(report->WordApp()), "Word1");
  EXPECT_EQ(LabelOf(report->WordDoc()), "Doc");
  EXPECT_EQ(LabelOf(report->WordTable()), "Table");
  EXPECT_EQ(beeper.beeps, 0);
  EXPECT_FALSE(clipboard.report);
  EXPECT_EQ(cursor, (std::vector<bool>{true, false}));
}

TEST_F(WordReportTest, AnyFailureBeepsAndPutsTheReportOnTheClipboard) {
  struct Case {
    const char* failOn;      // this call is refused
    const char* emptyChain;  // or this get answers with no object
    const char* lastCall;    // where the sequence stops
    // Labels of the objects the report still holds after it stopped; the further the sequence got,
    // the more of them are set.
    const char* app;
    const char* doc;
    const char* table;
  };
  // The refused text may be shorter than the recorded entry, as with MoveUp and its arguments. A
  // refused call is still recorded, which is why it can be the last one.
  const Case cases[] = {
      {"create Word.Application", "", "create Word.Application", "", "", ""},
      {"get Word1.Documents", "", "get Word1.Documents", "Word1", "", ""},
      {"", "Word1.Documents.Add", "get Word1.Documents.Add", "Word1", "", ""},
      {"", "Word1.Selection", "get Word1.Selection", "Word1", "Doc", ""},
      {"call Word1.Selection.MoveUp", "", "call Word1.Selection.MoveUp(5, 2)", "Word1", "Doc", ""},
      {"call Doc.Tables.Add", "", "call Doc.Tables.Add(Word1.Selection.Range, &2, &3, 0, 1) ->",
       "Word1", "Doc", ""},
      {"call Table.Cell(2, 2) ->", "", "call Table.Cell(2, 2) ->", "Word1", "Doc", "Table"},
      {"put Table.Cell(2, 3).Range.Text", "", "put Table.Cell(2, 3).Range.Text = \"CENT\"", "Word1",
       "Doc", "Table"},
      {"put Word1.Visible", "", "put Word1.Visible = true", "Word1", "Doc", "Table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastCall);
    // Fresh doubles for each case keep the beep count and the cursor history from adding up across
    // cases.
    testing::RecordingAutomation failing;
    failing.aliases = automation.aliases;
    failing.failOn = c.failOn;
    failing.answerEmpty = {c.emptyChain};
    testing::FakeClipboard fallback;
    testing::CountingBeeper beeps;
    std::vector<bool> busy;

    WordReport report({failing, fallback, beeps, [&](bool on) { busy.push_back(on); }});
    report.PrintViaWord(sheet);
    // The report is still alive here, so the quit request from its destructor has not been
    // recorded yet and the failed call is the last entry.
    EXPECT_EQ(failing.calls.back(), c.lastCall);
    EXPECT_EQ(beeps.beeps, 1);
    EXPECT_EQ(fallback.report, ReportBytes(sheet));
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(LabelOf(report.WordApp()), c.app);
    EXPECT_EQ(LabelOf(report.WordDoc()), c.doc);
    EXPECT_EQ(LabelOf(report.WordTable()), c.table);
  }
}

TEST_F(WordReportTest, OnlyTheInstanceCreatedLastIsAskedToQuit) {
  {
    // The inner block ends the report's life before the final check, which makes its destructor's
    // calls visible.
    auto report = MakeReport();
    report->PrintViaWord(sheet);
    automation.failOn = "get Word2.Documents";  // the second report starts Word, then fails
    report->PrintViaWord(sheet);
    EXPECT_EQ(LabelOf(report->WordApp()), "Word2");
    EXPECT_EQ(LabelOf(report->WordDoc()), "Doc");  // still the first report's document
    automation.calls.clear();
  }
  // Starting Word2 replaced the handle to Word1, so the first instance gets no quit request and
  // its document stays with the user.
  EXPECT_EQ(automation.calls, Calls{"call Word2.Quit()"});
}

TEST_F(WordReportTest, QuitHappensOnceAndItsFailureIsIgnored) {
  auto report = MakeReport();
  report->QuitWord();  // nothing started yet
  EXPECT_TRUE(automation.calls.empty());

  report->PrintViaWord(sheet);
  automation.calls.clear();
  // The refusal is swallowed, yet the handle is dropped all the same. That is what keeps the
  // destructor, run by the reset below, from asking a second time.
  automation.failOn = "call Word1.Quit";
  EXPECT_NO_THROW(report->QuitWord());
  EXPECT_EQ(report->WordApp(), nullptr);
  report.reset();
  EXPECT_EQ(automation.calls, Calls{"call Word1.Quit()"});
}

TEST_F(WordReportTest, ABusyClipboardRaisesAfterTheCursorReturned) {
  // Refusing the creation sends the report straight to the clipboard, which is busy as well, so no
  // fallback is left and the error reaches the caller.
  automation.failOn = "create";
  clipboard.busy = true;
  auto report = MakeReport();
  EXPECT_THROW(report->PrintViaWord(sheet), PlatformError);
  EXPECT_EQ(beeper.beeps, 1);
  EXPECT_EQ(cursor, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace pavenzo
