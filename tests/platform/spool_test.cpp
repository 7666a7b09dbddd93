#include "platform/spool.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(Copied(spool), expected);

  // Copying reads the file from its start each time and leaves it ready for more.
  EXPECT_EQ(Copied(spool), expected);
  spool.Append(std::string(40, 'w'));
  EXPECT_EQ(Copied(spool), expected + std::string(40, 'w'));
}

}  // namespace
}  // namespace pavenzo
