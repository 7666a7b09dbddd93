/*
 * Runs the clipboard, error handler and beeper against a real QApplication, which QTEST_MAIN
 * creates before it calls the slots. The clipboard slots compare QtClipboard with
 * QApplication::clipboard(), so each side checks the other. They share that one clipboard, and
 * each sets or clears it before reading.
 */
#include "platform/cp1252.h"
#include "platform/qt_beeper.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_error_handler.h"
#include "support/next_modal.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <string>

namespace pavenzo {

class QtServicesTest : public QObject {
  Q_OBJECT

 private slots:
  void ReportReplacesTheClipboardAsUnicodeText() {
    QApplication::clipboard()->setText("alter Inhalt");
    QtClipboard clipboard;
    // The report comes in as code page 1252, where FC is "ü" and 80 is "€". The literal is split
    // after \xFC because the "c" that follows is a hex digit and would be taken into the escape.
    clipboard.SetReport(
        "St\xFC"
        "ckelungsliste\r\nSumme:   5,00  \x80\r\n");
#ifdef _WIN32
    // Windows holds the single-byte text, which Qt reads with its line ends as "\n"
    // (single_byte_clipboard_test checks the bytes).
    const char* const read = "Stückelungsliste\nSumme:   5,00  €\n";
#else
    const char* const read = "Stückelungsliste\r\nSumme:   5,00  €\r\n";
#endif
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8(read));
    QCOMPARE(clipboard.Text(), std::optional<std::string>(read));
  }

  void PlainTextGoesBothWays() {
    QtClipboard clipboard;
    clipboard.SetText("1.234,50");
    QCOMPARE(QApplication::clipboard()->text(), QString("1.234,50"));
    QApplication::clipboard()->setText(QString::fromUtf8("Grüße"));
    QCOMPARE(clipboard.Text(), std::optional<std::string>("Grüße"));
  }

  void AClipboardWithoutTextGivesNothing() {
    QApplication::clipboard()->clear();
    QCOMPARE(QtClipboard().Text(), std::optional<std::string>());
  }

  void ErrorHandlerShowsTheGermanMessageAndReturns() {
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    // The watcher has to exist before ShowError, which does not return while its box is open.
    // Accepting the box from inside the callback lets the call below come back.
    const testing::NextModal box([&](QWidget* modal) {
      auto* message = qobject_cast<QMessageBox*>(modal);
      if (!message) return;
      shownText = message->text();
      shownIcon = message->icon();
      message->accept();
    });
    QtErrorHandler().ShowError("Datei a.pvz kann nicht geöffnet werden");
    QVERIFY(box.Came());
    QCOMPARE(shownText, QString::fromUtf8("Datei a.pvz kann nicht geöffnet werden"));
    QCOMPARE(shownIcon, QMessageBox::Critical);
  }

  void BeepNeedsNoWindow() {
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QtBeeper().Beep();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
  }
};

}  // namespace pavenzo

QTEST_MAIN(pavenzo::QtServicesTest)
#include "qt_services_test.moc"
