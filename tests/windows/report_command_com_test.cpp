// `pavenzo-report --word` as a script runs it, against the fake Word as a server process of its
// own: the document is built through COM, and where that fails the report comes out instead.
#include "tests/windows/clipboard_content.h"
#include "tests/windows/com_test_support.h"
#include "tests/windows/example_calls.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <windows.h>

namespace pavenzo {
namespace {

// Both paths are quoted, so that a space in the build or source folder does not split an argument.
const std::wstring WordCommand = L"\"" + comtest::NativePath(PAVENZO_REPORT_EXE) + L"\" --word \"" +
                                 comtest::NativePath(FIXTURE_DIR "/example.pvz") + L"\"";

// The report as the command prints it here: the UTF-8 text with Windows line ends.
std::string ExampleReport() {
  // Read in binary and converted by hand, so the result does not depend on the library's text
  // mode: "a\nb" becomes "a\r\nb". The fixture must therefore have bare line feeds.
  std::ifstream file(comtest::NativePath(FIXTURE_DIR "/example.txt").c_str(), std::ios::binary);
  std::string text;
  for (auto it = std::istreambuf_iterator<char>(file); it != std::istreambuf_iterator<char>();
       ++it) {
    if (*it == '\n') text += '\r';
    text += *it;
  }
  return text;
}

// The report's exact bytes, as the clipboard holds them: Windows-1252 with CR LF.
std::string ExampleReportBytes() {
  std::ifstream file(comtest::NativePath(FIXTURE_DIR "/example.cp1252").c_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Searched for within the error output rather than compared whole, so other messages may stand
// beside it. Its ending tells this case from the one where the report is printed.
const char FallbackNote[] =
    "Word ist nicht erreichbar; die Liste steht stattdessen in der Zwischenablage";

// Registers only the name. A test that wants Word to answer also creates a ServerProcess, which as
// a local object ends before TearDown removes the name.
class ReportCommandThroughCom : public ::testing::Test {
 protected:
  void SetUp() override { comtest::RegisterClassName(L"Word.Application"); }
  void TearDown() override { comtest::UnregisterClassName(L"Word.Application"); }
};

TEST_F(ReportCommandThroughCom, BuildsTheDocumentAndLeavesWordOpen) {
  comtest::ServerProcess server;
  ASSERT_TRUE(server.Started());
  const comtest::ProgramRun run = comtest::RunProgram(WordCommand);
  EXPECT_EQ(run.exitCode, 0u) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  // A new server process numbers its Applications from 1. The expected sequence ends with Visible
  // being set and holds no Quit, so this comparison also shows that Word stays open.
  EXPECT_EQ(comtest::Lines(server.Calls()), comtest::Lines(comtest::ExampleReportCalls(1)));
}

TEST_F(ReportCommandThroughCom, ARefusedCallPutsTheReportOnTheClipboardAndEndsWithStatusFour) {
  // Known old text goes in first, so that the report found later must have come from this run.
  ASSERT_TRUE(comtest::PutOnClipboard("alt"));
  // AutoFitBehavior comes right after the table is filled, so the refusal hits a document that is
  // already half built.
  comtest::ServerProcess server(L"AutoFitBehavior", 1);
  ASSERT_TRUE(server.Started());
  const comtest::ProgramRun run = comtest::RunProgram(WordCommand);
  EXPECT_EQ(run.exitCode, 4u);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(comtest::ClipboardText(), ExampleReportBytes());
  EXPECT_NE(run.err.find(FallbackNote), std::string::npos) << run.err;
  const std::vector<std::string> calls = server.Calls();
  // Must stop the test here, because size() - 2 would wrap around on a shorter list.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "Table method AutoFitBehavior(1) -> refused");
  // After a refusal the command is expected to close the Application it started, with no other
  // call in between.
  EXPECT_EQ(calls.back(), "Application#1 method Quit");
}

TEST_F(ReportCommandThroughCom, WithoutWordPutsTheReportOnTheClipboardAndEndsWithStatusFour) {
  ASSERT_TRUE(comtest::PutOnClipboard("alt"));
  // Undoes SetUp, so the program finds no class id for the name.
  comtest::UnregisterClassName(L"Word.Application");
  const comtest::ProgramRun run = comtest::RunProgram(WordCommand);
  EXPECT_EQ(run.exitCode, 4u);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(comtest::ClipboardText(), ExampleReportBytes());
  EXPECT_NE(run.err.find(FallbackNote), std::string::npos) << run.err;
}

TEST_F(ReportCommandThroughCom, AClipboardHeldByAnotherProgramGetsTheReportPrintedInstead) {
  comtest::UnregisterClassName(L"Word.Application");
  // The test itself plays the other program: while it holds the clipboard open, the child cannot
  // open it. RunProgram returns only after the child has ended, so the clipboard stays held for
  // the whole run.
  ASSERT_TRUE(OpenClipboard(nullptr));
  const comtest::ProgramRun run = comtest::RunProgram(WordCommand);
  CloseClipboard();
  EXPECT_EQ(run.exitCode, 4u);
  // Here the report goes to standard output, which stays empty in the other tests, while the exit
  // status is still 4.
  EXPECT_EQ(run.out, ExampleReport());
  EXPECT_NE(run.err.find("Word ist nicht erreichbar; die Liste steht stattdessen auf der "
                         "Standardausgabe"),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace pavenzo
