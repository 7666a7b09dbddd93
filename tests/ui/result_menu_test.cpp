#include "ui/result_menu.h"

#include "form_fixture.h"
#include "pdf_reader.h"
#include "ui/print_dialogs.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace pavenzo::testing {

// Prints into a PDF file and saves where it is told, counting what was asked.
class FakePrintDialogs : public PrintDialogs {
 public:
  bool AskPrinter(QWidget*, QPrinter& printer) override {
    ++printerAsked;
    pageSizeOffered = printer.pageLayout().pageSize().id();
    if (!printTo) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*printTo);
    return true;
  }
  std::optional<std::string> AskPdfPath(QWidget*) override {
    ++pdfAsked;
    return pdfPath;
  }
  void PdfSaved(const std::string& path) override { saved.push_back(path); }

  std::optional<QString> printTo;
  std::optional<std::string> pdfPath;
  QPageSize::PageSizeId pageSizeOffered = QPageSize::Custom;
  int printerAsked = 0;
  int pdfAsked = 0;
  std::vector<std::string> saved;
};

struct MenuFixture : FormFixture {
  FakePrintDialogs printDialogs;
  ResultMenu* menu = new ResultMenu(*form, {printDialogs, errors});

  // A right click on the result list, as the window system reports it.
  void RightClickList() {
    QWidget* viewport = form->lv->viewport();
    const QPoint place(30, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, viewport->mapToGlobal(place));
    QApplication::sendEvent(viewport, &event);
  }

  void Calculated() {
    FillExample();
    form->Calculate();
    QVERIFY(sheet().HasResult());
  }
};

class ResultMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void RightClickOpensTheMenuWithPrintingOnlyForAResult() {
    MenuFixture f;
    f.RightClickList();
    QTRY_VERIFY(f.menu->Menu()->isVisible());
    QStringList texts;
    for (const QAction* action : f.menu->Menu()->actions()) texts << action->text();
    QCOMPARE(texts, QStringList({"&Drucken…", "Als &PDF speichern…"}));
    QVERIFY(!f.menu->PrintAction()->isEnabled());
    QVERIFY(!f.menu->SavePdfAction()->isEnabled());
    f.menu->Menu()->close();

    f.Calculated();
    f.RightClickList();
    QTRY_VERIFY(f.menu->Menu()->isVisible());
    QVERIFY(f.menu->PrintAction()->isEnabled());
    QVERIFY(f.menu->SavePdfAction()->isEnabled());
    f.menu->Menu()->close();

    // A change of the sheet clears the result, and with it the printing.
    f.sheet().SetText(AmountField(0), "1");
    f.RightClickList();
    QTRY_VERIFY(f.menu->Menu()->isVisible());
    QVERIFY(!f.menu->PrintAction()->isEnabled());
    f.menu->Menu()->close();
  }

  // The menu key opens the menu wherever the focus is, and the access letter chooses.
  void KeyboardChoosesSaveAsPdf() {
    MenuFixture f;
    QTemporaryDir dir;
    f.printDialogs.pdfPath = dir.filePath("liste.pdf").toStdString();
    f.Calculated();
    f.amount(0)->setFocus();
    QTest::keyClick(f.amount(0), Qt::Key_Menu);
    QTRY_VERIFY(f.menu->Menu()->isVisible());
    QCOMPARE(f.menu->Menu()->activeAction(), f.menu->PrintAction());
    QTest::keyClick(f.menu->Menu(), Qt::Key_P);
    QTRY_COMPARE(f.printDialogs.pdfAsked, 1);
    QCOMPARE(f.printDialogs.saved, std::vector<std::string>{*f.printDialogs.pdfPath});
    const QStringList lines = PdfReader(Q(*f.printDialogs.pdfPath)).Lines();
    QCOMPARE(lines.first(), QString::fromUtf8("Stückelungsliste"));
    QCOMPARE(lines.last(),
             QString::fromUtf8("Siebzigtausendsiebenhundertfünfzehn Euro und Dreiundzwanzig Cent"));
    QVERIFY(f.errors.messages.empty());

    QTest::keyClick(f.amount(0), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(f.menu->Menu()->isVisible());
    QTest::keyClick(f.menu->Menu(), Qt::Key_Escape);
    QTRY_VERIFY(!f.menu->Menu()->isVisible());
    QVERIFY(f.form->isVisible());
  }

  void PrintGoesThroughThePrintDialog() {
    MenuFixture f;
    QTemporaryDir dir;
    f.Calculated();

    f.menu->PrintList();  // cancelled
    QCOMPARE(f.printDialogs.printerAsked, 1);
    QCOMPARE(f.printDialogs.pageSizeOffered, QPageSize::A4);

    f.printDialogs.printTo = dir.filePath("gedruckt.pdf");
    f.menu->PrintList();
    QCOMPARE(f.printDialogs.printerAsked, 2);
    const PdfReader printed(*f.printDialogs.printTo);
    QCOMPARE(printed.Lines().mid(0, 2),
             QStringList({QString::fromUtf8("Stückelungsliste"), QStringLiteral("116x 500 EURO")}));
    QCOMPARE(printed.Info("Title"), QString::fromUtf8("Stückelungsliste"));
    QVERIFY(f.errors.messages.empty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"gedruckt.pdf"}));
  }

  void FailedSaveShowsTheMessageAndKeepsTheFolder() {
    MenuFixture f;
    QTemporaryDir dir;
    f.Calculated();
    const QString missing = dir.filePath("fehlt/liste.pdf");
    f.printDialogs.pdfPath = missing.toStdString();
    f.menu->SaveListAsPdf();
    QCOMPARE(f.errors.messages, std::vector<std::string>{"Datei " + missing.toStdString() +
                                                         " kann nicht erstellt werden"});
    QVERIFY(f.printDialogs.saved.empty());

    f.printDialogs.pdfPath.reset();  // cancelled
    f.menu->SaveListAsPdf();
    QCOMPARE(f.errors.messages.size(), std::size_t{1});
  }

  // Without a result the commands ask nothing, whatever calls them.
  void NothingToPrintWithoutAResult() {
    MenuFixture f;
    f.menu->PrintList();
    f.menu->SaveListAsPdf();
    QCOMPARE(f.printDialogs.printerAsked, 0);
    QCOMPARE(f.printDialogs.pdfAsked, 0);
  }
};

}  // namespace pavenzo::testing

QTEST_MAIN(pavenzo::testing::ResultMenuTest)
#include "result_menu_test.moc"
