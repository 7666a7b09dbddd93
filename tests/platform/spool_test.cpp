#include "platform/spool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace pavenzo {
namespace {

std::string Copied(const Spool& spool) {
  std::ostringstream out;
  EXPECT_TRUE(spool.CopyTo(out));
  return out.str();
}

TEST(SpoolTest, SmallOutputStaysInMemory) {
  Spool spool(16);
  EXPECT_TRUE(spool.Empty());
  EXPECT_EQ(Copied(spool), "");
  std::ostream out(&spool);
  out << "Summe: " << 42 << '\n';
  spool.Append("012345");
  EXPECT_FALSE(spool.Empty());
  EXPECT_FALSE(spool.Spilled());
  EXPECT_EQ(Copied(spool), "Summe: 42\n012345");
}

TEST(SpoolTest, LargeOutputGoesToATemporaryFileInOrder) {
  // Pieces shorter than the limit, one as long as it, one far longer, and single characters.
  Spool spool(16);
  std::ostream out(&spool);
  std::string expected;
  for (const std::string& piece : {std::string("0123456789"), std::string("abcdefghij"),
                                   std::string(16, 'x'), std::string(100, 'y'), std::string("z")}) {
    spool.Append(piece);
    expected += piece;
  }
  out << '!' << '?';
  expected += "!?";
  EXPECT_TRUE(spool.Spilled());
  EXPECT_TRUE(spool.Intact());
  EXPECT_EQ(Copied(spool), expected);

  // Copying reads the file from its start each time and leaves it ready for more.
  EXPECT_EQ(Copied(spool), expected);
  spool.Append(std::string(40, 'w'));
  EXPECT_EQ(Copied(spool), expected + std::string(40, 'w'));
}

// A temporary file that takes `room` bytes and then refuses, as a full disk does; that fails
// its flush or its reads from a given point; or whose content comes back short.
struct Faults {
  std::size_t room = SIZE_MAX;
  bool flushFails = false;
  std::size_t readFailsFrom = SIZE_MAX;
  std::size_t lost = 0;  // bytes at the end that never come back
};

class FaultyFile : public SpoolFile {
 public:
  explicit FaultyFile(Faults faults) : faults_(faults) {}

  bool Append(std::string_view bytes) override {
    const std::size_t fits = std::min(bytes.size(), faults_.room - std::min(faults_.room, size()));
    content_.append(bytes.substr(0, fits));
    return fits == bytes.size();
  }
  long long ReadAt(std::uint64_t offset, char* into, std::size_t size) override {
    if (offset >= faults_.readFailsFrom) return -1;
    const std::size_t kept = content_.size() - std::min(content_.size(), faults_.lost);
    if (offset >= kept) return 0;
    const std::size_t count = std::min<std::size_t>(size, kept - offset);
    std::memcpy(into, content_.data() + offset, count);
    return static_cast<long long>(count);
  }
  bool Flush() override { return !faults_.flushFails; }

 private:
  std::size_t size() const { return content_.size(); }
  Faults faults_;
  std::string content_;
};

TEST(SpoolTest, AFailureOfTheTemporaryFileAtAnyPointIsReported) {
  struct Case {
    const char* what;
    Faults faults;
    bool knownBefore;  // the failure is known before any byte goes out
  };
  const Case cases[] = {
      {"full at once", {.room = 0}, true},
      {"full after 1 byte", {.room = 1}, true},
      {"full after 16 bytes", {.room = 16}, true},
      {"full after 99 bytes", {.room = 99}, true},
      {"full at the last write", {.room = 189}, true},
      {"the last flush fails", {.flushFails = true}, true},
      {"the first read fails", {.readFailsFrom = 0}, false},
      {"a later read fails", {.readFailsFrom = 64}, false},
      {"the content comes back short", {.lost = 1}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Spool spool(16, [&] { return std::make_unique<FaultyFile>(test.faults); });
    // 20 pieces of 10 bytes: the file takes 190 of them in writes of 10, the last 10 wait.
    for (int piece = 0; piece < 20; ++piece) spool.Append("0123456789");
    std::ostringstream out;
    EXPECT_FALSE(spool.CopyTo(out));
    if (test.knownBefore) {
      EXPECT_FALSE(spool.Intact());
      EXPECT_EQ(out.str(), "");
    }
    // A failed spool stays failed, whatever comes after.
    spool.Append("more");
    std::ostringstream again;
    EXPECT_FALSE(spool.CopyTo(again));
  }

  // The same spool without a fault gives back all 200 bytes.
  Spool spool(16, [] { return std::make_unique<FaultyFile>(Faults{}); });
  for (int piece = 0; piece < 20; ++piece) spool.Append("0123456789");
  std::string expected;
  for (int piece = 0; piece < 20; ++piece) expected += "0123456789";
  EXPECT_EQ(Copied(spool), expected);
}

TEST(SpoolTest, WithoutATemporaryFileEverythingStaysInMemory) {
  Spool spool(4, [] { return nullptr; });
  spool.Append("0123456789");
  spool.Append("abc");
  EXPECT_FALSE(spool.Spilled());
  EXPECT_EQ(Copied(spool), "0123456789abc");
}

TEST(SpoolTest, AFailedOutputStreamIsReported) {
  Spool spool(4);
  spool.Append("0123456789");
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  EXPECT_FALSE(spool.CopyTo(out));
}

}  // namespace
}  // namespace pavenzo
