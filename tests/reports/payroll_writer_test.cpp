/*
 * Pays a short list and compares what the writers for text, CSV and JSON make of it. A writer
 * takes the envelopes one by one as they are paid, and Finish then gets the totals and, if wanted,
 * the bank order and returns the whole output. The last two tests skip the payment and hand over
 * single envelopes to see how awkward names are written.
 */
#include "reports/payroll_format.h"
#include "reports/payroll_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace pavenzo {
namespace {

// Two lines paid without the 10 € note: 1.234,56 € for one person, 0,60 € for two.
const std::string List = "Name;Betrag;Anzahl\n\"Muster; Anna\";1.234,56;1\nBert \"B\";0,60;2\n";

// Runs the list through payment and writer. The writer gets the same denominations as the
// breakdown, so its columns fit the pieces; a null order leaves the bank order out.
std::string Written(PayrollFormat format, bool envelopes, bool bankOrder,
                    std::string_view textLineEnd = "\n") {
  const ExactBreakdown breakdown(DenominationSet::All().Without(5));
  std::istringstream in(List);
  UnpayableLines unpayable;
  const auto writer = MakePayrollWriter(format, breakdown.Set(), envelopes, textLineEnd);
  // The envelopes reach the writer during this call, before the totals exist, so Finish can only
  // come after it.
  const PayrollTotals totals = PayPersonsList(
      in, breakdown, [&](const Envelope& envelope) { writer->AddEnvelope(envelope); }, unpayable);
  const auto order = BankOrder(totals.pieces, StandardPackSizes());
  return writer->Finish(totals, bankOrder ? &order : nullptr);
}

// Without the 10 € note the 14 € left of 1.234 become 2 x 5 and 2 x 2. The 50 cent pieces are one
// from the first line and one in each of the two envelopes of the second, so 3.
const std::string TextTotals =
    "Stückelungsliste\n\n"
    "2x\t\t500\tEURO\n1x\t\t200\tEURO\n1x\t\t20\tEURO\n2x\t\t5\tEURO\n2x\t\t2\tEURO\n"
    "3x\t\t50\tCENT\n2x\t\t10\tCENT\n1x\t\t5\tCENT\n1x\t\t1\tCENT\n"
    "\nSumme:   1.235,76  €\n\nIn Worten: \n"
    "Eintausendzweihundertfünfunddreißig Euro und Sechsundsiebzig Cent\n";

TEST(PayrollWriterTest, TextAsTheClipboardReportWithEnvelopesAndBankOrder) {
  EXPECT_EQ(Written(PayrollFormat::Text, false, false), TextTotals);
  const std::string full =
      TextTotals +
      "\nUmschläge: 3 Personen\n"
      "\nZeile 2: Muster; Anna, 1 × 1.234,56  €\n"
      "2x\t\t500\tEURO\n1x\t\t200\tEURO\n1x\t\t20\tEURO\n2x\t\t5\tEURO\n"
      "2x\t\t2\tEURO\n1x\t\t50\tCENT\n1x\t\t5\tCENT\n1x\t\t1\tCENT\n"
      "\nZeile 3: Bert \"B\", 2 × 0,60  €\n1x\t\t50\tCENT\n1x\t\t10\tCENT\n"
      "\nBankbestellung\n\n"
      "2x\t\t500\tEURO\t2 einzeln\n1x\t\t200\tEURO\t1 einzeln\n"
      "1x\t\t20\tEURO\t1 einzeln\n2x\t\t5\tEURO\t2 einzeln\n2x\t\t2\tEURO\t2 einzeln\n"
      "3x\t\t50\tCENT\t3 einzeln\n2x\t\t10\tCENT\t2 einzeln\n"
      "1x\t\t5\tCENT\t1 einzeln\n1x\t\t1\tCENT\t1 einzeln\n";
  EXPECT_EQ(Written(PayrollFormat::Text, true, true), full);

  // The expected text differs in its line ends alone, so the one chosen has to be used throughout,
  // also inside the sections.
  std::string crLf;
  for (const char ch : full) crLf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  EXPECT_EQ(Written(PayrollFormat::Text, true, true, "\r\n"), crLf);
}

TEST(PayrollWriterTest, CsvForASpreadsheet) {
  // Starts with the UTF-8 byte order mark, by which a spreadsheet recognises the encoding. There
  // is no column for 10 €, as the set lacks it.
  const std::string header =
      "\xEF\xBB\xBFZeile;Name;Betrag;Anzahl;500 €;200 €;100 €;50 €;20 €;5 €;2 €;1 €;0,50 €;"
      "0,20 €;0,10 €;0,05 €;0,02 €;0,01 €\r\n";
  // The first field is empty because the sum belongs to no line of the list. Unlike the text, CSV
  // writes a 0 for denominations without pieces, so that the columns stay in place.
  const std::string sum = ";Summe;1.235,76;3;2;1;0;0;1;2;2;0;3;0;2;1;0;1\r\n";
  EXPECT_EQ(Written(PayrollFormat::Csv, false, false), header + sum);
  // The envelopes go between header and sum, and the bank order follows after an empty line with a
  // header of its own. A name holding a semicolon or a quote is put in quotes, with its own quotes
  // doubled.
  EXPECT_EQ(Written(PayrollFormat::Csv, true, true),
            header +
                "2;\"Muster; Anna\";1.234,56;1;2;1;0;0;1;2;2;0;1;0;0;1;0;1\r\n"
                "3;\"Bert \"\"B\"\"\";0,60;2;0;0;0;0;0;0;0;0;1;0;1;0;0;0\r\n" +
                sum +
                "\r\nWert;Stück;Einheit;Stück je Einheit;Einheiten;Einzeln\r\n"
                "500 €;2;Bündel;100;0;2\r\n200 €;1;Bündel;100;0;1\r\n20 €;1;Bündel;100;0;1\r\n"
                "5 €;2;Bündel;100;0;2\r\n2 €;2;Rolle;25;0;2\r\n0,50 €;3;Rolle;40;0;3\r\n"
                "0,10 €;2;Rolle;40;0;2\r\n0,05 €;1;Rolle;50;0;1\r\n0,01 €;1;Rolle;50;0;1\r\n");
}

TEST(PayrollWriterTest, JsonForPrograms) {
  // Amounts are whole cents, 123576 for 1.235,76 €, and denominations without pieces are left out.
  const std::string head =
      "{\n  \"total_cents\": 123576,\n  \"persons\": 3,\n  \"pieces\": [{\"value_cents\": 50000, "
      "\"count\": 2}, {\"value_cents\": 20000, \"count\": 1}, {\"value_cents\": 2000, \"count\": "
      "1}, {\"value_cents\": 500, \"count\": 2}, {\"value_cents\": 200, \"count\": 2}, "
      "{\"value_cents\": 50, \"count\": 3}, {\"value_cents\": 10, \"count\": 2}, "
      "{\"value_cents\": 5, \"count\": 1}, {\"value_cents\": 1, \"count\": 1}]";
  // With nothing else asked for, the object closes right after the pieces, without a comma.
  EXPECT_EQ(Written(PayrollFormat::Json, false, false), head + "\n}\n");
  const std::string full = Written(PayrollFormat::Json, true, true);
  EXPECT_EQ(full.substr(0, head.size()), head);
  // Only fragments are compared from here on. The comma at the start of this one belongs to the
  // separator after the pieces.
  EXPECT_NE(full.find(",\n  \"envelopes\": [\n    {\"line\": 2, \"name\": \"Muster; Anna\", "
                      "\"amount_cents\": 123456, \"count\": 1, \"pieces\": [{\"value_cents\": "
                      "50000, \"count\": 2}, "),
            std::string::npos);
  EXPECT_NE(full.find("    {\"line\": 3, \"name\": \"Bert \\\"B\\\"\", \"amount_cents\": 60, "
                      "\"count\": 2, \"pieces\": [{\"value_cents\": 50, \"count\": 1}, "
                      "{\"value_cents\": 10, \"count\": 1}]}\n  ],\n"),
            std::string::npos);
  EXPECT_NE(full.find(",\n  \"bank_order\": [\n    {\"value_cents\": 50000, \"unit\": "
                      "\"bundle\", \"unit_size\": 100, \"units\": 0, \"loose\": 2},\n"),
            std::string::npos);
  EXPECT_NE(full.find("    {\"value_cents\": 200, \"unit\": \"roll\", \"unit_size\": 25, "
                      "\"units\": 0, \"loose\": 2},\n"),
            std::string::npos);
  // The last seven characters close the bank order and the object, so the bank order comes last
  // and no comma follows it.
  EXPECT_EQ(full.substr(full.size() - 7), "\n  ]\n}\n");
}

TEST(PayrollWriterTest, NamesStayOnTheirLineAndInTheirField) {
  const ExactBreakdown breakdown(DenominationSet::All());
  // The name holds a carriage return, a line feed, a tab, the control character 01 and a quote.
  // The pieces stay empty, since only the name matters.
  const Envelope envelope{{4, "A\r\nB\t\x01\"", 100, 1}, {}};
  for (const auto& [format, expected] :
       {std::pair{PayrollFormat::Text, std::string(R"(Zeile 4: A\x0D\x0AB\x09\x01", 1 × 1,00  €)")},
        {PayrollFormat::Csv, std::string(R"(4;"A\x0D\x0AB\x09\x01""";1,00;1)")},
        {PayrollFormat::Json, std::string("\"name\": \"A\\r\\nB\\t\\u0001\\\"\"")}}) {
    const auto writer = MakePayrollWriter(format, breakdown.Set(), true);
    writer->AddEnvelope(envelope);
    EXPECT_NE(writer->Finish({}, nullptr).find(expected), std::string::npos) << expected;
  }
}

// A spreadsheet runs a cell that starts like a formula, and a terminal obeys control characters.
TEST(PayrollWriterTest, NamesReachNoSpreadsheetFormulaAndNoTerminalControl) {
  const ExactBreakdown breakdown(DenominationSet::All());
  struct Case {
    std::string name;
    std::string csv;
    std::string text;
  };
  const Case cases[] = {
      {"=cmd|' /C calc'!A0", "4;'=cmd|' /C calc'!A0;1,00;1", "Zeile 4: =cmd|' /C calc'!A0, "},
      {"+1+1", "4;'+1+1;1,00;1", "Zeile 4: +1+1, "},
      {"-2+3", "4;'-2+3;1,00;1", "Zeile 4: -2+3, "},
      {"@SUM(A1:A9)", "4;'@SUM(A1:A9);1,00;1", "Zeile 4: @SUM(A1:A9), "},
      {"\tAnna", R"(4;\x09Anna;1,00;1)", R"(Zeile 4: \x09Anna, )"},
      {"\rAnna", R"(4;\x0DAnna;1,00;1)", R"(Zeile 4: \x0DAnna, )"},
      {"Anna = Bert", "4;Anna = Bert;1,00;1", "Zeile 4: Anna = Bert, "},
      {"A\xC2\x9B"
       "2J\x7F\x1B",
       R"(4;A\u009B2J\x7F\x1B;1,00;1)", R"(Zeile 4: A\u009B2J\x7F\x1B, )"},
  };
  for (const Case& c : cases) {
    const Envelope envelope{{4, c.name, 100, 1}, {}};
    for (const auto& [format, expected] :
         {std::pair{PayrollFormat::Csv, c.csv}, {PayrollFormat::Text, c.text}}) {
      // A new writer for each case and format, so that the output holds just this envelope.
      const auto writer = MakePayrollWriter(format, breakdown.Set(), true);
      writer->AddEnvelope(envelope);
      EXPECT_NE(writer->Finish({}, nullptr).find(expected), std::string::npos) << expected;
    }
  }
  // Numbers we write are never guarded.
  const auto writer = MakePayrollWriter(PayrollFormat::Csv, breakdown.Set(), true);
  // No envelope was added, so the sum follows the header directly and the match starts with the
  // header's line end. The amount stands there without an apostrophe.
  EXPECT_NE(writer->Finish({100, 1, {}}, nullptr).find("\r\n;Summe;1,00;1;"), std::string::npos);
}

}  // namespace
}  // namespace pavenzo
