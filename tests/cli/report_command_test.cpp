/*
 * Runs the report command in the test's own process on made-up arguments and input, and compares
 * its exit status, standard output and standard error with exact expectations. Arguments pass
 * through the fixture's Command to RunCaught together with a recording automation object, so what
 * Word would have been asked to do can be read back as text. The cases tell the failures apart by
 * status: 1 for bad content or a bad command line, 2 for input that cannot be read, 3 for a sum of
 * 0 and 4 when Word fails. Expected text goes through Native, while Windows-1252 output is
 * compared as raw bytes.
 */
#include "cli/report_command.h"

#include "cli/command_line.h"
#include "cli/stdout_clipboard.h"
#include "command_run.h"
#include "support/recording_automation.h"
#include "support/temp_dir.h"
#include "support/test_streams.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <cstdio>

#include <fcntl.h>
#include <io.h>
#endif

namespace pavenzo::cli {
namespace {

// The temporary directory of the base class holds the sheets a test writes, and PathOf names files
// in it. Googletest builds a new fixture for each test, so neither files nor recorded calls pass
// from one test to the next.
class ReportCommandTest : public testing::TempDirTest {
 protected:
  // Wraps the input in a string stream for the overload below. Without an input the command finds
  // an empty standard input.
  CommandRun Command(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    return Command(args, in);
  }

  // Takes the stream itself, so that a test can hand in one that breaks off in the middle, which a
  // string cannot express.
  CommandRun Command(const std::vector<std::string>& args, std::istream& in) {
    return RunCaught(args, in, automation);
  }

  // One object serves every run within a test. A test that looks at the calls of a later run alone
  // has to clear the list first.
  testing::RecordingAutomation automation;
};

TEST_F(ReportCommandTest, PrintsTheReportOfTheExampleSheet) {
  const std::string text = Native(ReadAll(Fixture("example.txt")));
  // Not passed through Native: this output has to be the same bytes on every platform, with CR LF
  // line ends and the euro sign as the single byte 0x80.
  const std::string bytes = ReadAll(Fixture("example.cp1252"));
  const std::string file = ReadAll(Fixture("example.pvz"));
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::string expected;
  };
  // "-" reads the sheet from standard input, and it keeps that meaning after "--", where it might
  // have become a file name.
  const Case cases[] = {
      {{Fixture("example.pvz")}, "", text},
      {{"-"}, file, text},
      {{"--cp1252", Fixture("example.pvz")}, "", bytes},
      {{"--", "-"}, file, text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandRun run = Command(c.args, c.input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.expected);
    EXPECT_EQ(run.err, "");
  }
  // Checks the sum line in the expected files themselves, in both encodings, so that a damaged
  // fixture cannot agree with equally damaged output.
  EXPECT_NE(text.find(Native("Summe:   70.715,23  €\n")), std::string::npos);
  EXPECT_NE(bytes.find("Summe:   70.715,23  \x80\r\n"), std::string::npos);
}

TEST_F(ReportCommandTest, BadSheetsStopWithAMessageAndNoOutput) {
  // A sheet alternates amounts and counts, and a message's "Zeile" counts these pairs, not lines
  // of text. Here the pairs are 5 × 1, 7 × blank and 0,125 × 2, so the bad amount on the fifth
  // line is reported in Zeile 3, and the blank count before it is no error.
  WriteAll(PathOf("betrag.pvz"), "5\r\n1\r\n7\r\n\r\n0,125\r\n2\r\n");
  WriteAll(PathOf("anzahl.pvz"), "5\r\n1\r\n6\r\nzwei\r\n");
  // Both pairs are valid, but 5 × 0 and 0,00 × 3 add up to 0. That gives status 3, the same as the
  // empty file below.
  WriteAll(PathOf("null.pvz"), "5\r\n0\r\n0,00\r\n3\r\n");
  WriteAll(PathOf("leer.pvz"), "");
  // After 39 letters the two UTF-8 bytes of "ä" are bytes 40 and 41, so a cut at 40 bytes would
  // leave half a character. The expected message stops before it and ends in an ellipsis instead
  // of quoting the whole long line.
  WriteAll(PathOf("lang.pvz"),
           "1\r\n1\r\n" + std::string(39, 'a') + "äöü" + std::string(100000, 'b'));
  // A line that would clear the terminal and set its title, were it printed as it stands.
  WriteAll(PathOf("steuer.pvz"), "\x1B]0;x\x07\x1B[2J\x9B\r\n1\r\n");
  struct Case {
    std::string file;
    int status;
    std::string message;
  };
  // Control bytes are expected as visible escapes such as \x1B, in quoted values as well as in
  // file names. The byte 0x9B shows up as "›", its Windows-1252 character, and not as a control
  // code.
  const Case cases[] = {
      {PathOf("betrag.pvz"), 1, "Ungültiger Betrag in Zeile 3: „0,125“\n"},
      {PathOf("anzahl.pvz"), 1, "Ungültige Anzahl in Zeile 2: „zwei“\n"},
      {PathOf("fehlt.pvz"), 2, "Datei " + PathOf("fehlt.pvz") + " kann nicht geöffnet werden\n"},
      {PathOf("null.pvz"), 3, "Kein Ergebnis: Die Summe ist 0\n"},
      {PathOf("leer.pvz"), 3, "Kein Ergebnis: Die Summe ist 0\n"},
      {PathOf("lang.pvz"), 1, "Ungültiger Betrag in Zeile 2: „" + std::string(39, 'a') + "…“\n"},
      {PathOf("steuer.pvz"), 1, "Ungültiger Betrag in Zeile 1: „\\x1B]0;x\\x07\\x1B[2J›“\n"},
      {PathOf("feh\x1B[8mlt.pvz"), 2,
       "Datei " + PathOf("feh\\x1B[8mlt.pvz") + " kann nicht geöffnet werden\n"},
  };
  for (const Case& c : cases) {
    // Status and message must not depend on the output chosen, so each sheet is run once for
    // standard output and once for Word.
    for (const char* mode : {"", "--word"}) {
      std::vector<std::string> args = {c.file};
      if (*mode != '\0') args.insert(args.begin(), mode);
      const CommandRun run = Command(args);
      EXPECT_EQ(run.status, c.status) << c.file << mode;
      EXPECT_EQ(run.err, Native(c.message));
      EXPECT_EQ(run.out, "");
    }
  }
  // Looks at the calls of all the runs above together, since none of them cleared the list.
  EXPECT_TRUE(automation.calls.empty()) << "Word is never started for a bad sheet";
}

TEST_F(ReportCommandTest, AReadErrorOnStandardInputIsNoShortenedSheet) {
  // The rows before the failure would make a list of their own.
  const std::string file = ReadAll(Fixture("example.pvz"));
  // With size() - 1 all but the last byte arrives, so the text looks almost complete and only the
  // state of the stream tells that reading failed.
  for (const std::size_t failAt : {file.size() / 2, file.size() - 1}) {
    SCOPED_TRACE("failing after " + std::to_string(failAt) + " bytes");
    testing::FailingInput in(file, failAt);
    const CommandRun run = Command({"-"}, in);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, Native("Die Standardeingabe kann nicht gelesen werden\n"));
  }
}

TEST_F(ReportCommandTest, AValueFileLineLongerThan1MiBLoadsNothing) {
  // The middle line is 1,048,577 digits, one more than 1 MiB. The result is status 2, a failed
  // read, and not status 1 for an invalid amount, although valid pairs stand around it. The
  // 100,000 letters in the bad sheets test stay below the limit and are reported as an amount.
  const std::string bytes = "5\r\n1\r\n" + std::string((1 << 20) + 1, '1') + "\r\n1\r\n";
  WriteAll(PathOf("lang.pvz"), bytes);
  const CommandRun file = Command({PathOf("lang.pvz")});
  EXPECT_EQ(file.status, 2);
  EXPECT_EQ(file.out, "");
  EXPECT_EQ(file.err, Native("Datei " + PathOf("lang.pvz") + " kann nicht geöffnet werden\n"));
  // The same bytes through standard input meet the same limit, with the message for that source.
  const CommandRun piped = Command({"-"}, bytes);
  EXPECT_EQ(piped.status, 2);
  EXPECT_EQ(piped.out, "");
  EXPECT_EQ(piped.err, Native("Die Standardeingabe kann nicht gelesen werden\n"));
}

TEST_F(ReportCommandTest, WritesAnAmountInWords) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // Without --style and --lower the words come in style 3 with capitals, including the space that
  // ends "Fünf Euro " when there are no cents. "-0,56" is taken as the value of --words despite
  // its leading dash. An amount that is too large is still an answer: it goes to standard output
  // with status 0.
  const Case cases[] = {
      {{"--words", "70.715,23"},
       "Siebzigtausendsiebenhundertfünfzehn Euro und Dreiundzwanzig Cent\n"},
      {{"--words", "5,00"}, "Fünf Euro \n"},
      {{"--words", "-0,56"}, "Minus Sechsundfünfzig Cent\n"},
      {{"--words", "101", "--style", "0", "--lower"}, "einhundertundeins\n"},
      {{"--style", "1", "--words", "3,05"}, "Drei Komma nullFünf\n"},
      {{"--words", "1,01", "--style", "2", "--lower"}, "ein Euro eins\n"},
      {{"--words", "1.000.000.000.000"}, "Zahl zu groß\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandRun run = Command(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Native(c.out));
  }
}

TEST_F(ReportCommandTest, ACommandLineThatMakesNoSenseIsRefused) {
  // A file that cannot be opened would give status 2, so status 1 for names such as a.pvz shows
  // that the arguments were refused before the file was tried. Among the cases are options of the
  // two modes mixed, such as --words with --cp1252 or a sheet with --lower.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--words"},
      {"--words", "abc"},
      {"--words", ""},
      {"--words", "5", "--style", "4"},
      {"--words", "5", "--style"},
      {"--words", "5", "datei.pvz"},
      {"--words", "5", "--cp1252"},
      {"--word", "--words", "5"},
      {"a.pvz", "b.pvz"},
      {"a.pvz", "--lower"},
      {"--style", "2", "a.pvz"},
      {"--farbe", "a.pvz"},
      {"--style=", "--words", "5"},
      {"--words=5", "--style=4"},
      {"--cp1252=ja", "a.pvz"},
      {"--words", "5", "6"},             // a word beyond the complete command
      {"--words", "5", "--words", "6"},  // one of the two would be ignored
      {"--words", "5", "--style", "1", "--style=2"},
      {"-", "a.pvz"},
      {"--", "a.pvz", "b.pvz"},
  };
  for (const auto& args : cases) {
    const CommandRun run = Command(args);
    EXPECT_EQ(run.status, 1) << ::testing::PrintToString(args);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.err.empty());
  }
  // A bad amount gets a plain message, whereas errors in the options below carry the program name
  // and a pointer to --help.
  EXPECT_EQ(Command({"--words", "abc"}).err, Native("Kein gültiger Betrag: „abc“\n"));
  EXPECT_EQ(Command({"--farbe"}).err,
            Native("pavenzo-report: Unbekannte Option --farbe\nHilfe: pavenzo-report --help\n"));
  // Only the part before "=" is named as the unknown option; the value "rot" is left out.
  EXPECT_EQ(Command({"--farbe=rot", "a.pvz"}).err,
            Native("pavenzo-report: Unbekannte Option --farbe\nHilfe: pavenzo-report --help\n"));
  EXPECT_EQ(Command({"--lower=ja", "--words", "1"}).err,
            Native("pavenzo-report: --lower nimmt keinen Wert\nHilfe: pavenzo-report --help\n"));
  EXPECT_EQ(
      Command({"--words", "5", "--words", "6"}).err,
      Native("pavenzo-report: --words ist mehrfach angegeben\nHilfe: pavenzo-report --help\n"));
  // Option names are escaped like file names, so an argument cannot send control sequences to the
  // terminal through the message.
  EXPECT_EQ(Command({"--\x1B[2J"}).err,
            Native("pavenzo-report: Unbekannte Option --\\x1B[2J\nHilfe: pavenzo-report --help\n"));
}

TEST_F(ReportCommandTest, HelpAndVersionAnswerWhereverTheyStand) {
  // Help has to win over errors that would otherwise refuse the line: an unknown option before it,
  // a style out of range, or surplus words after it. Given before --version, it is the one that
  // answers.
  const std::vector<std::vector<std::string>> helps = {{"--help"},
                                                       {"a.pvz", "--help"},
                                                       {"--farbe", "-h"},
                                                       {"--style", "9", "--help", "x", "y"},
                                                       {"--help", "--version"}};
  for (const auto& args : helps) {
    const CommandRun help = Command(args);
    EXPECT_EQ(help.status, 0) << ::testing::PrintToString(args);
    EXPECT_NE(help.out.find("pavenzo-report --words BETRAG"), std::string::npos);
    EXPECT_EQ(help.err, "");
  }
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--version"}, {"--words", "5", "--lower=1", "--version"}, {"a", "b", "--version"}}) {
    const CommandRun version = Command(args);
    EXPECT_EQ(version.status, 0) << ::testing::PrintToString(args);
    // rfind with position 0 can match only at the very start, so this tests a prefix. The rest of
    // the version stays open.
    EXPECT_EQ(version.out.rfind("pavenzo-report 3.", 0), 0u);
  }
  // After "--" and as the value of an option, they are a file and an amount.
  EXPECT_EQ(Command({"--", "--help"}).status, 2);
  // --words takes the next argument whatever it looks like, so "--help" is parsed as an amount and
  // fails there.
  EXPECT_EQ(Command({"--words", "--help"}).err, Native("Kein gültiger Betrag: „--help“\n"));
}

TEST_F(ReportCommandTest, AValueMayFollowAnEqualsSign) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // The split is at the first "=", so "--words=a=b" has the value "a=b". An empty expected output
  // marks a case that must fail with status 1.
  const Case cases[] = {
      {{"--words=101", "--style=0", "--lower"}, "einhundertundeins\n"},
      {{"--words=-0,56"}, "Minus Sechsundfünfzig Cent\n"},
      {{"--style=2", "--words", "1,01"}, "Ein Euro Eins\n"},
      {{"--words=a=b"}, ""},
  };
  for (const Case& c : cases) {
    const CommandRun run = Command(c.args);
    EXPECT_EQ(run.status, c.out.empty() ? 1 : 0) << ::testing::PrintToString(c.args);
    EXPECT_EQ(run.out, Native(c.out));
  }
  EXPECT_EQ(Command({"--words=a=b"}).err, Native("Kein gültiger Betrag: „a=b“\n"));
}

TEST_F(ReportCommandTest, WordBuildsTheDocumentAndLeavesItOpen) {
  const CommandRun run = Command({"--word", Fixture("example.pvz")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  // Only the two ends of the recording are fixed. Word is created first and shown last, so the
  // document is built unseen, and no Quit may follow that would close it.
  EXPECT_EQ(automation.calls.front(), "create Word.Application");
  EXPECT_EQ(automation.calls.back(), "put Word1.Visible = true");
}

// Where the command has a clipboard (Windows) the fallback uses it, as the window does; the
// tests under Wine check that. Elsewhere the report comes out on standard output.
TEST_F(ReportCommandTest, WhereWordFailsTheReportIsNotLost) {
#ifdef _WIN32
  const std::string expectedOut;
  const std::string expectedCp1252Out;
  const std::string fallback =
      "Word ist nicht erreichbar; die Liste steht stattdessen in der Zwischenablage\n";
#else
  const std::string expectedOut = Native(ReadAll(Fixture("example.txt")));
  // The fallback has to honour --cp1252 as normal output does, hence a second expectation in raw
  // bytes.
  const std::string expectedCp1252Out = ReadAll(Fixture("example.cp1252"));
  const std::string fallback =
      "Word ist nicht erreichbar; die Liste steht stattdessen auf der Standardausgabe\n";
#endif
  // Fails at the very first step, so there is no Word instance to clean up. The report is
  // delivered all the same, yet status 4 still tells the caller that Word failed.
  automation.failOn = "create";
  CommandRun run = Command({"--word", Fixture("example.pvz")});
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.out, expectedOut);
  EXPECT_EQ(run.err, Native(fallback));

  // Started, then refused: the unseen instance is asked to quit as the command ends.
  automation.calls.clear();
  automation.failOn = "get Word1.Documents";
  run = Command({"--word", "--cp1252", Fixture("example.pvz")});
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.out, expectedCp1252Out);
  EXPECT_EQ(automation.calls.back(), "call Word1.Quit()");

#ifndef _WIN32
  // Calls the command directly with the system's own automation instead of the recording one, to
  // show that the fallback also works where there is no Word to reach and no failure was staged.
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const auto none = automation::MakeSystemAutomation();
  EXPECT_EQ(RunReportCommand({"--word", Fixture("example.pvz")}, {in, out, err}, *none), 4);
  EXPECT_EQ(out.str(), Native(ReadAll(Fixture("example.txt"))));
#endif
}

#ifdef _WIN32
// Every line end the command writes is its own; the C runtime must add none to any stream.
TEST(CommandLine, StandardStreamsCarryBytesAsTheyAre) {
  UseBinaryStandardStreams();
  // _setmode returns the mode that was set before the call. Getting _O_BINARY back therefore
  // proves that the stream was binary already, and the call itself then changes nothing.
  for (FILE* stream : {stdin, stdout, stderr}) {
    EXPECT_EQ(_setmode(_fileno(stream), _O_BINARY), _O_BINARY);
  }
}
#endif

}  // namespace
}  // namespace pavenzo::cli
