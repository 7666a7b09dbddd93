#include "ui/result_menu.h"

#include "form_fixture.h"
#include "pdf_reader.h"
#include "support/fake_print_dialogs.h"
#include "support/next_modal.h"
#include "ui/persons_list_file.h"
#include "ui/printing/print_dialogs.h"
#include "ui/printing/system_printing.h"
#include "ui/sheet_denominations.h"
#include "ui/widgets/recent_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <qpa/qwindowsysteminterface.h>

namespace pavenzo::testing {

// The date the head's dialog offers: today's, "TT.MM.JJJJ".
QString Today() {
  return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

struct MenuFixture : FormFixture {
  explicit MenuFixture(const QString& settingsFile = QString())
      : settings(settingsFile.isEmpty() ? folder.filePath("pavenzo.ini") : settingsFile,
                 QSettings::IniFormat),
        chosen(new SheetDenominations(*form, settings)),
        menu(new ResultMenu(
            *form, *chosen,
            {printDialogs, denominations, errors, clipboard, settings, printing, recordHeader})) {}

  QTemporaryDir folder;
  FakePrintDialogs printDialogs;
  FakeDenominations denominations;
  FakeRecordHeader recordHeader;
  QSettings settings;
  SystemPrinting printing;
  SheetDenominations* chosen;
  ResultMenu* menu;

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
    QCOMPARE(texts, QStringList({"&Drucken…", "Als &PDF speichern…", "&Bankbestellung kopieren", "",
                                 "P&ersonenliste drucken…", "&Stückelung…"}));
    QVERIFY(!f.menu->PrintAction()->isEnabled());
    QVERIFY(!f.menu->SavePdfAction()->isEnabled());
    QVERIFY(!f.menu->BankOrderAction()->isEnabled());
    QVERIFY(f.menu->PersonsListAction()->isEnabled());
    QVERIFY(f.menu->DenominationsAction()->isEnabled());
    f.menu->Menu()->close();

    f.Calculated();
    f.RightClickList();
    QTRY_VERIFY(f.menu->Menu()->isVisible());
    QVERIFY(f.menu->PrintAction()->isEnabled());
    QVERIFY(f.menu->SavePdfAction()->isEnabled());
    QVERIFY(f.menu->BankOrderAction()->isEnabled());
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

    // Escape closes the menu, its release reaching the window once the menu is gone; the next
    // Escape closes the window.
    QTest::keyClick(f.amount(0), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(f.menu->Menu()->isVisible());
    QTest::keyPress(f.menu->Menu(), Qt::Key_Escape);
    QTRY_VERIFY(!f.menu->Menu()->isVisible());
    QTest::keyRelease(f.amount(0), Qt::Key_Escape);
    QVERIFY(f.form->isVisible());
    QTest::keyClick(f.amount(0), Qt::Key_Escape);
    QVERIFY(!f.form->isVisible());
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
    f.menu->CopyBankOrder();
    QCOMPARE(f.printDialogs.printerAsked, 0);
    QCOMPARE(f.printDialogs.pdfAsked, 0);
    QVERIFY(!f.clipboard.text);
  }

  void BankOrderGoesToTheClipboard() {
    MenuFixture f;
    f.Calculated();
    f.menu->CopyBankOrder();
    // CR LF as in the list beside it, and the list's total.
    QCOMPARE(f.clipboard.text.value_or(""),
             std::string("Bankbestellung\r\n\r\n"
                         "116x\t\t500\tEURO\t1 Bündel à 100, 16 einzeln\r\n"
                         "48x\t\t200\tEURO\t48 einzeln\r\n"
                         "7x\t\t100\tEURO\t7 einzeln\r\n"
                         "24x\t\t50\tEURO\t24 einzeln\r\n"
                         "46x\t\t20\tEURO\t46 einzeln\r\n"
                         "3x\t\t10\tEURO\t3 einzeln\r\n"
                         "25x\t\t5\tEURO\t25 einzeln\r\n"
                         "53x\t\t2\tEURO\t2 Rollen à 25, 3 einzeln\r\n"
                         "10x\t\t1\tEURO\t10 einzeln\r\n"
                         "32x\t\t50\tCENT\t32 einzeln\r\n"
                         "34x\t\t20\tCENT\t34 einzeln\r\n"
                         "28x\t\t5\tCENT\t28 einzeln\r\n"
                         "3x\t\t1\tCENT\t3 einzeln\r\n"
                         "\r\n"
                         "Summe:   70.715,23  €\r\n"));

    // A clipboard another program holds: its refusal is shown, once.
    f.clipboard.busy = true;
    f.menu->CopyBankOrder();
    QCOMPARE(f.errors.messages.size(), std::size_t{1});
  }

  // The list is read, the record's head asked for (payer, period and cashier kept in the
  // settings, the date today's), then the record printed with the rows from a second reading.
  void PersonsListIsReadAndPrinted() {
    const QString settingsFile = [] {
      static QTemporaryDir settingsFolder;
      return settingsFolder.filePath("pavenzo.ini");
    }();
    {
      MenuFixture f(settingsFile);
      const QString list = f.folder.filePath("liste.csv");
      {
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Name;Betrag;Anzahl\r\nJ\xC3\xB6rg;150,00;2\r\n");
      }
      f.printDialogs.listPath = list.toStdString();
      f.printDialogs.printTo = f.folder.filePath("personen.pdf");
      f.recordHeader.answer =
          print::RecordHeader{"Muster GmbH", "Dezember 2026", "30.12.2026", "Eva Kasse"};
      f.menu->PrintPersonsList();
      QCOMPARE(f.errors.messages, std::vector<std::string>{});
      QCOMPARE(QString::fromStdString(f.recordHeader.shown.at(0).date), Today());
      const QStringList lines = PdfReader(*f.printDialogs.printTo).Lines();
      for (const char* line :
           {"Auszahlungsliste", "Muster GmbH Dezember 2026", "30.12.2026 Eva Kasse",
            "1 Jörg 150,00 € 2 1×100, 1×50 300,00 € 2", "2 Jörg 150,00 € 1×100, 1×50 2",
            "Summe 2 300,00 €", "Bankbestellung", "Bestätigung der Auszahlung"}) {
        QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
      }
      // Read, so the file dialogs offer its folder next time.
      QCOMPARE(f.printDialogs.listsRead, std::vector<std::string>{list.toStdString()});

      // Cancelled at the list or at the head: nothing is printed.
      f.printDialogs.listPath.reset();
      f.menu->PrintPersonsList();
      f.printDialogs.listPath = list.toStdString();
      f.recordHeader.cancel = true;
      f.menu->PrintPersonsList();
      QCOMPARE(f.printDialogs.printerAsked, 1);
      QCOMPARE(f.recordHeader.shown.size(), std::size_t{2});
      QCOMPARE(f.recordHeader.shown[1].payer, std::string("Muster GmbH"));
    }
    // The next start offers the same payer, period and cashier, and today's date.
    MenuFixture again(settingsFile);
    const QString list = again.folder.filePath("liste.csv");
    {
      QFile file(list);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("Anna;10\n");
    }
    again.printDialogs.listPath = list.toStdString();
    again.recordHeader.cancel = true;
    again.menu->PrintPersonsList();
    QCOMPARE(QString::fromStdString(again.recordHeader.shown.at(0).date), Today());
    QCOMPARE(again.recordHeader.shown.at(0).payer, std::string("Muster GmbH"));
    QCOMPARE(again.recordHeader.shown.at(0).period, std::string("Dezember 2026"));
    QCOMPARE(again.recordHeader.shown.at(0).cashier, std::string("Eva Kasse"));
  }

  // The head's dialog: its fields as given, OK only for an empty date or a day of the calendar.
  void TheHeadsDialogChecksTheDate() {
    RecordHeaderDialog dialog({"Muster GmbH", "", "30.12.2026", ""});
    QCOMPARE(dialog.Payer()->text(), QStringLiteral("Muster GmbH"));
    QPushButton* ok = dialog.Buttons()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    const struct {
      const char* date;
      bool accepted;
    } cases[] = {
        {"29.02.2028", true}, {"29.02.2027", false}, {"31.04.2027", false}, {"1.3.2027", false},
        {"", true},           {" 01.03.2027 ", true}};
    for (const auto& c : cases) {
      dialog.Date()->setText(QString::fromUtf8(c.date));
      QVERIFY2(ok->isEnabled() == c.accepted, c.date);
    }
    dialog.Cashier()->setText(QStringLiteral("  Eva  "));
    QCOMPARE(dialog.Header(), (print::RecordHeader{"Muster GmbH", "", "01.03.2027", "Eva"}));
  }

  // The command's German messages, naming the line; the printer is never asked.
  void PersonsListThatCannotBePaidSaysWhy() {
    MenuFixture f;
    const auto write = [&f](const char* name, const char* bytes) {
      QFile file(f.folder.filePath(name));
      if (file.open(QIODevice::WriteOnly)) file.write(bytes);
      return file.fileName().toStdString();
    };
    DenominationChoice withoutSmallCoins;
    withoutSmallCoins.set = DenominationSet::All().Without(13).Without(14);
    f.denominations.answer = withoutSmallCoins;
    f.menu->ChooseDenominations();

    f.printDialogs.listPath = write("cent.csv", "Anna;1,00\nBert;0,01\n");
    f.menu->PrintPersonsList();
    f.printDialogs.listPath = write("zeile.csv", "Anna;1,00\nBert;eins\n");
    f.menu->PrintPersonsList();
    f.printDialogs.listPath = f.folder.filePath("fehlt.csv").toStdString();
    f.menu->PrintPersonsList();
    QCOMPARE(f.errors.messages.size(), std::size_t{3});
    QCOMPARE(f.errors.messages[0],
             std::string("Zeile 2 (Bert): 0,01 € lässt sich mit den gewählten Stückelungen "
                         "nicht genau zahlen"));
    QVERIFY2(f.errors.messages[1].find("Zeile 2") != std::string::npos,
             f.errors.messages[1].c_str());
    QCOMPARE(f.errors.messages[2],
             "Datei " + *f.printDialogs.listPath + " kann nicht geöffnet werden");
    QCOMPARE(f.printDialogs.printerAsked, 0);
    QCOMPARE(f.printDialogs.listsRead, std::vector<std::string>{});
  }

  // The choice is kept in the settings and comes back with the next start.
  void ChoiceSurvivesARestart() {
    QTemporaryDir dir;
    const QString file = dir.filePath("pavenzo.ini");
    DenominationChoice chosen;
    chosen.set = DenominationSet::All().Without(0);
    chosen.packSizes[14] = 100;
    {
      MenuFixture f(file);
      QCOMPARE(f.chosen->Choice(), DenominationChoice{});
      f.denominations.answer.reset();  // cancelled
      f.menu->ChooseDenominations();
      QCOMPARE(f.chosen->Choice(), DenominationChoice{});
      f.denominations.answer = chosen;
      f.menu->ChooseDenominations();
      QCOMPARE(f.chosen->Choice(), chosen);
    }
    MenuFixture again(file);
    QCOMPARE(again.chosen->Choice(), chosen);
    again.menu->ChooseDenominations();
    QCOMPARE(*again.denominations.shown, chosen);
  }

  // A stored pack size outside 1 to 100000, as the dialog and the command allow, is no choice:
  // the standard size stands in for it.
  void StoredPackSizesOutsideTheLimitGiveTheStandard() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("pavenzo.ini"), QSettings::IniFormat);
    settings.setValue("Packung/1", 100000);
    settings.setValue("Packung/2", 100001);
    settings.setValue("Packung/5", 0);
    const DenominationChoice read = LoadDenominationChoice(settings);
    QCOMPARE(read.packSizes[14], 100000u);
    QCOMPARE(read.packSizes[13], StandardPackSizes()[13]);
    QCOMPARE(read.packSizes[12], StandardPackSizes()[12]);
  }

  // Leaving out the 500 € note: the list pays with the others, every report follows it, and
  // the maker label's line says so; choosing everything again brings the window back.
  void LeftOutDenominationsChangeTheListAndShowAHint() {
    MenuFixture f;
    QVERIFY(!f.chosen->Hint()->isVisible());
    DenominationChoice without500;
    without500.set = DenominationSet::All().Without(0);
    f.denominations.answer = without500;
    f.menu->ChooseDenominations();
    QVERIFY(f.chosen->Hint()->isVisible());
    QCOMPARE(f.chosen->Hint()->text(), QString::fromUtf8("ohne 500 €"));
    QCOMPARE(f.chosen->Hint()->y(), f.form->Label3->y());
    QVERIFY(f.chosen->Hint()->geometry().right() < f.form->width());

    f.Calculated();
    QTreeWidgetItem* first = f.form->lv->topLevelItem(0);
    QCOMPARE(first->text(1), QStringLiteral("326x"));
    QCOMPARE(first->text(2), QStringLiteral("200"));
    f.form->CopyResultList();
    QVERIFY2(
        f.clipboard.report.value_or("").starts_with("St\xFC"
                                                    "ckelungsliste\r\n\r\n326x\t\t200\tEURO\r\n"),
        f.clipboard.report.value_or("").c_str());
    f.menu->CopyBankOrder();
    QVERIFY(f.clipboard.text.value_or("").starts_with("Bankbestellung\r\n\r\n326x\t\t200\tEURO\t"));

    f.denominations.answer = DenominationChoice{};
    f.menu->ChooseDenominations();
    QVERIFY(!f.chosen->Hint()->isVisible());
    QVERIFY(!f.sheet().HasResult());
    f.form->Calculate();
    QCOMPARE(f.form->lv->topLevelItem(0)->text(1), QStringLiteral("116x"));
  }

  // Four left out no longer fit the line: it ends in "…", and the whole text is the tool tip
  // and the screen reader's description. Greyed with the window while it is inactive.
  void ALongHintIsShortenedAndGreyed() {
    MenuFixture f;
    DenominationChoice four;
    four.set = DenominationSet::All().Without(0).Without(8).Without(13).Without(14);
    f.denominations.answer = four;
    f.menu->ChooseDenominations();
    QLabel* hint = f.chosen->Hint();
    const QString whole = QString::fromUtf8("ohne 500 €, 1 €, 0,02 € und 0,01 €");
    QVERIFY2(hint->text().endsWith(QString::fromUtf8("…")), qPrintable(hint->text()));
    QVERIFY(whole.startsWith(hint->text().chopped(1)));
    QVERIFY(hint->fontMetrics().horizontalAdvance(hint->text()) <= hint->width());
    QCOMPARE(hint->toolTip(), whole);
    QCOMPARE(hint->accessibleDescription(), whole);

    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
    QCoreApplication::processEvents();
    const QImage shown = f.form->grab().toImage();
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
    QCoreApplication::processEvents();
    int coloured = 0;
    for (int y = hint->y(); y <= hint->geometry().bottom(); ++y) {
      for (int x = hint->x(); x <= hint->geometry().right(); ++x) {
        const QRgb pixel = shown.pixel(x, y);
        coloured += qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel);
      }
    }
    QCOMPARE(coloured, 0);
  }

  // Without a result the first entry that can be chosen is the persons list, not the separator
  // before it, and the first Enter chooses it.
  void KeyboardMarksTheFirstEnabledEntryWithoutAResult() {
    MenuFixture f;
    f.amount(0)->setFocus();
    QTest::keyClick(f.amount(0), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(f.menu->Menu()->isVisible());
    QCOMPARE(f.menu->Menu()->activeAction(), f.menu->PersonsListAction());
    QTest::keyClick(f.menu->Menu(), Qt::Key_Return);
    QTRY_COMPARE(f.printDialogs.listAsked, 1);
  }

  // The real PDF dialog: ".pdf" is added unless the name ends in it in any case, and the
  // dialog starts in the documents folder, then where the last PDF went.
  void PdfDialogAddsTheSuffixAndStartsInOneFolder() {
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Dokumente")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config")));
    {
      QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
      QVERIFY(dirs.open(QIODevice::WriteOnly));
      dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    }
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    SystemPrinting printing;
    QSettings recentSettings(home.filePath(QStringLiteral("Pavenzo.conf")), QSettings::IniFormat);
    RecentFiles recent(recentSettings);
    QtPrintDialogs dialogs(printing, recent);
    const auto ask = [&dialogs](const QString& typed, QString* folder) {
      NextModal answer([typed, folder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return;
        *folder = dialog->directory().absolutePath();
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
      });
      return Q(dialogs.AskPdfPath(nullptr).value_or("abgebrochen"));
    };
    QString folder;
#ifdef _WIN32
    // Windows names the user's documents folder itself, whatever HOME says.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    const QString documents = home.filePath(QStringLiteral("Dokumente"));
#endif
    QCOMPARE(ask(QStringLiteral("Lohn.März.2026"), &folder), documents + "/Lohn.März.2026.pdf");
    QCOMPARE(folder, documents);
    QCOMPARE(ask(QStringLiteral("liste.txt"), &folder), documents + "/liste.txt.pdf");
    QCOMPARE(ask(QStringLiteral("Liste.PDF"), &folder), documents + "/Liste.PDF");
    dialogs.PdfSaved(home.filePath(QStringLiteral("liste.pdf")).toStdString());
    ask(QStringLiteral("x.pdf"), &folder);
    QCOMPARE(folder, home.path());
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
  }

  // The print dialog's file is named after the document without the colon, in the folder of
  // the last PDF; with no printer at all the dialog says why it offers only the PDF file.
  void PrintDialogSuggestsTheFileAndExplainsAMissingPrinter() {
#ifdef _WIN32
    QSKIP("Windows shows its own print dialog, which has none of Qt's fields");
#endif
    QTemporaryDir dir;
    SystemPrinting printing;
    QSettings recentSettings(dir.filePath(QStringLiteral("Pavenzo.conf")), QSettings::IniFormat);
    RecentFiles recent(recentSettings);
    QtPrintDialogs dialogs(printing, recent);
    dialogs.PdfSaved(dir.filePath(QStringLiteral("alt.pdf")).toStdString());
    QPrinter printer;
    printer.setDocName(QString::fromUtf8("Umschläge: 212 Personen"));
    QString suggested;
    QString note;
    NextModal answer([&](QWidget* modal) {
      if (auto* name = modal->findChild<QLineEdit*>(QStringLiteral("filename"))) {
        suggested = name->text();
      }
      if (auto* label = modal->findChild<QLabel*>(QStringLiteral("noPrinterNote"))) {
        note = label->text();
      }
    });
    QVERIFY(!dialogs.AskPrinter(nullptr, printer));
    QVERIFY(answer.Came());
    QCOMPARE(suggested, dir.filePath(QString::fromUtf8("Umschläge 212 Personen.pdf")));
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
      QVERIFY2(note.contains(QString::fromUtf8("kein Drucker eingerichtet")), qPrintable(note));
      QVERIFY(note.contains(QString::fromUtf8("„In PDF-Datei drucken“")));
    } else {
      QCOMPARE(note, QString());
    }
    QCOMPARE(FileNameOfTitle(QString::fromUtf8("a/b\\c:*?\"<>|  d")), QStringLiteral("abc d"));
  }

  // An amount the chosen denominations cannot pay: marked like an invalid one, focused, a beep,
  // and a message that says what is missing.
  void AnUnpayableAmountIsMarked() {
    MenuFixture f;
    DenominationChoice withoutSmallCoins;
    withoutSmallCoins.set = DenominationSet::All().Without(13).Without(14);
    f.denominations.answer = withoutSmallCoins;
    f.menu->ChooseDenominations();
    f.Fill({{"5", "1"}, {"0,01", "3"}});
    f.form->Calculate();
    QVERIFY(!f.sheet().HasResult());
    QVERIFY(f.sheet().IsMarked(AmountField(1)));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.amount(1)));
    QCOMPARE(f.beeper.beeps, 1);
    QCOMPARE(f.errors.messages, std::vector<std::string>{
                                    "0,01 € lässt sich ohne 0,02 € und 0,01 € nicht genau zahlen"});
  }

  // The largest note and the minimum pieces: kept between runs, said in the hint, and followed
  // by the result list as by a persons list's record. Up to 100 € with one 5 € and two 1 € each,
  // 180 € is 5 + 1 + 1 and then 173 € with the fewest pieces, 100 + 50 + 20 + 2 + 1 (not 100 +
  // 50 + 20 + 10); 7 € is 5 + 1 + 1. The rounding is the persons list's alone: 180,30 € there is
  // 180 € in cash and 0,30 € by transfer, and the sheet's list stays whole.
  void RulesShapeTheListAndTheRecordAndSurviveARestart() {
    QTemporaryDir dir;
    const QString file = dir.filePath("pavenzo.ini");
    DenominationChoice chosen;
    chosen.rules.maxNote = 2;
    chosen.rules.minimum = {{6, 1}, {8, 2}};
    chosen.rules.roundCents = 50;
    {
      MenuFixture f(file);
      f.denominations.answer = chosen;
      f.menu->ChooseDenominations();
    }
    MenuFixture f(file);
    QCOMPARE(f.chosen->Choice(), chosen);
    QVERIFY(f.chosen->Hint()->isVisible());
    QCOMPARE(f.chosen->Hint()->toolTip(),
             QString::fromUtf8("größter Schein 100 €; mindestens 1 × 5 €, 2 × 1 €; "
                               "Personenliste bar auf 0,50 € abgerundet"));

    f.sheet().SetText(AmountField(0), "180");
    f.sheet().SetText(CountField(0), "2");
    f.sheet().SetText(AmountField(1), "7");
    f.sheet().SetText(CountField(1), "1");
    f.form->Calculate();
    QStringList lines;
    for (int i = 0; i < f.form->lv->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = f.form->lv->topLevelItem(i);
      lines << item->text(1) + ' ' + item->text(2) + ' ' + item->text(3);
    }
    QCOMPARE(lines, QStringList({"2x 100 EURO", "2x 50 EURO", "2x 20 EURO", "3x 5 EURO",
                                 "2x 2 EURO", "8x 1 EURO"}));

    const QString list = f.folder.filePath("liste.csv");
    QFile listFile(list);
    QVERIFY(listFile.open(QIODevice::WriteOnly));
    listFile.write("Anna;180,30\nBert;7,00\n");
    listFile.close();
    const print::RecordFacts facts = ReadRecordFacts(list.toStdString(), f.chosen->Choice());
    PieceCounts pieces{};
    pieces[2] = 1;
    pieces[3] = 1;
    pieces[4] = 1;
    pieces[6] = 2;
    pieces[7] = 1;
    pieces[8] = 5;
    QVERIFY(facts.totals.pieces == pieces);
    QCOMPARE(facts.totals.totalCents, 18700);
    QCOMPARE(facts.totals.transferCents, 30);
    QCOMPARE(facts.rules, (std::vector<std::string>{
                              "Größter Schein je Person: 100\u00A0€",
                              "Mindestens je Person, wo der Betrag es erlaubt: 1 × 5\u00A0€, 2 × "
                              "1\u00A0€",
                              "Bar abgerundet auf 0,50\u00A0€, der Rest per Überweisung"}));

    // No rule again: the window as it always was.
    f.denominations.answer = DenominationChoice{};
    f.menu->ChooseDenominations();
    QVERIFY(!f.chosen->Hint()->isVisible());
    MenuFixture plain(file);
    QCOMPARE(plain.chosen->Choice(), DenominationChoice{});
  }

  // The rule fields, by keys and clicks: none at first; a note and pieces typed give the rules;
  // what cannot be used is refused in German with OK not offered, and mended it is offered again.
  void DialogTakesAndChecksTheRules() {
    DenominationDialog dialog{DenominationChoice{}};
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    PayoutRulesFields* rules = dialog.Rules();
    QPushButton* ok = dialog.Buttons()->button(QDialogButtonBox::Ok);
    QCOMPARE(rules->LargestNote()->currentText(), QStringLiteral("keine Grenze"));
    QCOMPARE(rules->LargestNote()->count(), 8);
    QCOMPARE(rules->LargestNote()->itemText(7), QString::fromUtf8("5 €"));
    QVERIFY(rules->Minimum()->text().isEmpty());
    QCOMPARE(rules->Round()->currentText(), QStringLiteral("nicht runden"));
    QCOMPARE(rules->Round()->count(), 5);
    QCOMPARE(rules->Round()->itemText(1), QString::fromUtf8("0,05 €"));
    QVERIFY(!rules->Problem()->isVisible());

    rules->LargestNote()->setFocus();
    QTest::keyClick(rules->LargestNote(), Qt::Key_Down);
    QTest::keyClick(rules->LargestNote(), Qt::Key_Down);
    QTest::keyClick(rules->LargestNote(), Qt::Key_Down);
    QCOMPARE(rules->LargestNote()->currentText(), QString::fromUtf8("100 €"));
    QTest::mouseClick(rules->Minimum(), Qt::LeftButton);
    QTest::keyClicks(rules->Minimum(), "1=2; 0,50=1");
    rules->Round()->setFocus();
    QTest::keyClick(rules->Round(), Qt::Key_End);
    DenominationChoice expected;
    expected.rules.roundCents = 100;
    expected.rules.maxNote = 2;
    expected.rules.minimum = {{8, 2}, {9, 1}};
    QCOMPARE(dialog.Choice(), expected);
    QVERIFY(ok->isEnabled());

    const struct {
      const char* minimum;
      const char* message;
    } wrong[] = {
        {"5=0", "Ungültige Mindeststückzahl „5=0“: erwartet WERT=STÜCK, etwa 5=1 (1 bis 99 Stück)"},
        {"5", "Ungültige Mindeststückzahl „5“: erwartet WERT=STÜCK, etwa 5=1 (1 bis 99 Stück)"},
        {"3=1", "Ungültige Mindeststückzahl „3=1“: erwartet WERT=STÜCK, etwa 5=1 (1 bis 99 Stück)"},
        {"5=100",
         "Ungültige Mindeststückzahl „5=100“: erwartet WERT=STÜCK, etwa 5=1 (1 bis 99 Stück)"},
        {"5=1 5=2", "Die Mindeststückzahl für 5 € ist mehrfach angegeben"},
        {"200=1",
         "Die Mindeststückzahl für 200 € gilt nicht: diese Stückelung wird nicht verwendet"},
    };
    for (const auto& item : wrong) {
      rules->Minimum()->setText(QString::fromUtf8(item.minimum));
      QVERIFY2(!ok->isEnabled(), item.minimum);
      QVERIFY(rules->Problem()->isVisible());
      QCOMPARE(rules->Problem()->text(), QString::fromUtf8(item.message));
    }
    rules->Minimum()->setText(QStringLiteral("5=1"));
    dialog.Box(6)->setChecked(false);
    QCOMPARE(rules->Problem()->text(),
             QString::fromUtf8(
                 "Die Mindeststückzahl für 5 € gilt nicht: diese Stückelung wird nicht verwendet"));
    rules->Minimum()->clear();
    QVERIFY(ok->isEnabled());
    QVERIFY(!rules->Problem()->isVisible());

    // Only the 500 € note left, and nothing above 100 €: nothing would pay.
    for (int i = 1; i < DenominationCount; ++i) dialog.Box(i)->setChecked(false);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(rules->Problem()->text(),
             QString::fromUtf8("Unter dem größten Schein bleibt keine gewählte Stückelung übrig"));
    rules->LargestNote()->setCurrentIndex(0);
    QVERIFY(ok->isEnabled());
  }

  // The dialog: every box checked to begin with, the sizes of bundles and rolls beside them,
  // keys and clicks both, and no OK without any denomination.
  void DialogShowsAndReturnsTheChoice() {
    DenominationDialog dialog{DenominationChoice{}};
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Box(0)->text(), QString::fromUtf8("500 €"));
    QCOMPARE(dialog.Box(14)->text(), QString::fromUtf8("0,01 €"));
    for (int i = 0; i < DenominationCount; ++i) QVERIFY(dialog.Box(i)->isChecked());
    QCOMPARE(dialog.PackSize(0)->value(), 100);
    QCOMPARE(dialog.PackSize(7)->value(), 25);
    QCOMPARE(dialog.PackSize(14)->value(), 50);
    QCOMPARE(dialog.Choice(), DenominationChoice{});

    dialog.Box(0)->setFocus();
    QTest::keyClick(dialog.Box(0), Qt::Key_Space);
    QTest::mouseClick(dialog.Box(14), Qt::LeftButton, {}, QPoint(4, dialog.Box(14)->height() / 2));
    dialog.PackSize(7)->setValue(20);
    DenominationChoice expected;
    expected.set = DenominationSet::All().Without(0).Without(14);
    expected.packSizes[7] = 20;
    QCOMPARE(dialog.Choice(), expected);

    QPushButton* ok = dialog.Buttons()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    for (int i = 0; i < DenominationCount; ++i) dialog.Box(i)->setChecked(false);
    QVERIFY(!ok->isEnabled());
    dialog.Box(3)->setChecked(true);
    QVERIFY(ok->isEnabled());
  }
};

}  // namespace pavenzo::testing

QTEST_MAIN(pavenzo::testing::ResultMenuTest)
#include "result_menu_test.moc"
