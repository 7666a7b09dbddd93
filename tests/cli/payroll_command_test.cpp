/*
 * Runs the report command in-process on payroll lists and value files and compares its exit
 * status, standard output and standard error with literal text. The fixture's Command feeds a
 * string as standard input and catches both streams; tests that need input which fails, changes or
 * cannot be read again call RunReportCommand with their own stream. The statuses seen here are 0
 * for success, 1 for a bad list or command line, 2 for a file or stream that fails, 3 for a total
 * of zero, 5 for amounts that cannot be paid and 6 for a control total that differs.
 */
#include "cli/arguments.h"
#include "cli/report_command.h"
#include "command_run.h"
#include "support/recording_automation.h"
#include "support/temp_dir.h"
#include "support/test_streams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace pavenzo::cli {
namespace {

// Tests get a fresh fixture each, so the recording automation is shared by the commands within one
// test but not between tests.
class PayrollCommandTest : public testing::TempDirTest {
 protected:
  // The input is a string stream, which can be rewound. The command is therefore free to read the
  // list a second time, as it could not from a pipe.
  CommandRun Command(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    return RunCaught(args, in, automation);
  }

  // Passed on because the command takes it after the streams; no expectation here looks at what it
  // recorded.
  testing::RecordingAutomation automation;
};

const std::string List = "Name;Betrag;Anzahl\r\nAnna Muster;1.234,56;1\r\nBert;0,60;2\r\n";

// The pieces are counted per person and then added up, not taken from the total. Anna needs 2 × 2
// € for her 4 €, and the two Berts add 50 and 10 cents each, so there are 3 × 50 cents. Splitting
// 1.235,76 € as one amount would give a 5 € note and no 2 € coin.
TEST_F(PayrollCommandTest, PaysAPersonsListFromAFileOrStandardInput) {
  WriteAll(PathOf("liste.csv"), List);
  const std::string expected = Native(
      "Stückelungsliste\n\n"
      "2x\t\t500\tEURO\n1x\t\t200\tEURO\n1x\t\t20\tEURO\n1x\t\t10\tEURO\n2x\t\t2\tEURO\n"
      "3x\t\t50\tCENT\n2x\t\t10\tCENT\n1x\t\t5\tCENT\n1x\t\t1\tCENT\n"
      "\nSumme:   1.235,76  €\n\nIn Worten: \n"
      "Eintausendzweihundertfünfunddreißig Euro und Sechsundsiebzig Cent\n");
  // Three spellings of the same request: a file, "-" for standard input joined with "=", and the
  // text format named although it is the default. They must give the same bytes.
  for (const auto& [args, input] :
       {std::pair{std::vector<std::string>{"--persons", PathOf("liste.csv")}, std::string()},
        {{"--persons=-"}, List},
        {{"--persons", "-", "--format", "text"}, List}}) {
    const CommandRun run = Command(args, input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
  }
}

// A value file goes through the same options as a list. With the 500 € note left out, 200 € is the
// largest piece, and the counts still add up to 70.715,23 €.
TEST_F(PayrollCommandTest, AValueFileWithoutTheFiveHundredNote) {
  const CommandRun run = Command({"--without", "500", Fixture("example.pvz")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            Native("Stückelungsliste\n\n"
                   "326x\t\t200\tEURO\n31x\t\t100\tEURO\n24x\t\t50\tEURO\n46x\t\t20\tEURO\n"
                   "3x\t\t10\tEURO\n25x\t\t5\tEURO\n53x\t\t2\tEURO\n10x\t\t1\tEURO\n"
                   "32x\t\t50\tCENT\n34x\t\t20\tCENT\n28x\t\t5\tCENT\n3x\t\t1\tCENT\n"
                   "\nSumme:   70.715,23  €\n\nIn Worten: \n"
                   "Siebzigtausendsiebenhundertfünfzehn Euro und Dreiundzwanzig Cent\n"));
}

// Checks the list with several options at once in each format. The output is long, so these
// expectations look for the telling pieces instead of comparing it whole.
TEST_F(PayrollCommandTest, EnvelopesBankOrderAndFormats) {
  const CommandRun text = Command({"--persons", "-", "--envelopes", "--bank-order", "--without",
                                   "0,02", "--pack-size", "0,01=2"},
                                  List);
  EXPECT_EQ(text.status, 0) << text.err;
  // The envelope of a line with two persons shows the pieces for one of them, 50 + 10 cents, and
  // not for both together.
  EXPECT_NE(text.out.find(Native("\nZeile 3: Bert, 2 × 0,60  €\n1x\t\t50\tCENT\n1x\t\t10\tCENT\n")),
            std::string::npos);
  // With a pack size of 2, the single cent that Anna needs does not fill a pack and is listed as
  // loose.
  EXPECT_NE(text.out.find(Native("\n1x\t\t1\tCENT\t1 einzeln\n")), std::string::npos);

  const CommandRun csv = Command({"--persons", "-", "--format=csv", "--without", "500"}, List);
  EXPECT_EQ(csv.status, 0) << csv.err;
  // rfind with position 0 is a test for the beginning. Without the 500 € note the denominations
  // start at 200 €, so a note that is left out has no column either.
  EXPECT_EQ(csv.out.rfind("\xEF\xBB\xBFZeile;Name;Betrag;Anzahl;200 €;100 €;", 0), 0u);

  const CommandRun json =
      Command({"--persons", "-", "--format", "json", "--envelopes", "--bank-order"}, List);
  EXPECT_EQ(json.status, 0) << json.err;
  // The count is of persons, 3, although the list has two lines after its header.
  EXPECT_EQ(json.out.rfind("{\n  \"total_cents\": 123576,\n  \"persons\": 3,\n", 0), 0u);
  EXPECT_NE(json.out.find("\"envelopes\": ["), std::string::npos);
  // No pack size is given in this run, so the order uses the roll of 50 for 1 cent: one coin makes
  // no full roll and stays loose.
  EXPECT_NE(json.out.find("{\"value_cents\": 1, \"unit\": \"roll\", \"unit_size\": 50, "
                          "\"units\": 0, \"loose\": 1}"),
            std::string::npos);
}

// No envelope gets a note above the largest one allowed; the rest is paid with the fewest
// pieces of what is left, and the CSV has no column for the notes above it.
TEST_F(PayrollCommandTest, StaffNumberAndDepartmentTravelIntoTheEnvelopes) {
  // The columns stand in another order than in the output, and Bert has a staff number that looks
  // like a formula and no department. The CSV puts an apostrophe before =1+2, so that a
  // spreadsheet takes it as text, while text and JSON keep it as it is. The empty department is
  // dropped from the text, left blank in the CSV and an empty string in JSON.
  const std::string list = "Nr;Name;Betrag;Abteilung\r\n17;Anna;10,50;Küche\r\n=1+2;Bert;5;\r\n";
  WriteAll(PathOf("liste.csv"), list);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"text",
       "Zeile 2: Anna (Pers.-Nr. 17, Küche), 1 × 10,50  €\n1x\t\t10\tEURO\n1x\t\t50\tCENT\n\n"
       "Zeile 3: Bert (Pers.-Nr. =1+2), 1 × 5,00  €\n1x\t\t5\tEURO\n"},
      {"csv",
       "\xEF\xBB\xBFZeile;Name;Betrag;Anzahl;500 €;200 €;100 €;50 €;20 €;10 €;5 €;2 €;1 €;"
       "0,50 €;0,20 €;0,10 €;0,05 €;0,02 €;0,01 €;Personalnummer;Abteilung\r\n"
       "2;Anna;10,50;1;0;0;0;0;0;1;0;0;0;1;0;0;0;0;0;17;Küche\r\n"
       "3;Bert;5,00;1;0;0;0;0;0;0;1;0;0;0;0;0;0;0;0;'=1+2;\r\n"
       ";Summe;15,50;2;0;0;0;0;0;1;1;0;0;1;0;0;0;0;0\r\n"},
      {"json",
       "    {\"line\": 2, \"name\": \"Anna\", \"amount_cents\": 1050, \"count\": 1, "
       "\"number\": \"17\", \"department\": \"Küche\", \"pieces\": [{\"value_cents\": 1000, "
       "\"count\": 1}, {\"value_cents\": 50, \"count\": 1}]},\n"
       "    {\"line\": 3, \"name\": \"Bert\", \"amount_cents\": 500, \"count\": 1, "
       "\"number\": \"=1+2\", \"department\": \"\", \"pieces\": [{\"value_cents\": 500, "
       "\"count\": 1}]}\n"},
  };
  for (const auto& [format, expected] : cases) {
    // From a file, read twice, and from standard input, whose envelopes are held.
    for (const auto& [source, input] :
         {std::pair{PathOf("liste.csv"), std::string()}, {std::string("-"), list}}) {
      const CommandRun run =
          Command({"--persons", source, "--envelopes", "--format", format}, input);
      EXPECT_EQ(run.status, 0) << run.err;
      // Line ends of the system apply to text alone; the CSV is expected with CRLF and JSON with
      // LF on any system.
      EXPECT_NE(run.out.find(format == "text" ? Native(expected) : expected), std::string::npos)
          << format << " " << source << "\n"
          << run.out;
    }
  }
}

// Anna and Cem make 11,20 € for Küche, and the two Berts without a department 10,00 €. Küche comes
// first because Anna's line does, and Cem joins her group although Bert stands between them. The
// column is called Kostenstelle here, which the option Abteilung accepts as well.
TEST_F(PayrollCommandTest, SubtotalsPerDepartmentInTheOrderTheyFirstAppear) {
  const std::string list =
      "Name;Betrag;Anzahl;Kostenstelle\r\nAnna;10,50;1;Küche\r\nBert;5;2;\r\nCem;0,70;1;Küche\r\n";
  WriteAll(PathOf("liste.csv"), list);
  // In the CSV the subtotals follow the total row after an empty line, with a header of their own.
  // With cash rounded to 0,50 €, Cem's 0,70 € becomes 0,50 € in cash and 0,20 € by transfer, so
  // Küche has 1100 cents in cash and 20 by transfer.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--format", "text"},
       Native("\nSummen je Abteilung\n\n"
              "Küche: 2 Personen, 11,20  €\n1x\t\t10\tEURO\n2x\t\t50\tCENT\n1x\t\t20\tCENT\n\n"
              "ohne Abteilung: 2 Personen, 10,00  €\n2x\t\t5\tEURO\n")},
      {{"--format", "csv", "--envelopes"},
       ";Summe;21,20;4;0;0;0;0;0;1;2;0;0;2;1;0;0;0;0\r\n\r\n"
       "Abteilung;Betrag;Personen;500 €;200 €;100 €;50 €;20 €;10 €;5 €;2 €;1 €;0,50 €;0,20 €;"
       "0,10 €;0,05 €;0,02 €;0,01 €\r\n"
       "Küche;11,20;2;0;0;0;0;0;1;0;0;0;2;1;0;0;0;0\r\n"
       ";10,00;2;0;0;0;0;0;0;2;0;0;0;0;0;0;0;0\r\n"},
      {{"--format", "json", "--round", "0,50"},
       "  \"groups\": [\n"
       "    {\"department\": \"Küche\", \"total_cents\": 1100, \"transfer_cents\": 20, "
       "\"persons\": 2, \"pieces\": [{\"value_cents\": 1000, \"count\": 1}, "
       "{\"value_cents\": 50, \"count\": 2}]},\n"
       "    {\"department\": \"\", \"total_cents\": 1000, \"transfer_cents\": 0, \"persons\": 2, "
       "\"pieces\": [{\"value_cents\": 500, \"count\": 2}]}\n  ]\n}\n"},
  };
  for (const auto& [options, expected] : cases) {
    for (const auto& [source, input] :
         {std::pair{PathOf("liste.csv"), std::string()}, {std::string("-"), list}}) {
      std::vector<std::string> args = {"--persons", source, "--group-by", "Abteilung"};
      // The format name is the second entry of each option list, which the failure message below
      // relies on when it prints options[1].
      args.insert(args.end(), options.begin(), options.end());
      const CommandRun run = Command(args, input);
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_NE(run.out.find(expected), std::string::npos) << options[1] << "\n" << run.out;
    }
  }
  // Grouping by a column that the header does not name is an error of the list, and nothing is
  // printed, rather than one group holding everybody.
  const CommandRun missing =
      Command({"--persons", "-", "--group-by", "Abteilung"}, "Name;Betrag\nAnna;1\n");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("--group-by Abteilung: die Kopfzeile der Liste nennt keine Spalte "
                             "Abteilung oder Kostenstelle"),
            std::string::npos)
      << missing.err;
}

// A limit of 100 € turns Anna's 1.200 € into 12 × 100 € and leaves her smaller pieces as they
// were.
TEST_F(PayrollCommandTest, TheLargestNoteAPersonGets) {
  const CommandRun text = Command({"--persons", "-", "--max-note", "100", "--envelopes"}, List);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find(Native("\nZeile 2: Anna Muster, 1 × 1.234,56  €\n"
                                 "12x\t\t100\tEURO\n1x\t\t20\tEURO\n1x\t\t10\tEURO\n2x\t\t2\tEURO\n"
                                 "1x\t\t50\tCENT\n1x\t\t5\tCENT\n1x\t\t1\tCENT\n")),
            std::string::npos)
      << text.out;
  // No amount or heading contains this text, so finding it would mean that a 500 € line was
  // printed.
  EXPECT_EQ(text.out.find("500\tEURO"), std::string::npos);

  // Without 20 €, 70 € under a largest note of 50 € is 50 + 10 + 10.
  const CommandRun csv = Command(
      {"--persons", "-", "--max-note=50", "--without", "20", "--envelopes", "--format", "csv"},
      "Carla;70\n");
  EXPECT_EQ(csv.status, 0) << csv.err;
  // Both kinds of exclusion shape the header: the notes above 50 € and the 20 € note have no
  // column.
  EXPECT_EQ(csv.out.rfind("\xEF\xBB\xBFZeile;Name;Betrag;Anzahl;50 €;10 €;5 €;", 0), 0u) << csv.out;
  EXPECT_NE(csv.out.find("\r\n1;Carla;70,00;1;1;2;0;"), std::string::npos) << csv.out;
}

// Each envelope holds the minimum pieces where its amount allows, the largest rule first; the
// totals add up what the envelopes hold.
TEST_F(PayrollCommandTest, MinimumPiecesInEachEnvelope) {
  // Anna first gets 5 € and 2 × 1 €, and the remaining 1.227,56 € is paid as usual, which adds a
  // second 5 € note. Bert's 6 € leave 1 € after the rule for 5 €, too little for two coins, so he
  // gets one. Carla's 0,60 € allows neither rule.
  const CommandRun run =
      Command({"--persons", "-", "--min", "1=2", "--min", "5=1", "--envelopes", "--format", "csv"},
              "Name;Betrag;Anzahl\nAnna;1.234,56;1\nBert;6;2\nCarla;0,60;1\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The total row multiplies by the number of persons: Anna's two 5 € notes and one for each of
  // the two Berts make 4.
  EXPECT_EQ(run.out,
            "\xEF\xBB\xBFZeile;Name;Betrag;Anzahl;500 €;200 €;100 €;50 €;20 €;10 €;5 €;2 €;1 €;"
            "0,50 €;0,20 €;0,10 €;0,05 €;0,02 €;0,01 €\r\n"
            "2;Anna;1.234,56;1;2;1;0;0;1;0;2;1;2;1;0;0;1;0;1\r\n"
            "3;Bert;6,00;2;0;0;0;0;0;0;1;0;1;0;0;0;0;0;0\r\n"
            "4;Carla;0,60;1;0;0;0;0;0;0;0;0;0;1;0;1;0;0;0\r\n"
            ";Summe;1.247,16;4;2;1;0;0;1;0;4;1;4;2;0;1;1;0;1\r\n");
}

// Cash rounded down to the step, the rest per person and in total by transfer; the control total
// is the list's, cash and transfer together.
TEST_F(PayrollCommandTest, CashRoundedDownAndTheRestByTransfer) {
  // One envelope's rounding: 12,34 € at a step of 0,50 € is 12,00 € in cash and 34 cents by
  // transfer, while 12,35 € at 0,05 € comes out even and transfers nothing.
  struct Case {
    std::string step;
    std::string amount;
    std::string transfer;  // per person, in cents
    // The pieces of one person's envelope as JSON, not multiplied by the count of 3.
    std::string pieces;
  };
  const Case cases[] = {
      {"0,05", "12,34", "4",
       "[{\"value_cents\": 1000, \"count\": 1}, {\"value_cents\": 200, "
       "\"count\": 1}, {\"value_cents\": 20, \"count\": 1}, "
       "{\"value_cents\": 10, \"count\": 1}]"},
      {"0,10", "12,34", "4",
       "[{\"value_cents\": 1000, \"count\": 1}, {\"value_cents\": 200, "
       "\"count\": 1}, {\"value_cents\": 20, \"count\": 1}, "
       "{\"value_cents\": 10, \"count\": 1}]"},
      {"0,50", "12,34", "34",
       "[{\"value_cents\": 1000, \"count\": 1}, {\"value_cents\": 200, "
       "\"count\": 1}]"},
      {"1", "12,99", "99",
       "[{\"value_cents\": 1000, \"count\": 1}, {\"value_cents\": 200, "
       "\"count\": 1}]"},
      {"0,05", "12,35", "0",
       "[{\"value_cents\": 1000, \"count\": 1}, {\"value_cents\": 200, "
       "\"count\": 1}, {\"value_cents\": 20, \"count\": 1}, "
       "{\"value_cents\": 10, \"count\": 1}, {\"value_cents\": 5, "
       "\"count\": 1}]"},
  };
  for (const Case& c : cases) {
    const CommandRun run =
        Command({"--persons", "-", "--round", c.step, "--envelopes", "--format", "json"},
                "Name;Betrag;Anzahl\nAnna;" + c.amount + ";3\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // The amount in cents is rebuilt from the German text: stoi stops at the comma, giving 12, and
    // substr(3) gives the cents, so 12,34 becomes 1234. New cases therefore need two digits before
    // the comma and two after it. The expected amount is the full one, before rounding.
    EXPECT_NE(
        run.out.find("\"amount_cents\": " +
                     std::to_string(std::stoi(c.amount) * 100 + std::stoi(c.amount.substr(3))) +
                     ", \"count\": 3, \"transfer_cents\": " + c.transfer +
                     ", \"pieces\": " + c.pieces + "}"),
        std::string::npos)
        << c.step << " " << c.amount << "\n"
        << run.out;
    // The total transfer is three times the one per person, as the line stands for three.
    EXPECT_NE(run.out.find("\"transfer_cents\": " + std::to_string(3 * std::stoi(c.transfer)) +
                           ",\n  \"persons\": 3,"),
              std::string::npos)
        << run.out;
  }

  // At a step of 0,50 €, Anna gets 1.234,50 € and each Bert 0,50 €, in cash 1.235,50 €. By
  // transfer go 0,06 € and 2 × 0,13 €, together 0,32 €.
  const std::string list = "Name;Betrag;Anzahl\nAnna;1.234,56;1\nBert;0,63;2\n";
  const CommandRun text = Command({"--persons", "-", "--round", "0,50", "--envelopes"}, list);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find(Native("\nSumme:   1.235,50  €\n")), std::string::npos) << text.out;
  EXPECT_NE(text.out.find(Native("\nPer Überweisung: 0,32  €\n")), std::string::npos);
  EXPECT_NE(text.out.find(Native("\nZeile 3: Bert, 2 × 0,63  €\n1x\t\t50\tCENT\n"
                                 "per Überweisung: 0,13  €\n")),
            std::string::npos);

  // Leaves 1 € as the largest piece, so Anna's cash is 1234 coins. Bert's 0,63 € rounds down to no
  // cash at all: his row stays, with zeros for the pieces and the whole amount as transfer. The
  // last column adds up 0,56 + 2 × 0,63 = 1,82 €.
  const CommandRun csv = Command(
      {"--persons", "-",         "--round",   "1",         "--envelopes", "--format",  "csv",
       "--without", "500",       "--without", "200",       "--without",   "100",       "--without",
       "50",        "--without", "20",        "--without", "10",          "--without", "5",
       "--without", "2"},
      list);
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "\xEF\xBB\xBFZeile;Name;Betrag;Anzahl;1 €;0,50 €;0,20 €;0,10 €;0,05 €;0,02 €;0,01 €;"
            "Überweisung\r\n"
            "2;Anna;1.234,56;1;1234;0;0;0;0;0;0;0,56\r\n"
            "3;Bert;0,63;2;0;0;0;0;0;0;0;0,63\r\n"
            ";Summe;1.235,82;3;1234;0;0;0;0;0;0;1,82\r\n");

  // 1.235,82 € is cash and transfer together and is accepted; 1.234 € is exactly the cash at this
  // step and must be refused.
  EXPECT_EQ(Command({"--persons", "-", "--round", "1", "--expect-total", "1.235,82"}, list).status,
            0);
  EXPECT_EQ(Command({"--persons", "-", "--round", "1", "--expect-total", "1.234"}, list).status, 6);
}

// The till's pieces from the command line or a file: the bank order asks only for what is
// missing, in whole units, and the output says what stays in the till.
TEST_F(PayrollCommandTest, ABankOrderForATillThatHoldsPiecesAlready) {
  WriteAll(PathOf("kasse.txt"), "500;1\r\n\r\n0,50;100\r\n");
  WriteAll(PathOf("schlecht.txt"), "500;1\n2=3\n");
  WriteAll(PathOf("doppelt.txt"), "500;1\n500;2\n");
  // The payout needs 2 × 500 €, and the till holds 5, so none are ordered and 3 stay. For 200 € it
  // needs one and has none, so a bundle of 100 is ordered and 99 stay.
  const CommandRun text = Command({"--persons", "-", "--bank-order", "--on-hand", "500=5",
                                   "--on-hand", "0,10=1", "--on-hand", "2=1"},
                                  List);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find(Native("\nBankbestellung\n\n100x\t\t200\tEURO\t1 Bündel à 100\n")),
            std::string::npos)
      << text.out;
  // A tab after EURO occurs in the bank order, where the packs follow, so this finds a 500 € order
  // but not the 500 € lines of the payout or the till.
  EXPECT_EQ(text.out.find("500\tEURO\t"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find(Native("\nIn der Kasse nach der Auszahlung\n\n3x\t\t500\tEURO\n"
                                 "99x\t\t200\tEURO\n")),
            std::string::npos)
      << text.out;
  // One 2 € coin of the two needed is there, so a roll of 25 is ordered and 1 + 25 - 2 = 24 stay.
  // For 10 cents it is 1 + 40 - 2 = 39, and for 50 cents, with none in the till, 40 - 3 = 37.
  EXPECT_NE(text.out.find(Native("\n24x\t\t2\tEURO\n37x\t\t50\tCENT\n39x\t\t10\tCENT\n")),
            std::string::npos);

  // The file holds one 500 € note of the two needed. One is missing, a whole bundle of 100 is
  // ordered, and 1 + 100 - 2 = 99 stay. Of the 100 coins of 50 cents, 3 are paid out and 97 stay.
  const CommandRun json = Command(
      {"--persons", "-", "--bank-order", "--on-hand", PathOf("kasse.txt"), "--format", "json"},
      List);
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("{\"value_cents\": 50000, \"unit\": \"bundle\", \"unit_size\": 100, "
                          "\"units\": 1, \"loose\": 0}"),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find(",\n  \"till_after\": [{\"value_cents\": 50000, \"count\": 99}, "),
            std::string::npos);
  EXPECT_NE(json.out.find("{\"value_cents\": 50, \"count\": 97}"), std::string::npos);

  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  // Errors of the command line carry the program's name and the hint at the help; errors inside a
  // file name the file and the line instead. A file that cannot be opened is status 2, the others
  // are status 1.
  const Case cases[] = {
      {{"--persons", "-", "--on-hand", "2=1"},
       1,
       "pavenzo-report: --on-hand gilt nur mit --bank-order\nHilfe: pavenzo-report --help\n"},
      {{"--persons", "-", "--bank-order", "--on-hand", "2=x"},
       1,
       "pavenzo-report: Ungültiger Kassenbestand „2=x“: erwartet WERT=STÜCK, etwa 2=50, oder eine "
       "Datei\nHilfe: pavenzo-report --help\n"},
      {{"--persons", "-", "--bank-order", "--on-hand", "2=1", "--on-hand", PathOf("kasse.txt")},
       1,
       "pavenzo-report: --on-hand nimmt entweder WERT=STÜCK oder eine Datei\nHilfe: "
       "pavenzo-report --help\n"},
      {{"--persons", "-", "--bank-order", "--on-hand", PathOf("schlecht.txt")},
       1,
       "Datei " + PathOf("schlecht.txt") + ", Zeile 2: „2=3“ ist kein WERT;STÜCK wie 2;50\n"},
      {{"--persons", "-", "--bank-order", "--on-hand", PathOf("doppelt.txt")},
       1,
       "Datei " + PathOf("doppelt.txt") + ", Zeile 2: 500 € steht schon in einer früheren Zeile\n"},
      {{"--persons", "-", "--bank-order", "--on-hand", PathOf("fehlt.txt")},
       2,
       "Datei " + PathOf("fehlt.txt") + " kann nicht geöffnet werden\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Command(c.args, List);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, Native(c.message));
  }
}

// The list's total against the payroll run's: equal, it is paid; otherwise both totals and the
// difference, status 6 and nothing on standard output, in every format and for a value file.
TEST_F(PayrollCommandTest, AControlTotalThatDiffersStopsWithStatusSix) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  // The control total is read like an amount, with or without the dot between thousands, so 1.200
  // means 1.200,00 €. The message gives the difference without a sign and says in words whether
  // the list has more or less: 2.000,01 - 1.235,76 = 764,25 € less.
  const Case cases[] = {
      {{"--persons", "-", "--expect-total", "1.235,76"}, 0, ""},
      {{"--persons", "-", "--expect-total=1235,76", "--format", "json"}, 0, ""},
      {{"--persons", "-", "--expect-total", "1.200"},
       6,
       "Die Summe der Liste ist 1.235,76 €, erwartet sind 1.200,00 €: 35,76 € mehr als "
       "erwartet\n"},
      {{"--persons", "-", "--expect-total", "2.000,01", "--envelopes", "--format", "csv"},
       6,
       "Die Summe der Liste ist 1.235,76 €, erwartet sind 2.000,01 €: 764,25 € weniger als "
       "erwartet\n"},
      {{"--expect-total", "1", Fixture("example.pvz")},
       6,
       "Die Summe der Liste ist 70.715,23 €, erwartet sind 1,00 €: 70.714,23 € mehr als "
       "erwartet\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Command(c.args, List);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err, Native(c.message));
    if (c.status != 0) {
      EXPECT_EQ(run.out, "");
    }
  }
  // From a file, which is read twice for its envelopes, as from standard input.
  WriteAll(PathOf("liste.csv"), List);
  // The check has to come before any envelope is written, since nothing may be on standard output
  // when it fails.
  const CommandRun file =
      Command({"--persons", PathOf("liste.csv"), "--envelopes", "--expect-total", "5"});
  EXPECT_EQ(file.status, 6);
  EXPECT_EQ(file.out, "");
}

TEST_F(PayrollCommandTest, AmountsTheDenominationsCannotPayStopWithStatusFive) {
  std::string list;
  for (int i = 1; i <= 12; ++i)
    list += "P" + std::to_string(i) + ";0,0" + std::to_string(i % 2 ? 1 : 3) + "\n";
  // 0,05 € can still be paid with one coin. This line must not be counted among the failures, or
  // the last message would speak of 3 further lines instead of 2.
  list += "Q;0,05\n";
  const CommandRun run =
      Command({"--persons", "-", "--without", "0,01", "--without", "0,02"}, list);
  EXPECT_EQ(run.status, 5);
  EXPECT_EQ(run.out, "");
  std::string expected;
  // Ten lines are named and the remaining two are summed up, so a long list does not flood the
  // error output.
  for (int i = 1; i <= 10; ++i) {
    expected += "Zeile " + std::to_string(i) + " (P" + std::to_string(i) + "): 0,0" +
                std::to_string(i % 2 ? 1 : 3) +
                " € lässt sich mit den gewählten Stückelungen nicht genau zahlen\n";
  }
  expected += "… und 2 weitere Zeilen ebenso\n";
  EXPECT_EQ(run.err, Native(expected));

  // The same check on a value file, where a single line fails and no summing line follows.
  const CommandRun sheet =
      Command({"--without", "0,01", "--without", "0,02", Fixture("example.pvz")});
  EXPECT_EQ(sheet.status, 5);
  EXPECT_EQ(sheet.out, "");
  EXPECT_EQ(sheet.err,
            Native("Zeile 2: 2.988,91 € lässt sich mit den gewählten Stückelungen nicht genau "
                   "zahlen\n"));
}

TEST_F(PayrollCommandTest, BadListsStopWithAMessageAndNoOutput) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string message;
  };
  // A dot with two digits after it is refused rather than read as a decimal point, and three
  // decimals are refused rather than rounded. An amount of 0 is an error beside others that pay
  // something, but a list that pays nothing at all ends with status 3. The name with the byte DF
  // is written as two literals, because the following "e" would otherwise be read as part of the
  // hex escape; the message prints the byte as \xDF.
  const Case cases[] = {
      {{"--persons", "-"},
       "Anna;5\nBert;12.50\n",
       1,
       "Zeile 2, Betrag: „12.50“ ist kein gültiger Betrag (höchstens 9.999.999,99, zwei "
       "Nachkommastellen, \".\" nur zwischen Tausendern)\n"},
      {{"--persons", "-"},
       "Anna;5;0\n",
       1,
       "Zeile 1, Anzahl: „0“ ist keine gültige Anzahl (1 bis 999999)\n"},
      {{"--persons", "-"}, "Name;Betrag\n", 3, "Kein Ergebnis: Die Summe ist 0\n"},
      {{"--persons", "-", "--format", "csv"},
       "\xEF\xBB\xBFM\xC3\xBCller;5\nStra\xDF"
       "e;6\n",
       1,
       "Zeile 2, Name: „Stra\\xDFe“ ist kein UTF-8, obwohl die Liste mit BOM als UTF-8 "
       "gespeichert ist\n"},
      {{"--persons", "-"},
       "Anna;1,000\n",
       1,
       "Zeile 1, Betrag: „1,000“ ist kein gültiger Betrag (höchstens 9.999.999,99, zwei "
       "Nachkommastellen, \".\" nur zwischen Tausendern)\n"},
      {{"--persons", "-"},
       "Anna;5\nBert;0\n",
       1,
       "Zeile 2, Betrag: „0“ ist 0 € und zahlt nichts aus\n"},
      {{"--persons", "-"}, "Anna;0\nBert;0\n", 3, "Kein Ergebnis: Die Summe ist 0\n"},
      {{"--persons", PathOf("fehlt.csv")},
       "",
       2,
       "Datei " + PathOf("fehlt.csv") + " kann nicht geöffnet werden\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Command(c.args, c.input);
    EXPECT_EQ(run.status, c.status) << c.input;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, Native(c.message));
  }

  // The line has 7 bytes, so the number given is 20,000 lines and 3 bytes and falls in the middle
  // of a line. A stream that fails must give status 2 and no output, rather than pass for a
  // shorter list that simply ended.
  testing::FailingInput failing("Anna;5\n", 7 * 20000 + 3);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunReportCommand({"--persons", "-"}, {failing, out, err}, automation), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), Native("Die Standardeingabe kann nicht gelesen werden\n"));
}

TEST_F(PayrollCommandTest, ALargeEnvelopeOutputComesOutWholeOrNotAtAll) {
  // Some megabytes of envelopes, more than the command holds in memory.
  std::string list = "Name;Betrag\n";
  std::string envelopes;
  for (int i = 1; i <= 20000; ++i) {
    list += "Person " + std::to_string(i) + ";1,00\n";
    envelopes += std::string(i == 1 ? "\n" : ",\n") + "    {\"line\": " + std::to_string(i + 1) +
                 ", \"name\": \"Person " + std::to_string(i) +
                 "\", \"amount_cents\": 100, \"count\": 1, \"pieces\": [{\"value_cents\": 100, "
                 "\"count\": 1}]}";
  }
  // 20,000 persons at 1,00 € make 2,000,000 cents, paid with one 1 € coin each.
  const std::string expected =
      "{\n  \"total_cents\": 2000000,\n  \"persons\": 20000,\n  \"pieces\": "
      "[{\"value_cents\": 100, \"count\": 20000}],\n  \"envelopes\": [" +
      envelopes + "\n  ]\n}\n";
  // The option for the list comes last and without its value, which withList appends.
  const std::vector<std::string> args = {"--envelopes", "--format", "json", "--persons"};
  const auto withList = [&](const std::string& persons) {
    std::vector<std::string> all = args;
    all.push_back(persons);
    return all;
  };
  WriteAll(PathOf("liste.csv"), list);
  WriteAll(PathOf("schlecht.csv"), list + "Zuletzt;1,005\n");

  // A file and input that can be read again are read twice; a pipe's envelopes are held.
  const auto piped = [&](const std::string& input) {
    // Command would supply a string stream, so the pipe needs a call of its own; the result has
    // the same form and can stand in the loops beside the others.
    testing::PipeInput in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunReportCommand(withList("-"), {in, out, err}, automation);
    return CommandRun{status, out.str(), err.str()};
  };
  // The three ways of reading must not be told apart by their output.
  for (const CommandRun& run :
       {Command(withList(PathOf("liste.csv"))), Command(withList("-"), list), piped(list)}) {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);
  }
  for (const CommandRun& bad :
       {Command(withList(PathOf("schlecht.csv"))), Command(withList("-"), list + "Zuletzt;1,005\n"),
        piped(list + "Zuletzt;1,005\n")}) {
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    // Compares the beginning alone: the line, the column and the value say that the right line was
    // refused.
    EXPECT_EQ(bad.err.rfind("Zeile 20002, Betrag: „1,005“", 0), 0u) << bad.err;
  }
}

// The later contents differ in three ways: another amount at the same length, one line fewer and
// one line more. The first has as many bytes and lines as the original, so comparing sizes would
// not notice it. The change is reported as a failure of the input, status 2.
TEST_F(PayrollCommandTest, AListChangedBetweenItsTwoReadingsIsAnError) {
  const std::string list = "Anna;5\nBert;7\n";
  for (const std::string& later : {std::string("Anna;5\nBert;8\n"), std::string("Anna;5\n"),
                                   std::string("Anna;5\nBert;7\nCarl;1\n")}) {
    testing::ChangingInput in(list, later);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunReportCommand({"--persons", "-", "--envelopes"}, {in, out, err}, automation), 2);
    EXPECT_EQ(err.str(), Native("Die Standardeingabe hat sich während des Lesens geändert\n"));
  }
}

TEST_F(PayrollCommandTest, OutputGoesIntoAFileWholeOrNotAtAll) {
  const std::string file = PathOf("umschlaege.csv");
  // The file exists beforehand with other contents, so the run has to replace it and not append to
  // it.
  WriteAll(file, "alt");
  const std::vector<std::string> args = {"--persons", "-", "--format", "csv", "--output", file};
  const CommandRun run = Command(args, List);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  // The file must hold the same bytes that the command would write to standard output without
  // --output, including the byte order mark and the line ends.
  EXPECT_EQ(ReadAll(file), Command({"--persons", "-", "--format", "csv"}, List).out);

  // A list that fails leaves the file as it was, and no temporary file beside it.
  const CommandRun bad = Command(args, "Anna;5\nBert;x\n");
  // The second line fails after the first was read without error, so a file written along the way
  // would already have been touched.
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(ReadAll(file), "alt");
  EXPECT_EQ(ReadAll(file), Command({"--persons", "-", "--format", "csv"}, List).out);
  // Lists the folder, so that a temporary file left behind would be found under whatever name it
  // had.
  EXPECT_EQ(Names(), std::vector<std::string>{"umschlaege.csv"});

  // Text reports and amounts in words go there as well; "-" is standard output.
  EXPECT_EQ(Command({"--words", "5", "--output", file}).status, 0);
  EXPECT_EQ(ReadAll(file), Native("Fünf Euro \n"));
  EXPECT_EQ(Command({"--words", "5", "--output", "-"}).out, Native("Fünf Euro \n"));

  // A folder in the place of the file cannot be replaced, which is a failure of the output with
  // status 2, and the message names the path.
  const std::string folder = PathOf("ordner");
  std::filesystem::create_directory(folder);
  const CommandRun refused = Command({"--words", "5", "--output", folder});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, Native("Datei " + folder + " kann nicht erstellt werden\n"));
}

// The command refuses these lines with status 1 and prints nothing on standard output.
TEST_F(PayrollCommandTest, CommandLinesThatMakeNoSense) {
  const std::string pvz = Fixture("example.pvz");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The cases cover unknown values, options given twice, options that need or exclude another one,
  // and missing names. In "--min=5=2" the first "=" ends the option and the rest is its value.
  // "-5" after --expect-total is taken as that option's value and refused as an amount, not read
  // as an option. The list of allowed formats depends on whether this build writes workbooks,
  // hence the two branches.
  const Case cases[] = {
    {{"--without", "3", pvz},
     "Unbekannte Stückelung „3“: erlaubt sind 500, 200, 100, 50, 20, 10, 5, 2, 1, 0,50, 0,20, "
     "0,10, 0,05, 0,02 und 0,01"},
#if PAVENZO_WORKBOOKS
    {{"--format", "xml", pvz}, "Ungültiges Format „xml“: erlaubt sind text, csv, json und xlsx"},
#else
    {{"--format", "xml", pvz}, "Ungültiges Format „xml“: erlaubt sind text, csv und json"},
    {{"--format", "xlsx", pvz},
     "Das Format xlsx schreibt diese Ausgabe von Pavenzo nicht; erlaubt sind text, csv und json"},
#endif
    {{"--format", "csv", "--format", "json", pvz}, "--format ist mehrfach angegeben"},
    {{"--bank-order", "--pack-size", "2", pvz},
     "Ungültige Packungsgröße „2“: erwartet WERT=STÜCK, etwa 0,01=100 (1 bis 100000 Stück)"},
    {{"--bank-order", "--pack-size", "2=0", pvz},
     "Ungültige Packungsgröße „2=0“: erwartet WERT=STÜCK, etwa 0,01=100 (1 bis 100000 Stück)"},
    {{"--bank-order", "--pack-size", "2=5", "--pack-size", "2=6", pvz},
     "--pack-size für 2 ist mehrfach angegeben"},
    {{"--pack-size", "2=5", pvz}, "--pack-size gilt nur mit --bank-order"},
    {{"--persons", "-", "--group-by", "Name"},
     "Ungültige Gruppierung „Name“: erlaubt sind Abteilung und Kostenstelle"},
    {{"--group-by", "Abteilung", pvz}, "--group-by gilt nur mit --persons"},
    {{"--persons", "-", "--group-by", "Abteilung", "--pdf", "-"},
     "--group-by gilt nicht mit --pdf"},
    {{"--persons", "-", pvz}, "Mit --persons keine weitere Datei angeben"},
    {{"--persons", ""}, "Nach --persons fehlt der Name der Liste"},
    {{"--envelopes"}, "Keine Datei angegeben"},
    {{"--word", "--without", "500", pvz}, "--without gilt nicht mit --word"},
    {{"--cp1252", "--persons", "-"}, "--persons gilt nicht mit --cp1252"},
    {{"--words", "5", "--envelopes"}, "--envelopes gilt nicht mit --words"},
    {{"--min", "5", pvz},
     "Ungültige Mindeststückzahl „5“: erwartet WERT=STÜCK, etwa 5=1 (1 bis 99 Stück)"},
    {{"--min", "5=100", pvz},
     "Ungültige Mindeststückzahl „5=100“: erwartet WERT=STÜCK, etwa 5=1 (1 bis 99 Stück)"},
    {{"--min", "5=1", "--min=5=2", pvz}, "--min für 5 € ist mehrfach angegeben"},
    {{"--min", "5=1", "--without", "5", pvz},
     "--min für 5 € gilt nicht: diese Stückelung wird nicht verwendet"},
    {{"--min", "200=1", "--max-note", "100", pvz},
     "--min für 200 € gilt nicht: diese Stückelung wird nicht verwendet"},
    {{"--round", "0,20", pvz}, "Ungültige Rundung „0,20“: erlaubt sind 0,05, 0,10, 0,50 und 1"},
    {{"--round", "1", "--pdf", "x.pdf", pvz}, "--round gilt nicht mit --pdf"},
    {{"--max-note", "2", pvz},
     "Ungültiger größter Schein „2“: erlaubt sind 500, 200, 100, 50, 20, 10 und 5"},
    {{"--max-note", "100", "--max-note", "50", pvz}, "--max-note ist mehrfach angegeben"},
    {{"--expect-total", "12.50", pvz},
     "Ungültige Kontrollsumme „12.50“: erwartet ist ein Betrag wie 1.234,56"},
    {{"--expect-total", "-5", pvz},
     "Ungültige Kontrollsumme „-5“: erwartet ist ein Betrag wie 1.234,56"},
    {{"--expect-total", "1.2345,00", pvz},
     "Ungültige Kontrollsumme „1.2345,00“: erwartet ist ein Betrag wie 1.234,56"},
    {{"--output", "a.pdf", "--pdf", "b.pdf", pvz}, "--output gilt nicht mit --pdf"},
    {{"--output", "a.txt", "--word", pvz}, "--output gilt nicht mit --word"},
    {{"--output=", pvz}, "Nach --output fehlt der Name der Datei"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Command(c.args);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.out, "");
    // The table holds the bare message; the program's name before it and the hint at the help
    // after it are the same for all cases.
    EXPECT_EQ(run.err, Native("pavenzo-report: " + c.message + "\nHilfe: pavenzo-report --help\n"));
  }
  // Leaving out a denomination twice is no contradiction.
  EXPECT_EQ(Command({"--without", "500", "--without=500", pvz}).status, 0);
}

TEST_F(PayrollCommandTest, HelpDescribesEveryPayrollOption) {
  // Searches for parts of the text, so the wording around an option may change freely. The spaces
  // around the 5 keep it from matching a digit inside a longer number such as 50.
  const std::string help = HelpText();
  for (const char* option :
       {"--persons LISTE", "--sheet NAME", "--without WERT", "--envelopes", "--bank-order",
        "--pack-size WERT=STÜCK", "--format text|csv|json", "--group-by Abteilung", " 5 "}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace pavenzo::cli
