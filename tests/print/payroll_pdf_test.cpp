/*
 * Turns small payroll lists into PDF bytes and compares the text that poppler's tools read back
 * from them, so parsing, layout and PDF writing are tested in one go. Each slot takes a plan from
 * Plan, passes it through PayrollDocument and PdfBytes, and asks a PdfReader for titles, page
 * counts and lines. Expected lines have single spaces, because the reader collapses the gaps
 * between columns.
 */
#include "core/exact_breakdown.h"
#include "pdf_reader.h"
#include "print/payroll_document.h"
#include "print/pdf_file.h"
#include "reports/payroll_run.h"

#include <QTest>

#include <sstream>
#include <string>

namespace pavenzo {
namespace {

using testing::PdfReader;

// Builds the plan from the text of a list, with all denominations and the standard pack sizes. A
// header line is optional, as the lists below show.
PayrollPlan Plan(const std::string& list) {
  const ExactBreakdown breakdown(DenominationSet::All());
  std::istringstream in(list);
  UnpayableLines unpayable;
  PayrollPlan plan = ReadPayrollPlan(in, breakdown, StandardPackSizes(), unpayable);
  // An amount that cannot be paid out would make the expected pages meaningless, so qFatal ends
  // the whole run here instead of failing one comparison.
  if (unpayable.count != 0) qFatal("unpayable lines in a test's list");
  return plan;
}

// Decodes the literals as UTF-8, which the umlauts, "×" and "€" in the expected lines need.
QStringList Strings(std::initializer_list<const char*> utf8) {
  QStringList list;
  for (const char* text : utf8) list << QString::fromUtf8(text);
  return list;
}

}  // namespace

class PayrollPdfTest : public QObject {
  Q_OBJECT

 private slots:
  void EnvelopesTotalsAndTheBankOrderInOrder() {
    // Two amounts for three persons: 1.234,56 once and 0,60 twice make 1.235,76. The totals add up
    // the pieces of the envelopes, so the 50 CENT coins are 1 + 2 × 1 = 3. The quotes keep the
    // semicolon in "Bert; B." from ending the name, and "Zeile 2" for the first person shows that
    // the header counts as a line.
    const PdfReader pdf(print::PdfBytes(print::PayrollDocument(
        Plan("Name;Betrag;Anzahl\nAnna Müller;1.234,56;1\n\"Bert; B.\";0,60;2\n"))));
    QCOMPARE(pdf.Info("Pages"), QStringLiteral("2"));
    QCOMPARE(pdf.Info("Page size"), QStringLiteral("595 x 842 pts (A4)"));
    QCOMPARE(pdf.Info("Title"), QString::fromUtf8("Umschläge: 3 Personen"));
    QCOMPARE(pdf.Lines(1), Strings({
                               "Umschläge: 3 Personen",
                               "Zeile 2: Anna Müller, 1 × 1.234,56 €",
                               // Wrapped at the page's width; one line in two pieces.
                               // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
                               "2x 500 EURO, 1x 200 EURO, 1x 20 EURO, 1x 10 EURO, 2x 2 EURO, "
                               "1x 50 CENT,",
                               "1x 5 CENT, 1x 1 CENT",
                               "Betrag erhalten: Datum: Unterschrift:",
                               "Zeile 3: Bert; B., 2 × 0,60 €",
                               "1x 50 CENT, 1x 10 CENT",
                               "Betrag erhalten: Datum: Unterschrift:",
                               "Betrag erhalten: Datum: Unterschrift:",
                               "Stückelungsliste",
                               "2x 500 EURO",
                               "1x 200 EURO",
                               "1x 20 EURO",
                               "1x 10 EURO",
                               "2x 2 EURO",
                               "3x 50 CENT",
                               "2x 10 CENT",
                               "1x 5 CENT",
                               "1x 1 CENT",
                               "Summe: 1.235,76 €",
                               "In Worten:",
                               "Eintausendzweihundertfünfunddreißig Euro und Sechsundsiebzig Cent",
                               "Seite 1 von 2",
                           }));
    // The bank order has a page of its own. None of these counts fills a bundle or roll, so each
    // is given as single pieces.
    QCOMPARE(pdf.Lines(2), Strings({
                               "Bankbestellung",
                               "2x 500 EURO 2 einzeln",
                               "1x 200 EURO 1 einzeln",
                               "1x 20 EURO 1 einzeln",
                               "1x 10 EURO 1 einzeln",
                               "2x 2 EURO 2 einzeln",
                               "3x 50 CENT 3 einzeln",
                               "2x 10 CENT 2 einzeln",
                               "1x 5 CENT 1 einzeln",
                               "1x 1 CENT 1 einzeln",
                               "Seite 2 von 2",
                           }));
  }

  // A plan without envelopes and bank order is the report of its totals alone.
  void WithoutEnvelopesOnlyTheTotals() {
    // Both parts have to be emptied: the title then changes from the envelopes to the totals, and
    // the single page carries no "Seite" line.
    PayrollPlan plan = Plan("Anna;0,56\n");
    plan.envelopes.clear();
    plan.bankOrder.clear();
    const PdfReader pdf(print::PdfBytes(print::PayrollDocument(plan)));
    QCOMPARE(pdf.Info("Title"), QString::fromUtf8("Stückelungsliste"));
    QCOMPARE(pdf.Lines(), Strings({"Stückelungsliste", "1x 50 CENT", "1x 5 CENT", "1x 1 CENT",
                                   "Summe: 0,56 €", "In Worten:", "Sechsundfünfzig Cent"}));
  }

  // Many persons on one line: a line to sign for each, over as many pages as that takes, and
  // the bank's bundles and rolls.
  void EveryPersonSignsAndTheBankPacks() {
    // The third field is the number of persons, so 250 + 5 + 25 = 280 lines to sign are due.
    const PdfReader pdf(
        print::PdfBytes(print::PayrollDocument(Plan("Kasse;500;250\nAushilfe;2;5\nBote;1;25\n"))));
    const QString toSign = QStringLiteral("Betrag erhalten: Datum: Unterschrift:");
    QCOMPARE(pdf.Lines().count(toSign), 280);
    const int pages = pdf.Info("Pages").toInt();
    QVERIFY2(pages > 10, qPrintable(pdf.Info("Pages")));
    // The 250 notes split into 2 bundles of 100 and 50 single ones, the 25 coins of 1 EURO fill
    // one roll exactly, and 5 coins of 2 EURO stay below a roll. Both places of %1 take the same
    // number, as this is the last page.
    QCOMPARE(pdf.Lines(pages),
             Strings({"Bankbestellung", "250x 500 EURO 2 Bündel à 100, 50 einzeln",
                      "5x 2 EURO 5 einzeln", "25x 1 EURO 1 Rolle à 25",
                      qPrintable(QStringLiteral("Seite %1 von %1").arg(pages))}));
    // An entry that fits on a page is not parted from its lines to sign.
    const QString heading = QString::fromUtf8("Zeile 2: Aushilfe, 5 × 2,00 €");
    int pagesWithIt = 0;
    // The last page is left out, since it holds the bank order and no envelopes.
    for (int page = 1; page < pages; ++page) {
      const QStringList onPage = pdf.Lines(page);
      const qsizetype at = onPage.indexOf(heading);
      if (at < 0) continue;
      ++pagesWithIt;
      // The heading is at "at" and its pieces are on the next line, so the five lines to sign
      // start at + 2. If a page break parted them, mid would return fewer than five or other
      // lines, and the comparison would fail.
      QCOMPARE(onPage.mid(at + 2, 5), QStringList(5, toSign));
    }
    // Without this count the loop would also pass if the heading were never found.
    QCOMPARE(pagesWithIt, 1);
  }
};

}  // namespace pavenzo

QTEST_MAIN(pavenzo::PayrollPdfTest)
#include "payroll_pdf_test.moc"
