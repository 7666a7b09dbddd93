/*
 * Turns documents into PDF and reads the result back with poppler's tools to check its text, word
 * positions, fonts and page count. Data goes from sheet rows or hand-made blocks into a
 * print::Document, then through PdfBytes, SavePdf or a QPrinter set to write PDF, and comes back
 * through PdfReader as lines, words or pdfinfo values. Each test makes its own document, printer
 * and folder, so the tests share no state and can run in any order.
 */
#include "core/sheet.h"
#include "pdf_reader.h"
#include "platform/platform_error.h"
#include "print/document.h"
#include "print/pdf_file.h"
#include "print/printer_output.h"
#include "print/report_document.h"
#include "support/sheet_rows.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace pavenzo {
namespace {

using testing::PdfReader;

// The report is made from calculated results, so the sheet has to be filled and calculated before
// it is handed to ReportDocument.
PayoutSheet Calculated(const testing::Rows& rows) {
  PayoutSheet sheet;
  testing::FillRows(sheet, rows);
  sheet.Calculate();
  return sheet;
}

// Decodes the literals as UTF-8, so that umlauts and the euro sign compare as characters with what
// PdfReader returns.
QStringList Strings(std::initializer_list<const char*> utf8) {
  QStringList list;
  for (const char* text : utf8) list << QString::fromUtf8(text);
  return list;
}

// The left or right edge of the first word of a page with this text, in points.
double EdgeOf(const std::vector<testing::PlacedWord>& words, const char* text, bool right,
              int skip = 0) {
  // The text is compared first, so skip counts down only on matching words. With skip 1 the first
  // match sees 1 and is passed over, the second sees 0 and is returned.
  for (const auto& word : words) {
    if (word.text == QString::fromUtf8(text) && skip-- == 0) {
      return right ? word.box.right() : word.box.left();
    }
  }
  // A comparison with NaN is false, so a word missing from the page fails the QVERIFY that uses
  // its edge.
  return NAN;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself
// but supplies the rows for the slot of the same name.
class PdfTest : public QObject {
  Q_OBJECT

 private slots:
  void ReportHoldsEveryTextInOrder() {
    const PdfReader pdf(print::PdfBytes(print::ReportDocument(Calculated(testing::ExampleRows()))));
    // The whole text is compared, so an extra line fails too: denominations without pieces, here
    // 10 and 2 cent, are left out, and this report has no "Seite" line. The pieces add up to the
    // sum, from 116 x 500 = 58.000 € down to 3 x 1 cent.
    QCOMPARE(pdf.Lines(), Strings({
                              "Stückelungsliste",
                              "116x 500 EURO",
                              "48x 200 EURO",
                              "7x 100 EURO",
                              "24x 50 EURO",
                              "46x 20 EURO",
                              "3x 10 EURO",
                              "25x 5 EURO",
                              "53x 2 EURO",
                              "10x 1 EURO",
                              "32x 50 CENT",
                              "34x 20 CENT",
                              "28x 5 CENT",
                              "3x 1 CENT",
                              "Summe: 70.715,23 €",
                              "In Worten:",
                              "Siebzigtausendsiebenhundertfünfzehn Euro und Dreiundzwanzig Cent",
                          }));
  }

  // The column names and types must match the QFETCH calls in the test below, which looks them up
  // by name while it runs.
  void ReportTextsFollowTheSum_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("lines");
    // 2 x 500 makes whole euros, so the words end after "Euro" without a cent part.
    QTest::newRow("ganze Euro") << "500"
                                << "2"
                                << Strings({"Stückelungsliste", "2x 500 EURO", "Summe: 1.000,00 €",
                                            "In Worten:", "Eintausend Euro"});
    // 56 cents become 50 + 5 + 1, and with no whole euro the words name the cents alone.
    QTest::newRow("nur Cent") << "0,56"
                              << "1"
                              << Strings({"Stückelungsliste", "1x 50 CENT", "1x 5 CENT",
                                          "1x 1 CENT", "Summe: 0,56 €",
                                          "In Worten:", "Sechsundfünfzig Cent"});
  }
  // Runs once for each row above, and a failed comparison ends only that row's run.
  void ReportTextsFollowTheSum() {
    QFETCH(QString, amount);
    QFETCH(QString, count);
    QFETCH(QStringList, lines);
    const PayoutSheet sheet = Calculated({{amount.toStdString(), count.toStdString()}});
    QCOMPARE(PdfReader(print::PdfBytes(print::ReportDocument(sheet))).Lines(), lines);
  }

  // Words longer than the page's width go on over the next lines, nothing cut off.
  void LongWordsWrapWithinThePage() {
    const PayoutSheet sheet =
        Calculated({{"9.999.999,99", "999"}, {"9.999.999,98", "999"}, {"9.999.999,97", "999"}});
    const QStringList lines = PdfReader(print::PdfBytes(print::ReportDocument(sheet))).Lines();
    const qsizetype label = lines.indexOf(QStringLiteral("In Worten:"));
    // indexOf returns -1 for a missing label, and the last check reads the line before the label,
    // so the label must be found and must not come first.
    QVERIFY(label > 0);
    // What follows the label is the amount in words; at least two lines of it prove that it was
    // wrapped.
    QVERIFY2(lines.size() - label - 1 >= 2, qPrintable(lines.join('\n')));
    // A line may end at a blank or inside the long word, so the lines are joined and all blanks
    // removed before comparing. That is why "Euro und Sechs Cent" is expected as
    // "EuroundSechsCent".
    QCOMPARE(lines.mid(label + 1).join(QString()).remove(' '),
             QStringLiteral("Neunundzwanzigmilliardenneunhundertneunundsechzigmillionenneunhundert"
                            "neunundneunzigtausendneunhundertvierzigEuroundSechsCent"));
    QCOMPARE(lines[label - 1], QString::fromUtf8("Summe: 29.969.999.940,06 €"));
  }

  void PageIsA4WithTheFontsEmbedded() {
    const PdfReader pdf(print::PdfBytes(print::ReportDocument(Calculated({{"1,01", "1"}}))));
    QCOMPARE(pdf.Info("Pages"), QStringLiteral("1"));
    // A4 is 210 x 297 mm; at 72 points to 25.4 mm that is 595.28 x 841.89, which is 595 x 842 when
    // rounded.
    QCOMPARE(pdf.Info("Page size"), QStringLiteral("595 x 842 pts (A4)"));
    QCOMPARE(pdf.Info("Title"), QString::fromUtf8("Stückelungsliste"));
    const QStringList fonts = pdf.Fonts();
    // Without this check a PDF with no fonts would pass, as the loop would have nothing to look
    // at.
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts) {
      // name, type, encoding, then "emb sub uni": the font is in the file, as a subset.
      const QStringList columns = font.simplified().split(' ');
      // The columns are counted from the end because a font type such as "CID TrueType" has a
      // blank in it and splits in two. The last five are emb, sub, uni and the two numbers of the
      // object ID, so size - 5 is emb; this check keeps that index in range.
      QVERIFY2(columns.size() >= 5, qPrintable(font));
      QVERIFY2(columns[0].contains(QStringLiteral("Liberation")) ||
                   columns[0].contains(QStringLiteral("Arial")),
               qPrintable(font));
      QVERIFY2(columns[columns.size() - 5] == QStringLiteral("yes"), qPrintable(font));
    }
  }

  // Pieces and denominations end at one right edge each, the units start at one left edge, and
  // the heading and the text stand at the left margin, 2,5 cm in.
  void ColumnsAlignAsInTheWordReport() {
    // Each payment is broken down by itself: 2,05 paid three times gives 3x 2 EURO and 3x 5 CENT.
    // So "3x" is on the page twice, with units of both kinds beside a three-digit count and value.
    const PayoutSheet sheet = Calculated({{"500", "116"}, {"2,05", "3"}});
    const auto words = PdfReader(print::PdfBytes(print::ReportDocument(sheet))).Words();
    // 25 mm in points, about 70.87, the unit in which the word boxes are given.
    const double margin = 25 / 25.4 * 72;
    QVERIFY(std::abs(EdgeOf(words, "Stückelungsliste", false) - margin) < 1);
    QVERIFY(std::abs(EdgeOf(words, "Summe:", false) - margin) < 1);
    const double pieces = EdgeOf(words, "116x", true);
    QVERIFY(std::abs(EdgeOf(words, "3x", true) - pieces) < 0.5);
    // Skipping one match takes the second "3x", the one in the cent row.
    QVERIFY(std::abs(EdgeOf(words, "3x", true, 1) - pieces) < 0.5);
    const double value = EdgeOf(words, "500", true);
    QVERIFY(std::abs(EdgeOf(words, "2", true) - value) < 0.5);
    QVERIFY(std::abs(EdgeOf(words, "5", true) - value) < 0.5);
    const double unit = EdgeOf(words, "EURO", false);
    QVERIFY(std::abs(EdgeOf(words, "CENT", false) - unit) < 0.5);
    // Alignment alone would not show columns that overlap, so the pieces must end before the value
    // starts and the value before the unit.
    QVERIFY(pieces < EdgeOf(words, "500", false));
    QVERIFY(value < unit);
  }

  // A long table runs on over pages with its header on each, and every page says which it is.
  void LongTableRunsOverPagesWithItsHeader() {
    print::Table table;
    table.alignments = {print::Align::Left, print::Align::Right};
    table.header = {"Name", "Betrag"};
    // 120 rows are more than one page holds, and the number in both cells makes a lost, repeated
    // or swapped row visible.
    for (int i = 1; i <= 120; ++i) {
      table.rows.push_back({"Person " + std::to_string(i), std::to_string(i) + ",00 €"});
    }
    const print::Document document{
        .title = "Liste",
        .blocks = {print::Paragraph{.text = "Liste"}, table, print::PageBreak{},
                   print::Paragraph{.text = "Ende"}}};
    const PdfReader pdf(print::PdfBytes(document));
    const int pages = pdf.Info("Pages").toInt();
    // Two pages of table at least and one for the end; with fewer, the repeated header would not
    // be tested.
    QVERIFY2(pages >= 3, qPrintable(pdf.Info("Pages")));
    // Runs on across the pages, so that a row dropped or printed twice at a page break is noticed.
    int next = 1;
    for (int page = 1; page <= pages; ++page) {
      const QStringList lines = pdf.Lines(page);
      QCOMPARE(lines.last(), QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
      if (page == pages) {
        // The page break puts the end on a page of its own.
        QCOMPARE(lines, QStringList({"Ende", lines.last()}));
        continue;
      }
      // On the first page the paragraph "Liste" stands above the header, so the header is the
      // second line there and the first line on later pages.
      QCOMPARE(lines[page == 1 ? 1 : 0], QStringLiteral("Name Betrag"));
      // Leaves out the lines above the rows and the page number below them: "Liste", header and
      // foot on page 1, which is size - 3 lines from index 2, and header and foot on the others,
      // size - 2 from index 1.
      for (const QString& line : lines.mid(page == 1 ? 2 : 1, lines.size() - (page == 1 ? 3 : 2))) {
        // arg fills both places marked %1, so row 7 reads "Person 7 7,00 €".
        QCOMPARE(line, QString::fromUtf8("Person %1 %1,00 €").arg(next));
        ++next;
      }
    }
    // One past the last row: all 120 have been seen.
    QCOMPARE(next, 121);
  }

  // A name and its line to sign stay on one page, the fields' labels in their order.
  void GroupsStayTogetherOnAPage() {
    const print::FormLine receipt{{{"Betrag erhalten:", 0}, {"Datum:", 30}, {"Unterschrift:", 60}}};
    std::vector<print::Block> blocks;
    for (int i = 1; i <= 40; ++i) {
      // The 2 covers the two blocks that follow, the name and its form line. It has to stand
      // before them and must change with their number.
      blocks.emplace_back(print::KeepTogether{2});
      blocks.emplace_back(print::Paragraph{"Person " + std::to_string(i), false, false});
      blocks.emplace_back(receipt);
    }
    const print::Document document{"Quittungen", std::move(blocks)};
    const PdfReader pdf(print::PdfBytes(document));
    const int pages = pdf.Info("Pages").toInt();
    // With a single page there would be no page end at which a pair could be torn apart.
    QVERIFY(pages >= 2);
    int next = 1;
    for (int page = 1; page <= pages; ++page) {
      QStringList lines = pdf.Lines(page);
      QCOMPARE(lines.takeLast(), QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
      // With the page number taken off, an odd count would mean that a name and its line were
      // parted. It also keeps lines[i + 1] in range.
      QCOMPARE(lines.size() % 2, 0);
      for (qsizetype i = 0; i < lines.size(); i += 2) {
        QCOMPARE(lines[i], QStringLiteral("Person %1").arg(next++));
        // The three labels share one printed line, and PdfReader runs the blanks between them
        // together.
        QCOMPARE(lines[i + 1], QStringLiteral("Betrag erhalten: Datum: Unterschrift:"));
      }
    }
    QCOMPARE(next, 41);
  }

  // A cell wider than the page wraps inside its column instead of running off the paper.
  void WideCellsWrapInsideTheTable() {
    // 300 letters without a blank offer no place to break between words, so the cell has to be
    // broken inside the word.
    const std::string name(300, 'x');
    print::Table table;
    table.alignments = {print::Align::Left, print::Align::Right};
    table.rows = {{name, "1,00 €"}};
    const print::Document document{.title = "Breit", .blocks = {table}};
    const PdfReader pdf(print::PdfBytes(document));
    const auto words = pdf.Words();
    QString joined;
    for (const auto& word : words) {
      // The paper's width less the right margin of 25 mm, 595 - 70.87, with half a point of
      // tolerance: no word may end beyond about 524.6.
      QVERIFY2(word.box.right() <= 595 - 25 / 25.4 * 72 + 0.5, qPrintable(word.text));
      // Collects the parts of the name and passes over the amount. Joined, they must give the 300
      // letters again, with none lost and no hyphen put in.
      if (word.text.startsWith('x')) joined += word.text;
    }
    QCOMPARE(joined, QString::fromStdString(name));
  }

  // The pages chosen in the print dialog, and only those, come out of the printer.
  void PrinterPrintsThePagesChosen() {
    print::Table table;
    table.alignments = {print::Align::Left};
    for (int i = 1; i <= 120; ++i) table.rows.push_back({"Zeile " + std::to_string(i)});
    const print::Document document{.title = "Lang", .blocks = {table}};
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("seite2.pdf")));
    // Presets the range to all pages, 1 to 3 here, as the two checks below show. The choice of
    // pages has to come afterwards, or it would be overwritten.
    print::PreparePrinter(printer, document);
    QCOMPARE(printer.fromPage(), 1);
    QCOMPARE(printer.toPage(), 3);
    // Stands for the user's choice in the dialog: the range needs both the PageRange mode and its
    // limits.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    print::PrintDocument(document, printer);
    // The printer still exists here, so PrintDocument must have finished the file by the time it
    // returns.
    const PdfReader printed(dir.filePath(QStringLiteral("seite2.pdf")));
    QCOMPARE(printed.Info("Pages"), QStringLiteral("1"));
    const QStringList lines = printed.Lines();
    // A page printed alone keeps its number and the total of the whole document, although the file
    // has just one page.
    QCOMPARE(lines.last(), QStringLiteral("Seite 2 von 3"));
    // Which row starts page 2 depends on the layout, so the test asks only for a table row other
    // than the first.
    QVERIFY2(lines.first().startsWith(QStringLiteral("Zeile ")) && lines.first() != "Zeile 1",
             qPrintable(lines.first()));
  }

  void SavePdfReplacesTheFileOrSaysItCannot() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.pdf"));
    const print::Document document = print::ReportDocument(Calculated({{"5", "1"}}));
    print::SavePdf(document, path);
    QCOMPARE(PdfReader(path).Lines().first(), QString::fromUtf8("Stückelungsliste"));
    // Nothing but the finished file may remain in the folder, so a helper file left behind would
    // fail here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"liste.pdf"}));

    // The folder "fehlt" does not exist, so the file cannot be created.
    const QString missing = dir.filePath(QStringLiteral("fehlt/liste.pdf"));
    try {
      print::SavePdf(document, missing);
      // Reached only if SavePdf returns without throwing; QFAIL then ends the test.
      QFAIL("no error");
    } catch (const PlatformError& error) {
      // The message names the full path and is UTF-8, as the other texts are.
      QCOMPARE(QString::fromUtf8(error.what()),
               QStringLiteral("Datei %1 kann nicht erstellt werden").arg(missing));
    }
  }

  // The printer gets the same pages as the PDF; a PDF printer stands in for a real one.
  void PrinterGetsTheSamePages() {
    QTemporaryDir dir;
    const print::Document document = print::ReportDocument(Calculated(testing::ExampleRows()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("gedruckt.pdf")));
    // Has to run before PrintDocument, since the page settings of a printer must be in place when
    // painting starts.
    print::PreparePrinter(printer, document);
    print::PrintDocument(document, printer);
    const PdfReader printed(dir.filePath(QStringLiteral("gedruckt.pdf")));
    // Compares the text lines and not the bytes, as two PDF files with the same pages need not be
    // the same byte for byte.
    QCOMPARE(printed.Lines(), PdfReader(print::PdfBytes(document)).Lines());
    QCOMPARE(printed.Info("Page size"), QStringLiteral("595 x 842 pts (A4)"));
  }
};

}  // namespace pavenzo

// Supplies main, which runs the slots. Q_OBJECT in a .cpp file also needs the generated .moc file
// included after the class.
QTEST_MAIN(pavenzo::PdfTest)
#include "pdf_test.moc"
