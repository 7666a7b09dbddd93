#include "reports/persons_list_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pavenzo {
namespace {

class PersonsListFileTest : public testing::TempDirTest {
 protected:
  // A header and `lines` lines of two persons with 1,00 € each, some lines replaced; about 6 MB,
  // so four parts are each larger than a mebibyte.
  void WriteList(const std::map<std::uint64_t, std::string>& replaced) {
    std::string bytes = "Betrag;Name;Anzahl\n";
    for (std::uint64_t line = 2; line <= Lines + 1; ++line) {
      const auto found = replaced.find(line);
      // Every usual line is 21 bytes long, so where the parts are cut is known.
      std::string number = std::to_string(line);
      number.insert(0, 6 - number.size(), '0');
      bytes += found != replaced.end() ? found->second : "1,00;Person " + number + ";2";
      bytes += '\n';
    }
    WriteAll(PathOf("liste.csv"), bytes);
  }

  PayrollTotals Pay(unsigned parts) {
    SystemInput file(PathOf("liste.csv"));
    return PayPersonsListFile(file, file, breakdown_, {}, {}, unpayable_, parts);
  }

  std::string ErrorOf(unsigned parts) {
    try {
      Pay(parts);
    } catch (const PersonsListError& error) {
      return error.what();
    }
    return "no error";
  }

  static constexpr std::uint64_t Lines = 300'000;
  const ExactBreakdown breakdown_{DenominationSet::All().Without(14)};  // without 1 cent
  UnpayableLines unpayable_;
};

TEST_F(PersonsListFileTest, PartsAddUpAsOnePass) {
  const std::string hidingLineEnds = "1,00;\"" + std::string(300'000, '\n') + "\";2";
  struct Case {
    const char* what;
    std::map<std::uint64_t, std::string> replaced;
    std::vector<Payee> unpayable;
  };
  const Case cases[] = {
      {"unpayable lines in the first, a middle and the last part, one of them quoted",
       {{3, "0,01;Anna;2"}, {150'000, "0,01;\"Doe; \"\"B\"\"\";2"}, {299'999, "0,01;Cem;2"}},
       {{3, "Anna", 1, 2}, {150'000, "Doe; \"B\"", 1, 2}, {299'999, "Cem", 1, 2}}},
      {"a quoted name whose line ends hide the first cut",
       {{70'000, hidingLineEnds}, {150'000, "0,01;Bert;2"}, {299'999, "0,01;Cem;2"}},
       {{150'000, "Bert", 1, 2}, {299'999, "Cem", 1, 2}}},
  };
  for (const Case& c : cases) {
    WriteList(c.replaced);
    for (unsigned parts : {1u, 4u}) {
      unpayable_ = {};
      const PayrollTotals totals = Pay(parts);
      const std::uint64_t paid = Lines - c.unpayable.size();
      EXPECT_EQ(totals.persons, 2 * paid) << c.what << parts;
      EXPECT_EQ(totals.totalCents, 200 * static_cast<std::int64_t>(paid)) << c.what << parts;
      EXPECT_EQ(totals.pieces[8], 2 * paid) << c.what << parts;  // 1 €
      EXPECT_EQ(unpayable_.count, c.unpayable.size()) << c.what << parts;
      EXPECT_EQ(unpayable_.first, c.unpayable) << c.what << parts;
    }
  }
}

TEST_F(PersonsListFileTest, TheFirstBadLineDecidesInAnyPart) {
  struct Case {
    const char* what;
    std::map<std::uint64_t, std::string> replaced;
    std::string message;
  };
  const std::string notAnAmount =
      " ist kein gültiger Betrag (höchstens 9.999.999,99, zwei Nachkommastellen, \".\" nur "
      "zwischen Tausendern)";
  const Case cases[] = {
      {"two bad lines in later parts",
       {{250'000, "x;Dora;1"}, {160'000, "y;Emil;1"}},
       "Zeile 160000, Betrag: „y“" + notAnAmount},

      {"a name missing in the last line", {{Lines + 1, "1,00;;1"}}, "Zeile 300001, Name: fehlt"},
      {"after a quoted field that hides line ends",
       {{70'000, "1,00;\"" + std::string(300'000, '\n') + "\";2"}, {100'000, "z;Fritz;1"}},
       "Zeile 100000, Betrag: „z“" + notAnAmount},
  };
  for (const Case& c : cases) {
    WriteList(c.replaced);
    EXPECT_EQ(ErrorOf(4), c.message) << c.what;
  }
}

// A part with nothing but zero amounts cannot tell alone whether they are refused. The cut
// before the last of four parts falls after line 225,001 (the first LF from three quarters of
// 6,300,019 bytes on); the zeros begin there or next to it.
TEST_F(PersonsListFileTest, ZeroAmountsFillingAPartAreRefusedAsInOnePass) {
  for (std::uint64_t first : {225'001u, 225'002u, 225'003u}) {
    std::map<std::uint64_t, std::string> zeros;
    for (std::uint64_t line = first; line <= Lines + 1; ++line)
      zeros[line] = "0,00;Person 000000;1";
    WriteList(zeros);
    EXPECT_EQ(ErrorOf(4),
              "Zeile " + std::to_string(first) + ", Betrag: „0,00“ ist 0 € und zahlt nichts aus");
  }
}

}  // namespace
}  // namespace pavenzo
