/*
 * Runs the same command on lists of persons kept in xlsx workbooks, both as input and as output.
 * Most workbooks are assembled from raw sheet XML in the temporary directory, and one is written
 * by the command and then read back by it. The equivalent CSV list serves as the yardstick: a
 * workbook must lead to the same envelopes, and a failing run must leave an existing workbook
 * alone.
 */
#include "cli/report_command.h"
#include "command_run.h"
#include "support/recording_automation.h"
#include "support/temp_dir.h"
#include "support/workbook_fixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace pavenzo::cli {
namespace {

class WorkbookCommandTest : public testing::TempDirTest {
 protected:
  CommandRun Command(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    return RunCaught(args, in, automation);
  }

  // Anna 1.234,56 € in row 2 of the sheet "Liste", Bert in row 3 with `bertAmount` as cell B3.
  std::string Workbook(const std::string& name, const std::string& bertAmount) {
    std::string path = PathOf(name);
    // Cells with t="s" hold an index into the list of strings at the end: 0 is "Name", 1 "Betrag",
    // 2 "Anna" and 3 "Bert". Changing the order of that list changes what the cells say.
    // bertAmount is inserted as a complete cell element, so a caller chooses its type as well as
    // its value.
    testing::WriteZip(path, testing::XlsxParts({{"Liste",
                                                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c "
                                                 "r=\"B1\" t=\"s\"><v>1</v></c></row>"
                                                 "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c><c "
                                                 "r=\"B2\"><v>1234.56</v></c></row>"
                                                 "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>3</v></c>" +
                                                     bertAmount + "</row>"}},
                                               {"Name", "Betrag", "Anna", "Bert"}));
    return path;
  }

  testing::RecordingAutomation automation;
};

TEST_F(WorkbookCommandTest, AWorkbookIsPaidLikeItsCsvList) {
  // Bert's amount is a text cell in German notation while Anna's is a number with a decimal point.
  // Both have to be read as the amounts the CSV list spells out.
  const std::string book = Workbook("lohn.xlsx", "<c r=\"B3\" t=\"str\"><v>0,60</v></c>");
  const CommandRun csv = Command({"--persons", "-", "--format", "csv", "--envelopes"},
                                 "Name;Betrag\nAnna;1.234,56\nBert;0,60\n");
  // Once the sheet is found without being named, once it is asked for by name. Both must give the
  // output of the CSV run.
  for (const auto& args :
       {std::vector<std::string>{"--persons", book, "--format", "csv", "--envelopes"},
        {"--persons", book, "--sheet", "Liste", "--format", "csv", "--envelopes"}}) {
    const CommandRun run = Command(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, csv.out);
  }
}

TEST_F(WorkbookCommandTest, BadWorkbooksStopWithTheirStatus) {
  // A number of 60.5 cents, which no amount can hold. The message shows it with a decimal comma,
  // as the user would write it, and not as stored in the XML.
  const std::string badCell = Workbook("zelle.xlsx", "<c r=\"B3\"><v>0.605</v></c>");
  const std::string damaged = PathOf("kaputt.xlsx");
  // A ZIP archive keeps its directory at the end, so the first 200 bytes alone cannot be opened as
  // one. That counts as an unreadable file, status 2, and not as bad content.
  WriteAll(damaged, ReadAll(badCell).substr(0, 200));
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{"--persons", badCell},
       1,
       "Zeile 3, Spalte B (Betrag): „0,605“ ist kein gültiger Betrag (höchstens 9.999.999,99, "
       "zwei Nachkommastellen, \".\" nur zwischen Tausendern)\n"},
      {{"--persons", damaged}, 2, "Datei " + damaged + ": Die Arbeitsmappe ist beschädigt\n"},
      {{"--persons", badCell, "--sheet", "Mai"},
       1,
       "Die Arbeitsmappe hat kein Tabellenblatt „Mai“ (vorhanden: „Liste“)\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Command(c.args);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, Native(c.message));
  }
  const CommandRun noList = Command({"--sheet", "Liste", Fixture("example.pvz")});
  EXPECT_EQ(noList.status, 1);
  EXPECT_EQ(
      noList.err,
      Native("pavenzo-report: --sheet gilt nur mit --persons\nHilfe: pavenzo-report --help\n"));
}

TEST_F(WorkbookCommandTest, AWrittenWorkbookReadsBackAsItsEnvelopes) {
  const std::string list = PathOf("lohn.csv");
  WriteAll(list, "Name;Betrag;Anzahl\nAnna Muster;1.234,56;1\nAushilfen;85,20;3\n");
  const std::string book = PathOf("umschlaege.xlsx");
  const CommandRun written =
      Command({"--persons", list, "--envelopes", "--format", "xlsx", "--output", book});
  // ASSERT rather than EXPECT, because everything below reads the workbook this run should have
  // written.
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");

  // Its rows are the envelopes at the lines they came from, then the sums (a line of its own
  // when the workbook is read as a list).
  const CommandRun again = Command({"--persons", book, "--envelopes", "--format", "csv"});
  ASSERT_EQ(again.status, 0) << again.err;
  const std::string original = Command({"--persons", list, "--envelopes", "--format", "csv"}).out;
  // Keeps what precedes the sum line of the direct CSV output. The sums depend on how the list was
  // read, so they are left out of the comparison.
  const std::string rows = original.substr(0, original.find(";Summe;"));
  EXPECT_EQ(again.out.substr(0, rows.size()), rows);
  EXPECT_EQ(again.out.substr(rows.size(), 19), "4;Summe;1.490,16;4;");

  // A list that fails leaves the workbook as it was.
  const std::string before = ReadAll(book);
  // The first line is valid and only the second has a third decimal, so the error comes after part
  // of the list has been accepted.
  WriteAll(list, "Anna;5\nBert;5,001\n");
  EXPECT_EQ(Command({"--persons", list, "--format", "xlsx", "--output", book}).status, 1);
  EXPECT_EQ(ReadAll(book), before);
  // The directory listing also shows that neither run left a temporary file behind.
  EXPECT_EQ(Names(), (std::vector<std::string>{"lohn.csv", "umschlaege.xlsx"}));
}

}  // namespace
}  // namespace pavenzo::cli
