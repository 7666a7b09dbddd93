// The Word report end to end through real COM: the fake Word runs as a server process of its
// own, registered as "Word.Application" in this Wine prefix, and records every call it gets.
#include "core/sheet.h"
#include "platform/automation.h"
#include "reports/clipboard_report.h"
#include "reports/word_report.h"
#include "support/fake_services.h"
#include "support/sheet_rows.h"
#include "tests/windows/com_test_support.h"
#include "tests/windows/example_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>

namespace pavenzo {
namespace {

class WordReportThroughCom : public ::testing::Test {
 protected:
  void SetUp() override {
    comtest::RegisterClassName(L"Word.Application");
    // The sheet whose result lists every kind of note and most coins.
    testing::FillRows(sheet_, testing::ExampleRows());
    ASSERT_TRUE(sheet_.Calculate().ok);
    ASSERT_EQ(sheet_.SumText(), "70.715,23");
  }
  void TearDown() override { comtest::UnregisterClassName(L"Word.Application"); }

  WordReport::Dependencies Services() {
    return {*automation_, clipboard_, beeper_, [this](bool busy) { cursor_.push_back(busy); }};
  }

  std::unique_ptr<automation::Automation> automation_ = automation::MakeSystemAutomation();
  PayoutSheet sheet_;
  testing::FakeClipboard clipboard_;
  testing::CountingBeeper beeper_;
  std::vector<bool> cursor_;
};

TEST_F(WordReportThroughCom, BuildsTheDocumentWithExactlyWordsCallSequence) {
  comtest::ServerProcess server;
  ASSERT_TRUE(server.Started());
  {
    WordReport report(Services());
    report.PrintViaWord(sheet_);
    EXPECT_EQ(comtest::Lines(server.Calls()), comtest::Lines(comtest::ExampleReportCalls(1)));
    EXPECT_EQ(beeper_.beeps, 0);
    EXPECT_FALSE(clipboard_.report.has_value());
    EXPECT_FALSE(clipboard_.text.has_value());
    EXPECT_EQ(cursor_, (std::vector<bool>{true, false}));
  }
  // Leaving the program asks Word to quit, and nothing else.
  std::vector<std::string> withQuit = comtest::ExampleReportCalls(1);
  withQuit.push_back("Application#1 method Quit");
  EXPECT_EQ(comtest::Lines(server.Calls()), comtest::Lines(withQuit));
}

TEST_F(WordReportThroughCom, ARefusedCallFallsBackAndOnlyTheLastWordIsAskedToQuit) {
  comtest::ServerProcess server(L"AutoFitBehavior", 2);
  ASSERT_TRUE(server.Started());
  std::vector<std::string> expected = comtest::ExampleReportCalls(1);
  {
    WordReport report(Services());
    report.PrintViaWord(sheet_);
    ASSERT_EQ(beeper_.beeps, 0);

    report.PrintViaWord(sheet_);
    // The second Word stops taking calls at the refused one, and the report goes to the
    // clipboard instead.
    std::vector<std::string> second = comtest::ExampleReportCalls(2);
    const auto refused = std::find(second.begin(), second.end(), "Table method AutoFitBehavior(1)");
    ASSERT_NE(refused, second.end());
    second.erase(refused + 1, second.end());
    second.back() += " -> refused";
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(comtest::Lines(server.Calls()), comtest::Lines(expected));
    EXPECT_EQ(beeper_.beeps, 1);
    EXPECT_EQ(clipboard_.report, ReportBytes(sheet_));
    EXPECT_EQ(cursor_, (std::vector<bool>{true, false, true, false}));
  }
  expected.push_back("Application#2 method Quit");
  EXPECT_EQ(comtest::Lines(server.Calls()), comtest::Lines(expected));
}

// Word not installed, and Word registered but its server not to be had: both fall back.
TEST_F(WordReportThroughCom, WithoutWordTheReportGoesToTheClipboard) {
  for (const bool registered : {false, true}) {
    SCOPED_TRACE(registered ? "registered, no server" : "not registered");
    if (!registered) comtest::UnregisterClassName(L"Word.Application");
    if (registered) comtest::RegisterClassName(L"Word.Application");
    EXPECT_THROW(automation_->CreateObject("Word.Application"), automation::AutomationError);
    beeper_.beeps = 0;
    clipboard_.report.reset();
    WordReport report(Services());
    report.PrintViaWord(sheet_);
    EXPECT_EQ(beeper_.beeps, 1);
    EXPECT_EQ(clipboard_.report, ReportBytes(sheet_));
    EXPECT_EQ(report.WordApp(), nullptr);
  }
}

}  // namespace
}  // namespace pavenzo
