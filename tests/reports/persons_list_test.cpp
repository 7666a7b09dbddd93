/*
 * Feeds payee lists to PersonsListReader as strings of raw bytes and compares either the payees
 * that come out or the German text of the error. ReadAll drains a reader over one string, and
 * ErrorOf runs ReadAll and turns a thrown PersonsListError into its message, so many tests are a
 * table of cases and a loop. The last test drives the reader directly over a stream that fails
 * partway.
 */
#include "reports/persons_list.h"

#include "support/test_streams.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace pavenzo {
namespace {

std::vector<Payee> ReadAll(const std::string& bytes) {
  std::istringstream in(bytes);
  PersonsListReader reader(in);
  std::vector<Payee> payees;
  // One Payee serves all calls, so Next has to set its fields anew each time: in the first case of
  // SpreadsheetForms a count of 3 is followed by a line without one, which must give 1.
  Payee payee;
  while (reader.Next(payee)) payees.push_back(payee);
  return payees;
}

// Other exceptions pass through and fail the test. "no error" stands for a list that was read to
// its end.
std::string ErrorOf(const std::string& bytes) {
  try {
    ReadAll(bytes);
  } catch (const PersonsListError& error) {
    return error.what();
  }
  return "no error";
}

TEST(PersonsListTest, SpreadsheetForms) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Payee> payees;
  };
  const std::vector<Case> cases = {
      {"semicolon, no header, count optional",
       "Anna Muster;1.234,56;3\nBert;12,5\n",
       {{1, "Anna Muster", 123456, 3}, {2, "Bert", 1250, 1}}},
      {"tab and CR LF",
       "Anna\t12,50\t2\r\nBert\t0,01\r\n",
       {{1, "Anna", 1250, 2}, {2, "Bert", 1, 1}}},
      {"comma with quoted amounts",
       "\"Muster, Anna\",\"1.234,56\",2\nBert,\"7\",\n",
       {{1, "Muster, Anna", 123456, 2}, {2, "Bert", 700, 1}}},
      {"semicolon wins over comma in the first line",
       "Muster, Anna;12,50\n",
       {{1, "Muster, Anna", 1250, 1}}},
      {"quotes doubled, separator and line end inside a quoted field",
       "\"Anna \"\"Ann\"\" M.; Büro\r\n2\";5\n",
       {{1, "Anna \"Ann\" M.; Büro\r\n2", 500, 1}}},
      {"header in another order, other columns ignored, line numbers as the spreadsheet shows",
       "Personalnr;ANZAHL;Betrag;name\n7;2;1,00 €;Anna\n\n;;;\n8;;€ 2;Bert\n",
       {{2, "Anna", 100, 2}, {5, "Bert", 200, 1}}},
      {"English header names", "amount,Name\n\"3,00\",Cem\n", {{2, "Cem", 300, 1}}},
      {"blanks and no-break spaces around the amount and a euro sign",
       "Anna; 1.234,56\xC2\xA0€ ; 4 \n",
       {{1, "Anna", 123456, 4}}},
      {"UTF-8 with BOM", "\xEF\xBB\xBFName;Betrag\nJürgen;5\n", {{2, "Jürgen", 500, 1}}},
      {"Windows-1252",
       "J\xFCrgen;5 \x80\nStra\xDF"
       "e;6\n",
       {{1, "Jürgen", 500, 1}, {2, "Straße", 600, 1}}},
      {"no final line end, every amount 0",
       "Anna;0\nBert;0,00",
       {{1, "Anna", 0, 1}, {2, "Bert", 0, 1}}},
      {"empty list", "", {}},
      {"header only", "Name;Betrag;Anzahl\r\n", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAll(c.bytes), c.payees) << c.what;
  }
}

TEST(PersonsListTest, StaffNumberAndDepartmentColumns) {
  struct Case {
    const char* what;
    std::string bytes;
    Payee first;
  };
  // The last two values are staff number and department, kept as text: " 0042 " loses its blanks
  // but not its zeros. Case and column order in the header do not matter.
  const std::vector<Case> cases = {
      {"both named, any order, blanks trimmed",
       "Abteilung;Name;Personalnummer;Betrag\n Vertrieb ;Anna; 0042 ;1,00\n",
       {2, "Anna", 100, 1, "0042", "Vertrieb"}},
      {"short names",
       "Nr;Name;Betrag;Kostenstelle\n7;Anna;1,00;4711\n",
       {2, "Anna", 100, 1, "7", "4711"}},
      {"Pers.-Nr. in capitals, no department",
       "NAME;PERS.-NR.;BETRAG\nAnna;A-1;1,00\n",
       {2, "Anna", 100, 1, "A-1", ""}},
      {"the first of two number columns counts",
       "Name;Nr;Betrag;Personalnummer\nAnna;1;1,00;2\n",
       {2, "Anna", 100, 1, "1", ""}},
      {"a field left empty or missing",
       "Name;Betrag;Abteilung;Nr\nAnna;1,00\n",
       {2, "Anna", 100, 1, "", ""}},
      {"a quoted Windows-1252 department",
       "Name;Betrag;Abteilung\nAnna;1,00;\"K\xFC"
       "che\"\n",
       {2, "Anna", 100, 1, "", "Küche"}},
      {"without a header the words are a payee",
       "Abteilung;1,00\n",
       {1, "Abteilung", 100, 1, "", ""}},
  };
  for (const Case& c : cases) {
    const std::vector<Payee> payees = ReadAll(c.bytes);
    ASSERT_EQ(payees.size(), 1u) << c.what;
    EXPECT_EQ(payees[0], c.first) << c.what;
  }
  // The zero byte is added as a char, since a literal turned into a std::string would end at it.
  const std::string zero = std::string("Name;Betrag;Abteilung\nAnna;1,00;Ver") + '\0' + "b\n";
  EXPECT_EQ(ErrorOf(zero), R"(Zeile 2, Abteilung: „Ver\x00b“ enthält ein Nullzeichen)");
}

TEST(PersonsListTest, BadLinesNameLineAndField) {
  struct Case {
    std::string bytes;
    std::string message;
  };
  // An open quote is reported at the line where it opens, although its field runs on over later
  // line ends. "Name;Anzahl" is taken for a header even without an amount column, so the column is
  // reported missing. Control bytes such as ESC appear in the message as visible text.
  const Case cases[] = {
      {"Anna;5\nBert;12.50\n",
       "Zeile 2, Betrag: „12.50“ ist kein gültiger Betrag (höchstens 9.999.999,99, zwei "
       "Nachkommastellen, \".\" nur zwischen Tausendern)"},
      {"Anna;1,234\n",
       "Zeile 1, Betrag: „1,234“ ist kein gültiger Betrag (höchstens "
       "9.999.999,99, zwei Nachkommastellen, \".\" nur zwischen Tausendern)"},
      {"Anna;10.000.000\n",
       "Zeile 1, Betrag: „10.000.000“ ist kein gültiger Betrag (höchstens "
       "9.999.999,99, zwei Nachkommastellen, \".\" nur zwischen "
       "Tausendern)"},
      {"Anna;-5\n",
       "Zeile 1, Betrag: „-5“ ist kein gültiger Betrag (höchstens 9.999.999,99, "
       "zwei Nachkommastellen, \".\" nur zwischen Tausendern)"},
      {"Anna\n", "Zeile 1, Betrag: fehlt"},
      {"Anna;5;0\n", "Zeile 1, Anzahl: „0“ ist keine gültige Anzahl (1 bis 999999)"},
      {"Anna;5;1000000\n", "Zeile 1, Anzahl: „1000000“ ist keine gültige Anzahl (1 bis 999999)"},
      {"\n\n;5\n", "Zeile 3, Name: fehlt"},
      {"Anna;\"5\n\nBert;6\n", "Zeile 1: Anführungszeichen wird nicht geschlossen"},
      {"Name;Anzahl\nAnna;5\n", "Zeile 1: in der Kopfzeile fehlt die Spalte Betrag"},
      {"Name;Betrag;amount\n", "Zeile 1: Spalte „amount“ steht doppelt"},
      {std::string("\xFF\xFEN\0a\0", 6),
       "Zeile 1: Die Liste ist in UTF-16 gespeichert; bitte als CSV (UTF-8 oder Windows-1252) "
       "speichern"},
      {"Anna;\x1b[2J\n",
       "Zeile 1, Betrag: „\\x1B[2J“ ist kein gültiger Betrag (höchstens 9.999.999,99, zwei "
       "Nachkommastellen, \".\" nur zwischen Tausendern)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.bytes), c.message) << c.bytes;
}

// Each line's encoding is decided on its own bytes as they stand in the file.
TEST(PersonsListTest, EncodingOfEachLine) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Payee> payees;
  };
  // 0xDF directly followed by 0x80 or 0xA7 would be a valid two-byte UTF-8 sequence. The semicolon
  // between them rules that out, so the encoding must be judged before the separators are removed,
  // or the ß would be lost.
  const std::vector<Case> cases = {
      {"a UTF-8 line after a Windows-1252 line stays UTF-8",
       "Stra\xDF"
       "e;5\nM\xC3\xBCller;6\n",
       {{1, "Straße", 500, 1}, {2, "Müller", 600, 1}}},
      {"a field ending in \xDF before one starting with \x80 is no UTF-8 sequence",
       "Wei\xDF;\x80 5,00\n",
       {{1, "Weiß", 500, 1}}},
      {"the same beside an ignored column",
       "Name;Notiz;Betrag\nWei\xDF;\xA7 12;5\n",
       {{2, "Weiß", 500, 1}}},
      {"a C1 control written in UTF-8 is a character of the name",
       "A\xC2\x81;5\n",
       {{1, "A\xC2\x81", 500, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.payees) << c.what;
}

// The reader takes its bytes a quarter mebibyte at a time; a character, a CR LF or a line that
// a block cuts must read as if it stood whole.
TEST(PersonsListTest, LinesAcrossTheEndOfABlock) {
  // 37 bytes, which the end of the first block cuts at each of their places in turn.
  const std::string tail =
      "J\xC3\xBCrgen;1,00\r\nStra\xDF"
      "e;2\r\nCem;3\rDora;4\n";
  // The bytes before the tail number 65524 * 4 + 8 + shift + 3 = 262107 + shift, and a block is
  // 262144. So the block ends right after the 37-byte tail at shift 0 and right before it at shift
  // 37. If the reader's block size changes, these numbers have to change with it.
  for (std::size_t shift = 0; shift <= 37; ++shift) {
    std::string bytes;
    for (int i = 0; i < 65524; ++i) bytes += "A;1\n";
    bytes += std::string(8 + shift, 'B') + ";1\n";
    bytes += tail;
    const std::vector<Payee> payees = ReadAll(bytes);
    // The lone CR after Cem ends a line too, giving 65524 + 1 + 4 payees. ASSERT protects the step
    // back of four below.
    ASSERT_EQ(payees.size(), 65529u);
    const std::vector<Payee> last(payees.end() - 4, payees.end());
    const std::vector<Payee> expected = {{65526, "Jürgen", 100, 1},
                                         {65527, "Straße", 200, 1},
                                         {65528, "Cem", 300, 1},
                                         {65529, "Dora", 400, 1}};
    EXPECT_EQ(last, expected) << shift;
  }
}

TEST(PersonsListTest, WhatNoListCanMean) {
  struct Case {
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBFM\xC3\xBCller;5\nStra\xDF"
       "e;6\n",
       R"(Zeile 2, Name: „Stra\xDFe“ ist kein UTF-8, obwohl die Liste mit BOM als UTF-8 gespeichert ist)"},
      {"\xEF\xBB\xBFName;Notiz;Betrag\nA;x;5 \x80\n",
       R"(Zeile 2, Betrag: „5 \x80“ ist kein UTF-8, obwohl die Liste mit BOM als UTF-8 gespeichert ist)"},
      {std::string("N\0a\0m\0e\0", 8),
       "Zeile 1: Die Liste ist in UTF-16 gespeichert; bitte als CSV (UTF-8 oder Windows-1252) "
       "speichern"},
      {std::string("\0N\0a", 4),
       "Zeile 1: Die Liste ist in UTF-16 gespeichert; bitte als CSV (UTF-8 oder Windows-1252) "
       "speichern"},
      {std::string("Anna;5\nA\0B;5\n", 13), R"(Zeile 2, Name: „A\x00B“ enthält ein Nullzeichen)"},
      {std::string("A\0B;5\n", 6), R"(Zeile 1, Name: „A\x00B“ enthält ein Nullzeichen)"},
      {"Anna;5\nA\x81;5\n",
       R"(Zeile 2, Name: „A\u0081“ enthält das Byte 0x81, das in Windows-1252 kein Zeichen ist)"},
      {"\x9D\xDF;5\n",
       R"(Zeile 1, Name: „\u009Dß“ enthält das Byte 0x9D, das in Windows-1252 kein Zeichen ist)"},
      {"Anna;5\nBert;0\nCem;0\n", "Zeile 2, Betrag: „0“ ist 0 € und zahlt nichts aus"},
      {"Anna;0,00\nBert;0\nCem;5\n", "Zeile 1, Betrag: „0,00“ ist 0 € und zahlt nichts aus"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.bytes), c.message) << c.bytes;
}

// German notation and nothing else: a list saved with English separators would pay a thousandth.
TEST(PersonsListTest, AmountsOnlyInGermanNotation) {
  // Forms like "1e3", "0x10" and "+5" are ones a general parser such as strtod accepts, so the
  // amount needs stricter rules than that.
  for (const char* amount : {"5,000", "1,000", "0,120", "1e3", "1E3", "+5", "-0", "-5", ",5", "5,",
                             "5,-", "1 234", "0x10", "5,5,5", "1.000.", ".5"}) {
    EXPECT_EQ(ErrorOf(std::string("Anna;") + amount + "\n"),
              std::string("Zeile 1, Betrag: „") + amount +
                  "“ ist kein gültiger Betrag (höchstens 9.999.999,99, zwei Nachkommastellen, "
                  "\".\" nur zwischen Tausendern)")
        << amount;
  }
  struct Case {
    const char* amount;
    std::int64_t cents;
  };
  // A single decimal digit counts tens of cents, so 5,5 is 550 and 5,05 is 505. The points between
  // thousands are optional, and 9.999.999,99 is the largest amount allowed.
  for (const Case& c : {Case{"5", 500},
                        {"5,5", 550},
                        {"5,05", 505},
                        {"0,01", 1},
                        {"007", 700},
                        {"1.000", 100000},
                        {"9.999.999,99", 999999999},
                        {"9999999,99", 999999999}}) {
    EXPECT_EQ(ReadAll(std::string("Anna;") + c.amount + "\n").at(0).amountCents, c.cents)
        << c.amount;
  }
}

TEST(PersonsListTest, ThousandsSeparatorsOnlyBetweenGroupsOfThree) {
  EXPECT_EQ(ReadAll("A;1.234.567,89\n").at(0).amountCents, 123456789);
  EXPECT_EQ(ReadAll("A;999.999\n").at(0).amountCents, 99999900);
  // 1234.567 has too many digits before its point, 1.2345 too many after it, and 1,5.0 has a point
  // behind the comma.
  for (const char* amount : {"1.23", ".123", "1234.567", "1.2345", "1..234", "1,5.0"}) {
    EXPECT_NE(ErrorOf(std::string("A;") + amount + "\n"), "no error") << amount;
  }
}

TEST(PersonsListTest, ALineLongerThanAMebibyteIsRefused) {
  // The first long line is an unclosed quote, so its length must be noticed before the missing
  // quote is. The second consists of empty fields, which shows that the limit applies to the line
  // and not to a single field.
  EXPECT_EQ(ErrorOf("A;5\n\"" + std::string(2 << 20, 'x')), "Zeile 2: länger als 1 MiB");
  EXPECT_EQ(ErrorOf("A;5\n" + std::string(2 << 20, ';')), "Zeile 2: länger als 1 MiB");
}

TEST(PersonsListTest, AReadErrorIsNoEnd) {
  // 100,000 whole lines of seven bytes and then "Ann" arrive before the failure. Taken for the
  // end, it would give a shortened list with no sign that payees are lacking.
  testing::FailingInput in("Anna;5\n", 7 * 100000 + 3);
  PersonsListReader reader(in);
  Payee payee;
  EXPECT_THROW(
      {
        while (reader.Next(payee)) {
        }
      },
      PersonsListUnreadable);
}

}  // namespace
}  // namespace pavenzo
