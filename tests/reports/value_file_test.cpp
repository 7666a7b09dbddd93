/*
 * Checks how a value file is split into lines and how a PayoutSheet is saved to and loaded from
 * one. ReadValueFile works on a stream and returns the lines, their count, a level and an overlong
 * flag; SaveValues and LoadValues connect a path with a sheet. A file alternates amount and count,
 * two lines for each visible row. The ValueFileTest cases run in a temporary directory, where they
 * can also see what a failed save leaves behind.
 */
#include "reports/value_file.h"

#include "platform/platform_error.h"
#include "support/sheet_rows.h"
#include "support/temp_dir.h"
#include "support/test_streams.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>

#include <sys/resource.h>
#endif

namespace pavenzo {
namespace {

using testing::AllRows;
using testing::FillRows;
using Lines = std::vector<std::string>;

std::string Fixture(const std::string& name) {
  return std::string(FIXTURE_DIR) + "/" + name;
}

ValueFileContent ReadFixture(const std::string& name) {
  std::ifstream file(Fixture(name), std::ios::binary);
  // EXPECT, because ASSERT returns without a value and would not compile in a function that has a
  // result.
  EXPECT_TRUE(file.is_open()) << name;
  return ReadValueFile(file);
}

Lines Numbered(int from, int to) {
  Lines lines;
  for (int i = from; i < to; ++i) lines.push_back(std::to_string(i));
  return lines;
}

// The first lines a file gives and that the rest of the kept lines are empty.
void ExpectLines(const ValueFileContent& content, const Lines& first) {
  // Guards the iterator arithmetic below. On failure ASSERT leaves this helper, but the calling
  // test goes on.
  ASSERT_GE(content.lines.size(), first.size());
  EXPECT_EQ(Lines(content.lines.begin(), content.lines.begin() + first.size()), first);
  for (std::size_t i = first.size(); i < content.lines.size(); ++i) {
    EXPECT_EQ(content.lines[i], "") << "line " << i;
  }
}

TEST(ReadValueFile, SplitsLinesAndTakesTheLevelFromTheirNumber) {
  struct Case {
    const char* file;
    std::size_t lineCount;
    int level;
    Lines first;
  };
  // The line count sets the level, and the level sets how many lines are kept: 2 * (level * 10 +
  // 10). So 21 lines are counted but still mean level 0, with "0" to "19" kept and the last one
  // dropped.
  const Case cases[] = {
      {"empty.pvz", 0, 0, {}},
      {"one_line.pvz", 1, 0, {"12,50"}},
      {"lines_21.pvz", 21, 0, Numbered(0, 20)},
      {"lines_59.pvz", 59, 1, Numbered(0, 40)},
      {"lines_61.pvz", 60, 2, Numbered(0, 60)},  // no line beyond the 60th is read
      {"zero_byte.pvz", 3, 0, {"12,50", "3", "7"}},
      {"cr_only.pvz", 4, 0, {"1", "2", "", "4"}},
      {"lf_only.pvz", 4, 0, {"1", "2", "", "4"}},
      {"no_final_line_end.pvz", 3, 0, {"1", "2", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const ValueFileContent content = ReadFixture(c.file);
    EXPECT_EQ(content.lineCount, c.lineCount);
    EXPECT_EQ(content.level, c.level);
    EXPECT_EQ(content.lines.size(), std::size_t(2 * (c.level * 10 + 10)));
    ExpectLines(content, c.first);
  }
}

TEST(ReadValueFile, LineEndsOfEveryKind) {
  struct Case {
    std::string bytes;
    std::size_t lineCount;
    Lines first;
  };
  // A zero byte ends the reading: "a\r\0\nb" gives one line, "a". Those strings need an explicit
  // length, or the literal would stop there as well.
  const Case cases[] = {
      {"\r\n", 1, {""}},
      {"\n\r", 2, {"", ""}},            // LF then a lone CR: two line ends
      {"a\r\r\nb", 3, {"a", "", "b"}},  // lone CR, then CR LF
      {"a\n\r\nb\r", 3, {"a", "", "b"}},
      {std::string("\0abc", 4), 0, {}},
      {std::string("a\r\0\nb", 5), 1, {"a"}},
  };
  for (const Case& c : cases) {
    std::istringstream bytes(c.bytes);
    const ValueFileContent content = ReadValueFile(bytes);
    EXPECT_EQ(content.lineCount, c.lineCount) << c.bytes;
    ExpectLines(content, c.first);
  }
}

TEST(ReadValueFile, ChunkBordersDoNotSplitACrLf) {
  // The reader takes 64 KiB at a time; a CR LF across that border is one line end.
  std::string bytes(64 * 1024 - 1, 'x');
  // The CR is byte 65,536, the last of the first chunk, and the LF opens the next. Taken as two
  // line ends they would give three lines and move "5" to lines[2].
  bytes += "\r\n5\r\n";
  std::istringstream stream(bytes);
  const ValueFileContent content = ReadValueFile(stream);
  EXPECT_EQ(content.lineCount, 2u);
  EXPECT_EQ(content.lines[0].size(), 64u * 1024 - 1);
  EXPECT_EQ(content.lines[1], "5");
}

TEST(ReadValueFile, HighBytesAreWindows1252) {
  const ValueFileContent content = ReadFixture("bytes_128_to_255.pvz");
  EXPECT_EQ(content.lineCount, 2u);
  EXPECT_EQ(content.lines[1], "€");
  const std::string& all = content.lines[0];
  // Searching from position 0 makes rfind a starts-with test. Byte 0x81 has no Windows-1252
  // character and comes through as U+0081, where PersonsListReader refuses it.
  EXPECT_EQ(all.rfind("€\u0081‚ƒ„", 0), 0u);
  EXPECT_NE(all.find("ÄÅÆÇ"), std::string::npos);
  EXPECT_NE(all.find("ßàá"), std::string::npos);
  EXPECT_EQ(all.substr(all.size() - 4), "þÿ");
}

TEST(ReadValueFile, StopsAfterTheLinesThatThirtyRowsUse) {
  // A gigabyte of rows, and a read error after it: nothing beyond the first chunk is asked for.
  testing::FailingInput rows("1,00\r\n", 1'000'000'000);
  // Sixty lines of six bytes are 360 bytes, so the first chunk already holds everything that
  // thirty rows use.
  const ValueFileContent content = ReadValueFile(rows);
  EXPECT_FALSE(rows.bad());
  EXPECT_LE(rows.Delivered(), 64u * 1024);
  EXPECT_EQ(content.level, 2);
  EXPECT_EQ(content.lines, Lines(60, "1,00"));
}

TEST(ReadValueFile, AReadErrorIsNoEnd) {
  struct Case {
    std::string bytes;
    std::size_t failAt;
  };
  const Case cases[] = {
      {"12,50", 3},                 // within the first line
      {"12,50\r\n3\r\n7\r\n", 40},  // after some rows
      {"x", 200'000},               // after a line longer than what is read at a time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failAt);
    testing::FailingInput input(c.bytes, c.failAt);
    // A failed read is not thrown from here but stays in the stream, so a caller must check bad()
    // before it uses the content.
    ReadValueFile(input);
    EXPECT_TRUE(input.bad());
  }
}

TEST(ReadValueFile, ALineOfUpTo1MiBIsKeptWholeAndALongerOneIsNoValueFile) {
  constexpr std::size_t MiB = 1 << 20;
  // The limit counts the bytes as they stand in the file, not as they grow in UTF-8.
  const std::string longest = std::string(MiB - 1, '7') + "\xE4";
  // The long line is exactly 1 MiB in the file. Its ä takes two bytes in UTF-8, so the kept text
  // is one byte over the limit and still allowed.
  std::istringstream fits("1\r\n" + longest + "\r\n2\r\n");
  const ValueFileContent content = ReadValueFile(fits);
  EXPECT_FALSE(content.overlong);
  EXPECT_EQ(content.lineCount, 3u);
  EXPECT_EQ(content.lines[1], std::string(MiB - 1, '7') + "ä");
  EXPECT_EQ(content.lines[2], "2");

  struct Case {
    const char* what;
    std::string bytes;
    bool overlong;
  };
  const std::string rows = [] {
    std::string all;
    for (int line = 0; line < 60; ++line) all += "1,00\r\n";
    return all;
  }();
  // Reading is over after sixty lines or at a zero byte, so 2 MiB behind either do not set the
  // flag.
  const Case cases[] = {
      {"one byte more", "1\r\n" + longest + "x\r\n", true},
      {"the last line, without a line end", "1\r\n" + std::string(MiB + 1, '7'), true},
      {"after the lines that thirty rows use", rows + std::string(2 * MiB, '7'), false},
      {"after a zero byte", "1\r\n" + std::string(1, '\0') + std::string(2 * MiB, '7'), false},
  };
  for (const Case& c : cases) {
    std::istringstream bytes(c.bytes);
    EXPECT_EQ(ReadValueFile(bytes).overlong, c.overlong) << c.what;
  }

  // An endless line is read no further than the limit.
  testing::FailingInput endless("7", 1'000'000'000);
  EXPECT_TRUE(ReadValueFile(endless).overlong);
  EXPECT_FALSE(endless.bad());
  // Bytes arrive in chunks, so the limit may be noticed up to one chunk late.
  EXPECT_LE(endless.Delivered(), MiB + std::size_t{64} * 1024);
}

class ValueFileTest : public testing::TempDirTest {};

TEST_F(ValueFileTest, SavesTheVisibleRowsAsWindows1252WithCrLf) {
  PayoutSheet sheet;
  FillRows(sheet, {{"1.250,00", "3"}, {"40,00", "1"}});
  const std::string path = PathOf("werte.pvz");
  SaveValues(sheet, path);
  std::string expected = "1.250,00\r\n3\r\n40,00\r\n1\r\n";
  // A new sheet shows ten rows, which makes four filled lines and 16 empty ones.
  for (int i = 0; i < 16; ++i) expected += "\r\n";
  EXPECT_EQ(ReadAll(path), expected);

  sheet.ExpandRows();  // rows 10 to 19 empty, still written
  sheet.SetText(AmountField(0), "Grüße €");
  SaveValues(sheet, path);
  const std::string bytes = ReadAll(path);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 40);
  // Seven characters of one byte each plus CR LF make the nine bytes compared.
  EXPECT_EQ(bytes.substr(0, 9),
            "Gr\xFC\xDF"
            "e \x80\r\n");
  EXPECT_EQ(Names(), Lines{"werte.pvz"});
}

TEST_F(ValueFileTest, LoadReplacesRowsAndLevel) {
  PayoutSheet sheet;
  sheet.ExpandRows();
  sheet.SetText(AmountField(15), "9");
  // Three lines mean level 0, so the sheet shrinks from twenty rows to ten and the "9" in row 15
  // is cleared.
  LoadValues(sheet, Fixture("no_final_line_end.pvz"));
  EXPECT_EQ(sheet.RowLevel(), 0);
  EXPECT_EQ(sheet.Amount(15), "");
  EXPECT_EQ(sheet.Amount(0), "1");
  EXPECT_EQ(sheet.Count(0), "2");
  EXPECT_EQ(sheet.Amount(1), "3");
  EXPECT_EQ(sheet.Count(1), "");

  LoadValues(sheet, Fixture("lines_61.pvz"));
  EXPECT_EQ(sheet.RowLevel(), 2);
  EXPECT_EQ(sheet.Amount(29), "58");
  EXPECT_EQ(sheet.Count(29), "59");
}

TEST_F(ValueFileTest, AFileShorterThanARowLoadsWithTheRestEmpty) {
  PayoutSheet sheet;
  FillRows(sheet, {{"7", "7"}, {"8", "8"}});
  // The order matters: the check after the loop expects the amount from one_line.pvz.
  for (const char* file : {"empty.pvz", "one_line.pvz"}) {
    SCOPED_TRACE(file);
    LoadValues(sheet, Fixture(file));
    EXPECT_EQ(sheet.RowLevel(), 0);
    EXPECT_EQ(sheet.Count(0), "");
    EXPECT_EQ(sheet.Amount(1), "");
  }
  EXPECT_EQ(sheet.Amount(0), "12,50");
}

TEST_F(ValueFileTest, RoundTripKeepsEveryTextAndEveryByte) {
  PayoutSheet sheet;
  sheet.ExpandRows();
  sheet.ExpandRows();
  FillRows(sheet, {{"abc", "1,5"}, {"", "3"}, {" 12 ", "-4"}});
  sheet.SetText(CountField(29), "1000000");
  const std::string path = PathOf("a.pvz");
  SaveValues(sheet, path);
  PayoutSheet loaded;
  LoadValues(loaded, path);
  EXPECT_EQ(loaded.RowLevel(), 2);
  EXPECT_EQ(AllRows(loaded), AllRows(sheet));

  LoadValues(loaded, Fixture("bytes_128_to_255.pvz"));
  SaveValues(loaded, path);
  // The fixture's two lines take 128 + 2 and 1 + 2 bytes. The saved file goes on with empty rows,
  // so only its start is compared.
  EXPECT_EQ(ReadAll(path).substr(0, 128 + 5), ReadAll(Fixture("bytes_128_to_255.pvz")));
}

TEST_F(ValueFileTest, ATextWithALineEndStaysOneLine) {
  PayoutSheet sheet;
  FillRows(sheet, {{"12\r\n50", "3\n"}, {"7", std::string("4\0", 2)}});
  const std::string path = PathOf("a.pvz");
  SaveValues(sheet, path);
  // CR, LF and the zero byte each become a blank. Written as they are, the line ends would shift
  // the later texts into wrong fields, and the zero would end the next load.
  EXPECT_EQ(ReadAll(path).substr(0, 19), "12  50\r\n3 \r\n7\r\n4 \r\n");
  PayoutSheet loaded;
  LoadValues(loaded, path);
  EXPECT_EQ(loaded.Amount(1), "7");
}

TEST_F(ValueFileTest, TheChangeRulesRunOnlyWhereATextChanges) {
  PayoutSheet sheet;
  FillRows(sheet, testing::ExampleRows());
  ASSERT_TRUE(sheet.Calculate().ok);
  const std::string path = PathOf("beispiel.pvz");
  SaveValues(sheet, path);

  LoadValues(sheet, path);
  EXPECT_TRUE(sheet.HasResult()) << "the same texts again change nothing";
  // Twenty empty lines on top of the twenty saved ones make 40, which means level 1.
  WriteAll(path, ReadAll(path) + std::string(20, '\n'));
  LoadValues(sheet, path);
  EXPECT_EQ(sheet.RowLevel(), 1);
  EXPECT_TRUE(sheet.HasResult()) << "more empty rows change no text";

  // The first amount is the same sum in another spelling, but texts are what is compared, and the
  // count differs too.
  WriteAll(path, "5.027,50\r\n2\r\n");
  LoadValues(sheet, path);
  EXPECT_FALSE(sheet.HasResult());
  EXPECT_TRUE(sheet.HasInput());
  WriteAll(path, "\r\n1\r\n");
  LoadValues(sheet, path);
  EXPECT_FALSE(sheet.HasInput());
}

TEST_F(ValueFileTest, LettersLoadAndTheNextCalculationMarksThem) {
  PayoutSheet sheet;
  WriteAll(PathOf("x.pvz"), "5\r\n1\r\nzehn\r\n2\r\n");
  LoadValues(sheet, PathOf("x.pvz"));
  const Outcome outcome = sheet.Calculate();
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.focus, AmountField(1));
  EXPECT_TRUE(sheet.IsMarked(AmountField(1)));
}

TEST_F(ValueFileTest, AFileThatCannotBeOpenedChangesNothing) {
  PayoutSheet sheet;
  FillRows(sheet, {{"5", "1"}});
  ASSERT_TRUE(sheet.Calculate().ok);
  const testing::Rows before = AllRows(sheet);
  // The overlong line follows a good first row. If rows were set while reading, 7 and 2 would
  // already be in the sheet when the load fails.
  WriteAll(PathOf("lang.pvz"), "7\r\n2\r\n" + std::string((1 << 20) + 1, '1') + "\r\n");
  for (const std::string& path : {PathOf("fehlt.pvz"), dir_.string(), PathOf("lang.pvz")}) {
    try {
      LoadValues(sheet, path);
      ADD_FAILURE() << path;
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.what(), "Datei " + path + " kann nicht geöffnet werden");
    }
  }
  EXPECT_EQ(AllRows(sheet), before);
  EXPECT_TRUE(sheet.HasResult());
}

TEST_F(ValueFileTest, AFailedSaveLeavesTheOldFileWhole) {
  PayoutSheet sheet;
  FillRows(sheet, {{"5", "1"}});
  const std::string old = PathOf("alt.pvz");
  WriteAll(old, "alter Inhalt\r\n");
  std::filesystem::create_directory(dir_ / "ordner");
  // On POSIX a rename could still replace a read-only file in a writable directory, so the save
  // has to respect the file's own permissions.
  std::filesystem::permissions(old, std::filesystem::perms::owner_read);

  for (const std::string& path : {PathOf("fehlt/neu.pvz"), PathOf("ordner"), old}) {
    try {
      SaveValues(sheet, path);
      ADD_FAILURE() << path;
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.what(), "Datei " + path + " kann nicht erstellt werden");
    }
  }
  EXPECT_EQ(ReadAll(old), "alter Inhalt\r\n");
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(Names(), (Lines{"alt.pvz", "ordner"}));
}

#ifndef _WIN32
// A file size limit makes writes fail as a full disk does, without needing one.
TEST_F(ValueFileTest, AFullDiskLeavesTheOldFileWhole) {
  PayoutSheet sheet;
  FillRows(sheet, testing::ExampleRows());
  const std::string path = PathOf("voll.pvz");
  WriteAll(path, "alt\r\n");

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // SIGXFSZ ends the process by default. When it is ignored, the write fails with an error that
  // SaveValues can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit drops, so it can be raised again. The first three lines already take 9 + 3
  // + 9 = 21 bytes.
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_THROW(SaveValues(sheet, path), PlatformError);
  // Limit and handler apply to the whole process and must be restored before later tests write
  // files.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(ReadAll(path), "alt\r\n");
  EXPECT_EQ(Names(), Lines{"voll.pvz"});
}

TEST_F(ValueFileTest, SavingThroughALinkReplacesTheFileItPointsTo) {
  PayoutSheet sheet;
  FillRows(sheet, {{"5", "1"}});
  WriteAll(PathOf("ziel.pvz"), "alt\r\n");
  std::filesystem::create_symlink("ziel.pvz", dir_ / "link.pvz");
  SaveValues(sheet, PathOf("link.pvz"));
  // Renaming a new file onto the link's path would replace the link and leave ziel.pvz with its
  // old content.
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "link.pvz"));
  EXPECT_EQ(ReadAll(PathOf("ziel.pvz")).substr(0, 6), "5\r\n1\r\n");
}
#endif

}  // namespace
}  // namespace pavenzo
