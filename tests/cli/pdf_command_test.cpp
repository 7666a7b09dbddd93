#include "cli/pdf_output.h"
#include "cli/report_command.h"
#include "command_run.h"
#include "support/fake_pdf.h"
#include "support/recording_automation.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace pavenzo::cli {
namespace {

// Binary bytes, a zero among them, as a PDF holds them.
const std::string Binary("\n\x80\x00\xFF", 4);

class PdfCommandTest : public testing::TempDirTest {
 protected:
  CommandRun Command(const std::vector<std::string>& args, const PdfSupport& pdf,
                     const std::string& input = "") {
    std::istringstream in(input);
    return RunCaught(args, in, automation, pdf);
  }

  testing::RecordingAutomation automation;
  testing::FakePdf pdf;
  PdfSupport painting{&pdf, {}};
  const std::string examplePdf = "%PDF 7071523" + Binary;
};

TEST_F(PdfCommandTest, WritesThePdfOfTheSheetToTheFileOrStandardOutput) {
  const CommandRun toFile =
      Command({"--pdf", PathOf("liste.pdf"), Fixture("example.pvz")}, painting);
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(toFile.err, "");
  EXPECT_EQ(ReadAll(PathOf("liste.pdf")), examplePdf);

  // Written again, the file is replaced whole and nothing is left beside it.
  WriteAll(PathOf("alt.pdf"), std::string(100000, 'x'));
  EXPECT_EQ(Command({"--pdf=" + PathOf("alt.pdf"), Fixture("example.pvz")}, painting).status, 0);
  EXPECT_EQ(ReadAll(PathOf("alt.pdf")), examplePdf);
  EXPECT_EQ(Names(), (std::vector<std::string>{"alt.pdf", "liste.pdf"}));

  const CommandRun toOutput =
      Command({"--pdf", "-", "-"}, painting, ReadAll(Fixture("example.pvz")));
  EXPECT_EQ(toOutput.status, 0) << toOutput.err;
  EXPECT_EQ(toOutput.out, examplePdf);
  EXPECT_EQ(pdf.documents, 3);
}

TEST_F(PdfCommandTest, ABadSheetOrAnUnwritableFileWritesNothing) {
  WriteAll(PathOf("null.pvz"), "5\r\n0\r\n");
  WriteAll(PathOf("betrag.pvz"), "5x\r\n1\r\n");
  struct Case {
    std::string output;
    std::string sheet;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {PathOf("a.pdf"), PathOf("null.pvz"), 3, "Kein Ergebnis: Die Summe ist 0\n"},
      {PathOf("a.pdf"), PathOf("betrag.pvz"), 1, "Ungültiger Betrag in Zeile 1: „5x“\n"},
      {PathOf("fehlt/a.pdf"), Fixture("example.pvz"), 2,
       "Datei " + PathOf("fehlt/a.pdf") + " kann nicht erstellt werden\n"},
      {PathOf("fehlt\x1B[2J/a.pdf"), Fixture("example.pvz"), 2,
       "Datei " + PathOf("fehlt\\x1B[2J/a.pdf") + " kann nicht erstellt werden\n"},
      {dir_.string(), Fixture("example.pvz"), 2,
       "Datei " + dir_.string() + " kann nicht erstellt werden\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Command({"--pdf", c.output, c.sheet}, painting);
    EXPECT_EQ(run.status, c.status) << c.output;
    EXPECT_EQ(run.err, Native(c.message));
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"betrag.pvz", "null.pvz"}));
}

// The command without Qt hands the command line on before it reads anything, standard input
// included; where that program is missing it says so.
TEST_F(PdfCommandTest, WithoutPaintingItHandsTheCommandOn) {
  int handedOff = 0;
  std::istringstream in("5\r\n1\r\n");
  std::ostringstream out;
  std::ostringstream err;
  const PdfSupport support{nullptr, [&] {
                             ++handedOff;
                             EXPECT_EQ(in.tellg(), 0);
                           }};
  const int status =
      RunReportCommand({"--pdf", PathOf("a.pdf"), "-"}, {in, out, err}, automation, support);
  EXPECT_EQ(handedOff, 1);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err.str(), Native("Kein PDF möglich: pavenzo-pdf ist nicht installiert\n"));
  EXPECT_EQ(out.str(), "");

  EXPECT_EQ(Command({"--pdf", PathOf("a.pdf"), Fixture("example.pvz")}, {}).status, 2);
  // Everything else stays with the command itself.
  EXPECT_EQ(Command({Fixture("example.pvz")}, support).status, 0);
  EXPECT_EQ(handedOff, 1);
  EXPECT_TRUE(Names().empty());
}

// A persons list's PDF is the payout record: the facts of a first reading (the head, the totals,
// the widest entries, the bank order, the denominations left out), then every envelope again
// from a second reading, also of standard input. A sheet's, with payroll options, holds the
// totals of the exact breakdown and the parts asked for.
TEST_F(PdfCommandTest, APayoutGoesIntoThePdfWithItsParts) {
  WriteAll(PathOf("liste.csv"), "Name;Betrag;Anzahl\nAnna;150,00;1\nBert;0,60;2\n");
  CommandRun run = Command({"--persons", PathOf("liste.csv"), "--pdf", PathOf("a.pdf"),
                            "--pack-size", "0,10=2", "--without", "500", "--payer", "Muster GmbH",
                            "--period=Dezember 2026", "--date", "29.02.2028", "--cashier", "Eva"},
                           painting);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadAll(PathOf("a.pdf")), "%PDF record 15120" + Binary);
  ASSERT_EQ(pdf.facts.size(), 1u);
  const print::RecordFacts& facts = pdf.facts[0];
  EXPECT_EQ(facts.header,
            (print::RecordHeader{"Muster GmbH", "Dezember 2026", "29.02.2028", "Eva"}));
  EXPECT_EQ(facts.totals.persons, 3u);
  EXPECT_EQ(facts.lastLine, 3u);
  EXPECT_EQ(facts.largestCount, 2u);
  EXPECT_EQ(facts.largestCents, 15000);
  EXPECT_EQ(facts.rules, std::vector<std::string>{"Stückelungen: ohne 500\u00A0€"});
  ASSERT_FALSE(facts.bankOrder.empty());
  // Two 10 cent coins in a roll of two.
  EXPECT_EQ(facts.bankOrder.back().unitSize, 2u);
  EXPECT_EQ(facts.bankOrder.back().units, 1u);
  ASSERT_EQ(pdf.envelopes[0].size(), 2u);
  EXPECT_EQ(pdf.envelopes[0][1].payee.name, "Bert");

  // Standard input is read twice as well; the date is today's where none is given.
  run = Command({"--persons", "-", "--pdf", "-"}, painting, "Anna;1,50\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "%PDF record 150" + Binary);
  ASSERT_EQ(pdf.envelopes.size(), 2u);
  ASSERT_EQ(pdf.envelopes[1].size(), 1u);
  EXPECT_EQ(pdf.envelopes[1][0].payee.amountCents, 150);
  EXPECT_EQ(pdf.facts[1].header.date.size(), 10u);
  EXPECT_TRUE(pdf.facts[1].rules.empty());

  run = Command({"--without", "500", "--pdf", "-", Fixture("example.pvz")}, painting);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "%PDF payroll 7071523" + Binary);
  ASSERT_EQ(pdf.plans.size(), 1u);
  EXPECT_EQ(pdf.plans[0].totals.pieces[0], 0u);
  // 200 € notes for each row's persons: 25 + 3 × 14 + 7 × 10 + 21 × 9.
  EXPECT_EQ(pdf.plans[0].totals.pieces[1], 326u);
  EXPECT_TRUE(pdf.plans[0].envelopes.empty());
  EXPECT_TRUE(pdf.plans[0].bankOrder.empty());

  EXPECT_EQ(
      Command({"--envelopes", "--bank-order", "--pdf", PathOf("b.pdf"), Fixture("example.pvz")},
              painting)
          .status,
      0);
  EXPECT_EQ(pdf.plans[1].envelopes.size(), 4u);
  EXPECT_FALSE(pdf.plans[1].bankOrder.empty());
}

TEST_F(PdfCommandTest, APayoutThatCannotBeMadeWritesNoPdf) {
  WriteAll(PathOf("zeile.csv"), "Anna;150,00\nBert;1,5x\n");
  WriteAll(PathOf("cent.csv"), "Anna;150,01\n");
  CommandRun run = Command({"--persons", PathOf("zeile.csv"), "--pdf", PathOf("a.pdf")}, painting);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Zeile 2"), std::string::npos) << run.err;
  run = Command({"--persons", PathOf("cent.csv"), "--without", "0,01", "--without", "0,02", "--pdf",
                 PathOf("a.pdf")},
                painting);
  EXPECT_EQ(run.status, 5);
  EXPECT_NE(run.err.find("Zeile 1 (Anna): 150,01 €"), std::string::npos) << run.err;
  run = Command({"--persons", PathOf("fehlt.csv"), "--pdf", PathOf("a.pdf")}, painting);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(pdf.documents, 0);
  // Memory that runs out while painting ends the command with a message, not an abort.
  pdf.outOfMemory = true;
  run = Command({"--persons", PathOf("cent.csv"), "--pdf", PathOf("a.pdf")}, painting);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, Native("Nicht genug Arbeitsspeicher\n"));
  pdf.documents = 0;
  EXPECT_EQ(Names(), (std::vector<std::string>{"cent.csv", "zeile.csv"}));

  // Without the painting the persons list stays unread for the program that paints.
  int handedOff = 0;
  const PdfSupport handing{nullptr, [&] { ++handedOff; }};
  run = Command({"--persons", "-", "--pdf", PathOf("a.pdf")}, handing, "Anna;1\n");
  EXPECT_EQ(handedOff, 1);
  EXPECT_EQ(run.status, 2);
}

TEST_F(PdfCommandTest, PdfCombinesWithNoOtherReport) {
  const std::vector<std::vector<std::string>> cases = {
      {"--pdf"},
      {"--pdf", "a.pdf"},
      {"--pdf=", "a.pvz"},
      {"--pdf", "a.pdf", "--word", "a.pvz"},
      {"--pdf", "a.pdf", "--cp1252", "a.pvz"},
      {"--pdf", "a.pdf", "--words", "5"},
      {"--pdf", "a.pdf", "--pdf", "b.pdf", "a.pvz"},
      {"--persons", "a.csv", "--pdf", "a.pdf", "--format", "csv"},
      {"--persons", "a.csv", "--pdf", "a.pdf", "b.pvz"},
      {"--without", "500", "--pdf", "a.pdf", "--pack-size", "500=50", "a.pvz"},
      // The record's head belongs to a persons list's PDF, with a day the calendar has.
      {"--persons", "a.csv", "--payer", "Muster GmbH"},
      {"--pdf", "a.pdf", "--cashier", "Eva", "a.pvz"},
      {"--persons", "a.csv", "--pdf", "a.pdf", "--date", "29.02.2027"},
      {"--persons", "a.csv", "--pdf", "a.pdf", "--date", "2026-12-31"},
      {"--persons", "a.csv", "--pdf", "a.pdf", "--date", "31.12.26"},
      {"--persons", "a.csv", "--pdf", "a.pdf", "--period", "1", "--period", "2"},
  };
  for (const auto& args : cases) {
    const CommandRun run = Command(args, painting);
    EXPECT_EQ(run.status, 1) << ::testing::PrintToString(args);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Hilfe: pavenzo-report --help"), std::string::npos) << run.err;
  }
  EXPECT_EQ(Command({"--pdf", "a.pdf", "--word", "a.pvz"}, painting).err,
            Native("pavenzo-report: --pdf und --word schließen sich aus\n"
                   "Hilfe: pavenzo-report --help\n"));
  EXPECT_EQ(Command({"--persons", "a.csv", "--payer", "X"}, painting).err,
            Native("pavenzo-report: --payer gilt nur mit --persons und --pdf\n"
                   "Hilfe: pavenzo-report --help\n"));
  EXPECT_EQ(Command({"--persons", "a.csv", "--pdf", "a.pdf", "--date", "31.04.2027"}, painting).err,
            Native("pavenzo-report: Ungültiges Datum „31.04.2027“: erwartet TT.MM.JJJJ\n"
                   "Hilfe: pavenzo-report --help\n"));
  EXPECT_EQ(pdf.documents, 0);
  EXPECT_NE(Command({"--help"}, {}).out.find("--pdf AUSGABE.pdf DATEI.pvz"), std::string::npos);
}

}  // namespace
}  // namespace pavenzo::cli
