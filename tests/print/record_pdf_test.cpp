#include "core/exact_breakdown.h"
#include "pdf_reader.h"
#include "platform/platform_error.h"
#include "print/pdf_file.h"
#include "print/record_painter.h"
#include "reports/payroll_run.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

#include <sstream>
#include <string>

namespace pavenzo {
namespace {

using testing::PdfReader;

// The record of a list as the command makes it: the facts of a first reading, the rows from a
// second one.
struct Record {
  explicit Record(std::string list) : list_(std::move(list)) {
    facts.header = {"Muster GmbH", "Dezember 2026", "30.12.2026", "Eva Kasse"};
    facts.totals = Read([this](const Envelope& envelope) { facts.Note(envelope); });
    facts.bankOrder = BankOrder(facts.totals.pieces, StandardPackSizes());
  }

  PayrollTotals Read(const EnvelopeSink& paid) const {
    std::istringstream in(list_);
    UnpayableLines unpayable;
    return PayPersonsList(in, breakdown_, paid, unpayable);
  }

  QByteArray Pdf(const std::string& secondList = "") const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    print::WritePdf(print::RecordDocument(facts, Pass(secondList)), buffer);
    return bytes;
  }

  // Only the first page, as a printer asked for it.
  QByteArray FirstPage() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setPageLayout(print::RecordDocument(facts, Pass()).pages->Layout());
    print::PaintRecord(facts, Pass(), writer, {1, 1});
    return bytes;
  }

  // The whole record on smaller paper, where its tables no longer fit on a page.
  QByteArray OnPaper(const QPageSize& paper) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
    print::PaintRecord(facts, Pass(), writer);
    return bytes;
  }

  print::EnvelopePass Pass(const std::string& secondList = "") const {
    const std::string second = secondList.empty() ? list_ : secondList;
    return [this, second](const EnvelopeSink& paid) {
      std::istringstream in(second);
      UnpayableLines unpayable;
      PayPersonsList(in, breakdown_, paid, unpayable);
    };
  }

  print::RecordFacts facts;

 private:
  std::string list_;
  ExactBreakdown breakdown_{DenominationSet::All()};
};

std::string Persons(int count, const std::string& amount) {
  std::string list = "Name;Betrag\n";
  for (int i = 1; i <= count; ++i) list += "Person " + std::to_string(i) + ";" + amount + "\n";
  return list;
}

}  // namespace

class RecordPdfTest : public QObject {
  Q_OBJECT

 private slots:
  // The pages are counted without reading the list; painting them must end on the same count
  // wherever the persons end: on a page's last row, just after it, or in the tail's tables.
  void TheCountedPagesAreThePaintedOnes() {
    const struct {
      int persons;
      const char* sum;
    } cases[] = {{1, "Summe 1 10,00 €"},       {21, "Summe 21 210,00 €"}, {22, "Summe 22 220,00 €"},
                 {23, "Summe 23 230,00 €"},    {47, "Summe 47 470,00 €"}, {48, "Summe 48 480,00 €"},
                 {300, "Summe 300 3.000,00 €"}};
    for (const auto& c : cases) {
      const Record record(Persons(c.persons, "10,00"));
      const PdfReader pdf(record.Pdf());
      const QString pages = pdf.Info(QStringLiteral("Pages"));
      const QStringList last = pdf.Lines(pages.toInt());
      QVERIFY2(last.contains(QStringLiteral("Seite %1 von %1").arg(pages)),
               qPrintable(QString::number(c.persons) + ": " + last.join('\n')));
      QVERIFY2(pdf.Lines().contains(QString::fromUtf8(c.sum)), c.sum);
    }
  }

  // The widest amounts and counts narrow the other columns: a long name is cut short, the
  // pieces of an envelope never.
  void APieceIsNeverCutShort() {
    const Record record(
        "Name;Betrag;Anzahl\nAushilfen mit einem sehr langen Namen aus der Abteilung Lager und "
        "Versand;388,88;999999\nKurz;9.999.999,99;3\n");
    const QStringList lines = PdfReader(record.FirstPage()).Lines(1);
    const QString all = lines.join(' ');
    // The name's lines stand between the pieces' lines, so the pieces are found in order.
    const QRegularExpression pieces(QString::fromUtf8(
        "1 Aushilfen.*1×200,.*1×100,.*1×50,.*1×20,.*1×10,.*1×5,.*1×2,.*1×1,.*1×0,50,.*1×0,20,.*"
        "1×0,10,.*1×0,05,.*1×0,02,.*1×0,01 .*2 Aushilfen"));
    QVERIFY2(pieces.match(all).hasMatch(), qPrintable(lines.join('\n')));
    QVERIFY(!all.contains(QString::fromUtf8("×…")) && !all.contains(QString::fromUtf8(",…")));
    QVERIFY(all.contains(QString::fromUtf8("…")));
  }

  // A table longer than the page goes on on the next one under its heading with
  // "(Fortsetzung)" and its column heads.
  void ALongTableGoesOnUnderItsHeading() {
    const Record record("Anna;388,88\n");
    // Wide enough for the tables, too low for the totals' sixteen rows.
    const PdfReader pdf(record.OnPaper(QPageSize(QSizeF(150, 100), QPageSize::Millimeter)));
    const QStringList lines = pdf.Lines();
    const int pages = pdf.Info(QStringLiteral("Pages")).toInt();
    QStringList continued;
    for (int page = 1; page <= pages; ++page) {
      const QStringList onPage = pdf.Lines(page);
      const qsizetype at =
          onPage.indexOf(QString::fromUtf8("Stückelung aller Umschläge (Fortsetzung)"));
      if (at < 0) continue;
      continued << onPage[at + 1];
      // The page before holds the table's start and ends with a row of it above its foot.
      const QStringList before = pdf.Lines(page - 1);
      QVERIFY2(before.contains(QString::fromUtf8("Stückelung aller Umschläge")) &&
                   before.size() > 2 &&
                   before.at(before.size() - 2) != QString::fromUtf8("Stückelung Anzahl Wert"),
               qPrintable(before.join('\n')));
    }
    QCOMPARE(continued, QStringList{QString::fromUtf8("Stückelung Anzahl Wert")});
    QVERIFY(lines.contains(QString::fromUtf8("Prüfsumme 14 388,88 €")));
  }

  // A list that changed between the two readings would not match the pages counted.
  void AListThatChangedStopsThePainting() {
    const Record record("Anna;10,00\nBert;20,00\n");
    bool stopped = false;
    try {
      record.Pdf("Anna;10,00\nBert;25,00\n");
    } catch (const PlatformError& error) {
      stopped = true;
      QCOMPARE(QString::fromUtf8(error.what()),
               QString::fromUtf8("Die Personenliste hat sich während des Druckens geändert"));
    }
    QVERIFY(stopped);
  }

  // An empty field of the head leaves a rule to write on; an outside text keeps to its line.
  void TheHeadShowsWhatIsKnown() {
    Record record("\"Zeilen\nUmbruch\";12,34\n");
    record.facts.header = {"", "Januar\t2027", "02.01.2027", ""};
    const PdfReader pdf(record.Pdf());
    const QStringList lines = pdf.Lines(1);
    QVERIFY2(lines.contains(QStringLiteral("Januar 2027")), qPrintable(lines.join('\n')));
    QVERIFY(lines.contains(QStringLiteral("Auszahlende Stelle Abrechnungszeitraum")));
    QVERIFY(lines.contains(
        QString::fromUtf8("1 Zeilen Umbruch 12,34 € 1 1×10, 1×2, 1×0,20, 1×0,10, 2×0,02 1")));
  }
};

}  // namespace pavenzo

QTEST_MAIN(pavenzo::RecordPdfTest)
#include "record_pdf_test.moc"
