/*
 * Checks that LoadedPrinting finds its printing module among the given paths and prints through
 * it, or reports an error to show. PRINTING_MODULE, set by the build, names a module that does
 * load. Both tests give the printer a PDF path in a temporary folder, so success is read back as
 * text with PdfReader and failure shows as a file that does not exist.
 */
#include "ui/printing/loaded_printing.h"

#include "pdf_reader.h"
#include "platform/platform_error.h"
#include "support/fake_print_dialogs.h"
#include "ui/printing/print_dialogs.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

namespace pavenzo::testing {

class LoadedPrintingTest : public QObject {
  Q_OBJECT
 private slots:
  // The first path that loads is taken; the pages come out of the printer the dialog set up.
  void PrintsThroughTheModuleFound() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("gedruckt.pdf"));
    // Nothing called "fehlt" is in the fresh folder, so the search has to go on to the second
    // path.
    LoadedPrinting printing(
        {dir.filePath(QStringLiteral("fehlt")), QStringLiteral(PRINTING_MODULE)});
    PdfPrinterDialogs dialogs(pdf);
    const print::Document document{.title = "Probe",
                                   .blocks = {print::Paragraph{.text = "Gedruckte Zeile"}}};
    printing.Print(nullptr, document, dialogs);
    QCOMPARE(PdfReader(pdf).Lines().first(), QStringLiteral("Gedruckte Zeile"));
  }

  // Without the module printing says so in German, and the next try says it again.
  void MissingModuleIsAnErrorToShow() {
    QTemporaryDir dir;
    LoadedPrinting printing({dir.filePath(QStringLiteral("pavenzo-printing"))});
    PdfPrinterDialogs dialogs(dir.filePath(QStringLiteral("nie.pdf")));
    // Both attempts use the same object: a failed load must not leave it in a state where the
    // second call crashes or quietly does nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        printing.Print(nullptr, print::Document{}, dialogs);
        // Reached only if Print returns without throwing, which would otherwise pass unnoticed.
        QFAIL("printed without the module");
      } catch (const PlatformError& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QString::fromUtf8("Drucken ist nicht möglich: Das Druckmodul pavenzo-printing "
                                   "fehlt oder lässt sich nicht laden. Als PDF speichern geht "
                                   "weiterhin."));
      }
    }
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nie.pdf"))));
  }
};

}  // namespace pavenzo::testing

QTEST_MAIN(pavenzo::testing::LoadedPrintingTest)
#include "loaded_printing_test.moc"
