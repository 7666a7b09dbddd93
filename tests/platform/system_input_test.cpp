#include "platform/system_input.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pavenzo {
namespace {

class SystemInputTest : public testing::TempDirTest {};

std::string ReadWhole(std::istream& in) {
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SystemInputTest, ReadsAFileByteForByte) {
  // CR LF, Ctrl-Z and a zero byte, which a text mode would change or take for the end.
  const std::string bytes = std::string("1,00\r\n\x1A\0\xFF", 9) + std::string(100'000, 'x');
  WriteAll(PathOf("werte.pvz"), bytes);
  SystemInput file(PathOf("werte.pvz"));
  ASSERT_TRUE(file.is_open());
  EXPECT_EQ(file.rdbuf()->in_avail(), static_cast<std::streamsize>(bytes.size()));
  std::string first(6, '\0');
  file.read(first.data(), 6);
  EXPECT_EQ(first, "1,00\r\n");
  EXPECT_EQ(file.rdbuf()->in_avail(), static_cast<std::streamsize>(bytes.size() - 6));
  EXPECT_EQ(ReadWhole(file), bytes.substr(6));
  EXPECT_FALSE(file.bad());
}

TEST_F(SystemInputTest, AFileCanBeReadAgainFromAPlaceItGave) {
  const std::string bytes = "Name;Betrag\n" + std::string(10'000, 'x');
  WriteAll(PathOf("liste.csv"), bytes);
  SystemInput file(PathOf("liste.csv"));
  std::string head(5, '\0');
  file.read(head.data(), 5);
  // Bytes of the file wait in the stream's buffer by now; the place is the reader's, not the
  // system's.
  const std::streampos place = file.tellg();
  EXPECT_EQ(place, std::streampos(5));
  EXPECT_EQ(ReadWhole(file), bytes.substr(5));
  file.clear();
  ASSERT_TRUE(file.seekg(place));
  EXPECT_EQ(ReadWhole(file), bytes.substr(5));
  file.clear();
  ASSERT_TRUE(file.seekg(0));
  EXPECT_EQ(ReadWhole(file), bytes);
}

TEST_F(SystemInputTest, AMissingFileIsNotOpen) {
  SystemInput file(PathOf("fehlt.pvz"));
  EXPECT_FALSE(file.is_open());
  EXPECT_FALSE(file.good());
}

#ifndef _WIN32
// A folder opens for reading but cannot be read: a real read error, from the system itself.
TEST_F(SystemInputTest, AReadErrorMakesTheStreamBad) {
  SystemInput folder(dir_.string());
  ASSERT_TRUE(folder.is_open());
  char byte;
  folder.read(&byte, 1);
  EXPECT_TRUE(folder.bad());
}

TEST_F(SystemInputTest, ANamedPipeWithoutWriterReadsAsEmptyInsteadOfWaiting) {
  ASSERT_EQ(mkfifo(PathOf("rohr").c_str(), 0600), 0);
  SystemInput pipe(PathOf("rohr"));
  ASSERT_TRUE(pipe.is_open());
  // A pipe cannot give its bytes twice, so it has no place to go back to.
  EXPECT_EQ(pipe.tellg(), std::streampos(-1));
  EXPECT_EQ(ReadWhole(pipe), "");
  EXPECT_FALSE(pipe.bad());
}

TEST_F(SystemInputTest, StandardInputReportsItsReadErrorsToo) {
  const int saved = dup(0);
  const int folder = open(dir_.c_str(), O_RDONLY);
  ASSERT_GE(folder, 0);
  dup2(folder, 0);
  close(folder);
  {
    SystemInput in;
    char chunk[16];
    in.read(chunk, sizeof chunk);
    EXPECT_TRUE(in.bad());
  }
  WriteAll(PathOf("eingabe"), "5\r\n2\r\n");
  const int file = open(PathOf("eingabe").c_str(), O_RDONLY);
  dup2(file, 0);
  close(file);
  {
    SystemInput in;
    EXPECT_EQ(ReadWhole(in), "5\r\n2\r\n");
    EXPECT_FALSE(in.bad());
  }
  dup2(saved, 0);
  close(saved);
}
#endif

}  // namespace
}  // namespace pavenzo
