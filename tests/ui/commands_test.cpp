// The button strip, the command keys, growing and shrinking, value files and the Word command.
#include "form_fixture.h"
#include "platform/cp1252.h"
#include "support/compare_case.h"
#include "support/next_modal.h"
#include "ui/field_menus.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/recent_files.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <fstream>
#include <sstream>

using namespace pavenzo;
using namespace pavenzo::testing;

// Drives the main window as a user would, with button clicks, key events and file dialogs, and
// checks what reaches the sheet, the window and the outside. Each test starts from its own
// FormFixture, so nothing carries over from one test to the next. Most tests fill the sheet, run a
// command and then read back row level, window height, button looks or the total. Clipboard,
// beeper, error messages and file dialogs are read through the fixture's members, while two tests
// open real Qt file dialogs and answer them through NextModal, which has to be set up before the
// blocking call.
class CommandsTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this before each test function and, for a data-driven one, before each data row,
  // so every row meets a new window and an empty sheet.
  void init() { f = std::make_unique<FormFixture>(); }
  // Runs after a failed test too, so the window is gone before the next fixture builds its own.
  void cleanup() { f.reset(); }

  void StartLooks();
  // Qt Test pairs this slot with the test by its name plus "_data"; renaming one without the other
  // leaves the test without its rows.
  void PressShowsThePictureOnlyWhereTheCommandApplies_data();
  void PressShowsThePictureOnlyWhereTheCommandApplies();
  void ReleaseCountsWhereverThePointerIs();
  void CalculateAndClipboardButtons();
  void NewAndRestoreButtonsAndTheirLooks();
  void GrowAndShrinkAtTheLimits();
  void PointerStaysOnTheSpotOfTheMovedWindow();
  void MinimiseAndCloseButtons();
  void CommandKeys();
  void LetterTypedIntoAFieldIsRefusedAndRunsItsCommand();
  void AReleaseWithoutItsPressRunsNothing();
  void WordFallsBackToTheClipboard();
  void SaveAndLoadThroughTheDialogs();
  void CancelledDialogsChangeNothing();
  void RealDialogsAddTheExtensionAndOpenWhereTheLastFileWent();
  void RecentFoldersAreOfferedAndKeptBetweenRuns();
  void FileErrorsReachTheGuard();
  void EnterAndEscapeOnKeyDown();

 private:
  // Owns the window under test; filled by init and empty again after cleanup, so it is valid only
  // inside a test function.
  std::unique_ptr<FormFixture> f;
};

void CommandsTest::StartLooks() {
  const std::vector<std::pair<ButtonId, bool>> looks = {
      {ButtonId::zwo, false}, {ButtonId::dro, false}, {ButtonId::neuo, false},
      {ButtonId::wo, false},  {ButtonId::l, false},   {ButtonId::r, true}};
  for (auto [id, enabled] : looks) {
    // The button's name goes into the failure message, since one loop checks six buttons and the
    // line number alone would not tell which one failed.
    const QString input = QStringLiteral("button %1").arg(f->button(id).Name());
    COMPARE_CASE(f->button(id).LooksEnabled(), enabled, input);
    // Equal cache keys mean that both cursors share the same pixmap data. This therefore also
    // relies on ProgramCursor handing out one shared picture per number; drawing an equal one anew
    // would fail here.
    COMPARE_CASE(f->button(id).Face()->cursor().pixmap().cacheKey(),
                 artwork::ProgramCursor(enabled ? 101 : 102).pixmap().cacheKey(), input);
  }
  // Compared as images, pixel by pixel, because QPixmap itself has no comparison.
  QCOMPARE(f->button(ButtonId::zwo).Face()->Pixmap().toImage(),
           artwork::ButtonPicture("zwg").toImage());
  QCOMPARE(f->button(ButtonId::wo).Face()->Pixmap().toImage(),
           artwork::ButtonPicture("wo").toImage());
  QCOMPARE(f->button(ButtonId::r).Face()->Pixmap().toImage(),
           artwork::ButtonPicture("roo").toImage());
}

// The button id travels as an int and is cast back in the test. The two flags belong to two
// presses in the same window: first with nothing entered, then after a calculation at the largest
// row level.
void CommandsTest::PressShowsThePictureOnlyWhereTheCommandApplies_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<bool>("onEmptySheet");
  QTest::addColumn<bool>("afterCalculation");
  // The pressed picture on an empty sheet, and on a calculated sheet at 30 rows.
  QTest::newRow("lado") << int(ButtonId::lado) << true << true;
  QTest::newRow("spo") << int(ButtonId::spo) << true << true;
  QTest::newRow("zwo") << int(ButtonId::zwo) << false << true;
  QTest::newRow("dro") << int(ButtonId::dro) << false << true;
  QTest::newRow("recho") << int(ButtonId::recho) << true << true;
  // False in both states: calculating keeps no backup, so there is still nothing to restore.
  QTest::newRow("wo") << int(ButtonId::wo) << false << false;
  QTest::newRow("neuo") << int(ButtonId::neuo) << false << true;
  QTest::newRow("fo") << int(ButtonId::fo) << true << true;
  // This row and the next mirror each other: at 10 rows the sheet can only grow, at 30 rows it can
  // only shrink.
  QTest::newRow("l") << int(ButtonId::l) << false << true;
  QTest::newRow("r") << int(ButtonId::r) << true << false;
  QTest::newRow("mio") << int(ButtonId::mio) << true << true;
  QTest::newRow("zuo") << int(ButtonId::zuo) << true << true;
}

void CommandsTest::PressShowsThePictureOnlyWhereTheCommandApplies() {
  QFETCH(int, button);
  QFETCH(bool, onEmptySheet);
  QFETCH(bool, afterCalculation);
  const auto id = static_cast<ButtonId>(button);
  // The right mouse button is used here on purpose: it has to show the pressed picture just as the
  // default button of the second press does.
  f->Press(id, Qt::RightButton);
  QCOMPARE(f->PressedShown(id), onEmptySheet);
  // No release follows the first press, so no command has run and the picture is still up. It must
  // be hidden by hand, or the check after the second press could pass on the old picture.
  f->button(id).ShowPressed(false);

  // Rows first, then input, then the calculation: a later change of the input would clear the
  // result again, and the buttons that need a result would refuse the press.
  f->sheet().SetRowLevel(2);
  f->FillExample();
  f->form->Calculate();
  f->Press(id);
  QCOMPARE(f->PressedShown(id), afterCalculation);
}

void CommandsTest::ReleaseCountsWhereverThePointerIs() {
  f->FillExample();
  Picture* face = f->button(ButtonId::recho).Face();
  QTest::mousePress(face, Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY(f->PressedShown(ButtonId::recho));
  // The pressed picture, drawn at the first press, lies exactly over the button.
  const Picture* pressed = f->button(ButtonId::recho).Pressed();
  QCOMPARE(pressed->Pixmap().toImage(), artwork::ButtonPicture("rechu").toImage());
  QCOMPARE(pressed->geometry(), face->geometry());
  // The point lies far outside the button. The widget that took the press also gets the release,
  // and the command must run all the same.
  QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(-200, 300));
  QVERIFY(!f->PressedShown(ButtonId::recho));
  // The total of the example sheet shows that the calculation ran on the release and not merely
  // that the picture went away.
  QCOMPARE(f->form->Label2->text(), QString("70.715,23"));
}

void CommandsTest::CalculateAndClipboardButtons() {
  // With nothing calculated, both buttons must leave the clipboard untouched, and no automation
  // object may be created.
  f->Click(ButtonId::zwo);
  f->Click(ButtonId::dro);
  QVERIFY(!f->clipboard.text && !f->clipboard.report);
  QCOMPARE(f->automation.created, 0);

  f->Fill({{"1000,50", "1"}});
  f->Click(ButtonId::recho);
  // 1000,50 splits into 2x 500 EURO and 1x 50 CENT, hence two lines in the list.
  QCOMPARE(f->form->lv->topLevelItemCount(), 2);
  QVERIFY(f->button(ButtonId::zwo).LooksEnabled());
  f->Click(ButtonId::zwo);
  QVERIFY(!f->PressedShown(ButtonId::zwo));
  // The report is held in code page 1252 and is converted so that the umlaut and the euro sign
  // match the UTF-8 literals below. A missing report becomes an empty text, which fails the check
  // instead of reading an empty optional.
  const std::string report = Cp1252ToUtf8(f->clipboard.report.value_or(""));
  QVERIFY2(report.starts_with("Stückelungsliste\r\n"), report.c_str());
  QVERIFY(report.find("Summe:   1.000,50  €") != std::string::npos);
}

void CommandsTest::NewAndRestoreButtonsAndTheirLooks() {
  f->Click(ButtonId::wo);  // nothing to restore yet
  QVERIFY(!f->sheet().HasInput());
  // Level 1 means 20 rows, so row 15, filled below, lies beyond the ten rows of the start. That
  // lets the restore prove that it brings back the row level and not just the texts.
  f->sheet().SetRowLevel(1);
  f->Fill({{"12", "3"}});
  f->sheet().SetText(AmountField(15), "8");
  QVERIFY(f->button(ButtonId::neuo).LooksEnabled());
  f->Click(ButtonId::neuo);
  QCOMPARE(f->amount(0)->text(), QString());
  QCOMPARE(QApplication::focusWidget(), f->amount(0));
  QVERIFY(!f->button(ButtonId::neuo).LooksEnabled());
  QVERIFY(f->button(ButtonId::wo).LooksEnabled());
  QCOMPARE(f->button(ButtonId::wo).Face()->Pixmap().toImage(),
           artwork::ButtonPicture("wg").toImage());
  f->Click(ButtonId::neuo);  // nothing left to keep: the backup stays
  // Shrinking the emptied sheet to 10 rows puts the window at a height that the restore has to
  // undo: 410 now, 485 afterwards.
  f->Click(ButtonId::l);
  QCOMPARE(f->form->height(), 410);
  f->Click(ButtonId::wo);
  QCOMPARE(f->sheet().RowLevel(), 1);
  QCOMPARE(f->form->height(), 485);
  QCOMPARE(f->amount(15)->text(), QString("8"));
  QVERIFY(f->amount(15)->isVisible());
  // Level 1 is the middle of the three levels, so growing and shrinking are both possible again.
  QVERIFY(f->button(ButtonId::l).LooksEnabled());
  QVERIFY(f->button(ButtonId::r).LooksEnabled());
}

void CommandsTest::GrowAndShrinkAtTheLimits() {
  // Press and release are sent apart here to look at the picture in between: at the lowest level
  // no pressed picture appears, and the release leaves the level at 0.
  f->Press(ButtonId::l);
  QVERIFY(!f->PressedShown(ButtonId::l));
  f->Release(ButtonId::l);
  QCOMPARE(f->sheet().RowLevel(), 0);
  // From 410 the window grows by 75 to 485 for 20 rows and by 200 to 685 for 30 rows.
  for (int expected : {485, 685}) {
    f->Click(ButtonId::r);
    QCOMPARE(f->form->height(), expected);
  }
  QVERIFY(!f->button(ButtonId::r).LooksEnabled());
  QVERIFY(f->button(ButtonId::l).LooksEnabled());
  QVERIFY(f->count(29)->isVisible());
  // A third click at the upper limit must not push the level past 2.
  f->Click(ButtonId::r);
  QCOMPARE(f->sheet().RowLevel(), 2);

  f->Fill({{"5", "1"}});
  f->sheet().SetText(AmountField(25), "9");
  f->form->Calculate();
  f->Click(ButtonId::l);
  QCOMPARE(f->form->height(), 485);
  QVERIFY(!f->amount(20)->isVisible());
  QCOMPARE(Q(f->sheet().Amount(20)), QString());
  // Shrinking counts as a change of the sheet, so the total calculated with 30 rows does not stay
  // on display.
  QCOMPARE(f->form->Label2->text(), QString());
  f->Click(ButtonId::l);
  QCOMPARE(f->form->height(), 410);
  QVERIFY(!f->button(ButtonId::l).LooksEnabled());
  QVERIFY(f->button(ButtonId::r).LooksEnabled());
}

void CommandsTest::PointerStaysOnTheSpotOfTheMovedWindow() {
  // Taken in screen coordinates before the window moves; the expected pointer position is worked
  // out from this point.
  const QPoint onButton = f->form->mapToGlobal(f->button(ButtonId::r).Face()->geometry().center());
  QCursor::setPos(onButton);
  const int oldTop = f->form->y();
  f->Click(ButtonId::r);
  // A window centred again after growing by 75 moves its top up by about 37, and the pointer has
  // to go up by the same distance to stay over the button. Otherwise a second click in the same
  // place would miss it.
  QVERIFY(f->form->y() < oldTop);  // 75 taller, centred again
  QCOMPARE(QCursor::pos(), onButton + QPoint(0, f->form->y() - oldTop));
  // At the limit nothing moves.
  f->Click(ButtonId::r);
  const QPoint before = QCursor::pos();
  f->Click(ButtonId::r);
  QCOMPARE(QCursor::pos(), before);
}

void CommandsTest::MinimiseAndCloseButtons() {
  // The clock is started once and never restarted, so the second limit covers both waits: 75 + 111
  // = 186 ms. Only lower limits are checked, so a slow machine cannot fail the test.
  QElapsedTimer clock;
  clock.start();
  f->Click(ButtonId::mio);
  QVERIFY(clock.elapsed() >= 75);
  QVERIFY(f->form->isMinimized());
  // The window must be shown again before the close button is tried, so that the last check sees
  // it disappear by closing and not by being minimised.
  f->form->showNormal();
  f->Click(ButtonId::zuo);
  QVERIFY(clock.elapsed() >= 75 + 111);
  QVERIFY(!f->form->isVisible());
}

void CommandsTest::CommandKeys() {
  TForm1& w = *f->form;
  f->amount(0)->setFocus();
  // The keys go to the window itself and not to the focused field; the next test sends them
  // through a field.
  QTest::keyClick(&w, Qt::Key_PageDown);
  QCOMPARE(f->sheet().RowLevel(), 1);
  QTest::keyClick(&w, Qt::Key_PageUp);
  QCOMPARE(f->sheet().RowLevel(), 0);
  QTest::keyClick(&w, Qt::Key_PageUp);
  QCOMPARE(f->sheet().RowLevel(), 0);

  // On an empty sheet these letters must have no effect, in particular nothing may reach the
  // clipboard.
  QTest::keyClick(&w, Qt::Key_Z);
  QTest::keyClick(&w, Qt::Key_D);
  QTest::keyClick(&w, Qt::Key_N);
  QVERIFY(!f->clipboard.text && !f->clipboard.report);

  f->Fill({{"2", "1"}});
  // Z needs a result, so Enter calculates first; without it the clipboard would stay empty as
  // above.
  QTest::keyClick(&w, Qt::Key_Return);
  QTest::keyClick(&w, Qt::Key_Z);
  QVERIFY(f->clipboard.report);
  QTest::keyClick(&w, Qt::Key_N);
  QVERIFY(!f->sheet().HasInput());
  QTest::keyClick(&w, Qt::Key_W);
  // The backup holds the text as the calculation had rewritten it: "2" was entered, "2,00" comes
  // back.
  QCOMPARE(Q(f->sheet().Amount(0)), QString("2,00"));
  QTest::keyClick(&w, Qt::Key_S);
  QCOMPARE(f->dialogs.saveAsked, 1);
  QTest::keyClick(&w, Qt::Key_L);
  QCOMPARE(f->dialogs.openAsked, 1);
  QTest::keyClick(&w, Qt::Key_F1);
  QVERIFY(f->form2->isVisible());
  QTest::keyClick(&w, Qt::Key_F1);
  QVERIFY(!f->form2->isVisible());
  // Comes last because it minimises the window that the other keys need.
  QTest::keyClick(&w, Qt::Key_Space);
  QVERIFY(w.isMinimized());
}

void CommandsTest::LetterTypedIntoAFieldIsRefusedAndRunsItsCommand() {
  f->Fill({{"12", "1"}});
  f->amount(0)->setFocus();
  f->amount(0)->end(false);
  // One key, two effects to check: the character does not get into the text, yet the save command
  // runs.
  QTest::keyClick(f->amount(0), Qt::Key_S);
  QCOMPARE(f->amount(0)->text(), QString("12"));
  QCOMPARE(f->dialogs.saveAsked, 1);
  QTest::keyClick(f->count(0), Qt::Key_PageDown);
  QCOMPARE(f->sheet().RowLevel(), 1);
  QTest::keyClick(f->count(0), Qt::Key_Space);
  QCOMPARE(f->count(0)->text(), QString("1"));
  QVERIFY(f->form->isMinimized());
}

// "&Löschen" chosen with L: the menu takes the press, the field gets the release.
void CommandsTest::AReleaseWithoutItsPressRunsNothing() {
  f->Fill({{"12", "1"}});
  f->amount(0)->setFocus();
  // popup returns at once, unlike exec, so the test can go on to send the key to the open menu.
  f->form->Menus().pop->popup(f->amount(0)->mapToGlobal(QPoint(5, 5)));
  QTRY_VERIFY(f->form->Menus().pop->isVisible());
  QTest::keyPress(f->form->Menus().pop, Qt::Key_L);
  QTRY_VERIFY(!f->form->Menus().pop->isVisible());
  QCOMPARE(f->amount(0)->text(), QString());
  // If this release counted as a command, the load dialog would be asked for. Only the press that
  // the menu swallowed belongs to it.
  QTest::keyRelease(f->amount(0), Qt::Key_L);
  QCOMPARE(f->dialogs.openAsked, 0);
  for (Qt::Key key : {Qt::Key_S, Qt::Key_PageDown, Qt::Key_Space}) {
    QTest::keyRelease(f->amount(0), key);
  }
  QCOMPARE(f->dialogs.saveAsked, 0);
  QCOMPARE(f->sheet().RowLevel(), 0);
  QVERIFY(!f->form->isMinimized());
  // The next whole key press and release is a command again.
  QTest::keyClick(f->amount(0), Qt::Key_L);
  QCOMPARE(f->dialogs.openAsked, 1);
}

void CommandsTest::WordFallsBackToTheClipboard() {
  // Declared before the fixture that gets its raw pointer, so it is destroyed after it.
  const auto system = automation::MakeSystemAutomation();
  FormFixture g(system.get());
  g.Fill({{"0,56", "1"}});
  g.form->Calculate();
  g.Click(ButtonId::dro);
  // One beep tells the user that the report went to the clipboard instead.
  QCOMPARE(g.beeper.beeps, 1);
  const std::string report = Cp1252ToUtf8(g.clipboard.report.value_or(""));
  QVERIFY2(report.ends_with("Sechsundfünfzig Cent\r\n"), report.c_str());
  // No wait cursor may be left over once the command has fallen back.
  QVERIFY(!QApplication::overrideCursor());
  // The key does the same; a locked clipboard is reported after the beep.
  g.clipboard.busy = true;
  QTest::keyClick(g.form.get(), Qt::Key_D);
  QCOMPARE(g.beeper.beeps, 2);
  QCOMPARE(g.errors.messages.size(), size_t(1));
}

void CommandsTest::SaveAndLoadThroughTheDialogs() {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/werte.pvz").toStdString();
  // 20 rows with one line for the amount and one for the count give the 40 line ends checked
  // below; empty rows are written as well.
  f->sheet().SetRowLevel(1);
  f->Fill({{"1.250,00", "3"}, {"40,00", "1"}});
  f->dialogs.savePath = path;
  f->Click(ButtonId::spo);
  // Binary mode keeps the "\r\n" pairs as they are in the file, so they can be counted on every
  // platform.
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  QCOMPARE(QString::fromStdString(bytes.str()).count("\r\n"), 40);
  QVERIFY(bytes.str().starts_with("1.250,00\r\n3\r\n40,00\r\n1\r\n"));

  // A 60-line file from a sheet of 10 rows.
  {
    // Row 22 gets the only value, a row that exists only at level 2. The enclosing block closes
    // the stream, so the whole file is on disk before it is loaded.
    std::ofstream big(path, std::ios::binary | std::ios::trunc);
    for (int row = 0; row < 30; ++row)
      big << (row == 22 ? "7" : "") << "\r\n"
          << "\r\n";
  }
  f->Click(ButtonId::l);
  // Gives the sheet a total first, so that the empty total after loading shows that loading
  // cleared it.
  f->form->Calculate();
  f->dialogs.openPath = path;
  f->Click(ButtonId::lado);
  // The file's 30 rows raise the level from 0 to 2 in one step, and its blank first line empties
  // the first amount.
  QCOMPARE(f->sheet().RowLevel(), 2);
  QCOMPARE(f->form->height(), 685);
  QCOMPARE(f->amount(22)->text(), QString("7"));
  QVERIFY(f->amount(22)->isVisible());
  QCOMPARE(f->amount(0)->text(), QString());
  QVERIFY(!f->button(ButtonId::r).LooksEnabled());
  QVERIFY(f->button(ButtonId::l).LooksEnabled());
  QCOMPARE(f->form->Label2->text(), QString());
  // Reported once for the save and once for the load, in that order.
  QCOMPARE(f->dialogs.succeeded, std::vector<std::string>({path, path}));
}

void CommandsTest::CancelledDialogsChangeNothing() {
  f->Fill({{"3", "1"}});
  f->form->Calculate();
  // No path has been set for either dialog, which stands for the user cancelling it.
  f->Click(ButtonId::lado);
  f->Click(ButtonId::spo);
  QCOMPARE(f->dialogs.openAsked, 1);
  QCOMPARE(f->dialogs.saveAsked, 1);
  QCOMPARE(f->form->Label2->text(), QString("3,00"));
  QVERIFY(f->errors.messages.empty());
}

namespace {

// The next file dialog that opens gets `name` typed into its name field and Enter; `folder`
// tells where it opened. Whatever stays open after Enter (the dialog, a message about the name)
// is closed, so that a wrong answer fails the test instead of blocking it.
NextModal AnswerNextFileDialog(const QString& name, QString* folder = nullptr) {
  // The checks inside return only from this function, not from the test. The folder is written
  // through a plain pointer, so its target must live until the dialog has been answered.
  return NextModal([name, folder](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    if (folder) *folder = dialog->directory().absolutePath();
    // This is the object name inside Qt's own file dialog; a native dialog of the platform would
    // have no such child and the check would fail.
    auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nameField);
    nameField->setText(name);
    QTest::keyClick(nameField, Qt::Key_Return);
  });
}

}  // namespace

void CommandsTest::RealDialogsAddTheExtensionAndOpenWhereTheLastFileWent() {
  QTemporaryDir dir;
  const QString file = dir.filePath("woche1.pvz");
  // The settings live in a file in the temporary folder, so the test neither reads nor changes
  // those of the user.
  QSettings settings(dir.filePath("Pavenzo.conf"), QSettings::IniFormat);
  RecentFiles recent(settings);
  QtFileDialogs dialogs(recent);
  {
    // Must exist before AskSavePath, which blocks until the dialog closes. The name is typed
    // without an extension and has to come back as woche1.pvz.
    const NextModal answer = AnswerNextFileDialog(dir.filePath("woche1"));
    QCOMPARE(dialogs.AskSavePath(f->form.get()), file.toStdString());
    QVERIFY(answer.Came());
  }
  // Chosen is not yet saved: the next dialog does not start there.
  QString folder;
  {
    const NextModal answer = AnswerNextFileDialog(QStringLiteral("woche1.pvz"), &folder);
    (void)dialogs.AskOpenPath(f->form.get());
    QVERIFY(answer.Came());
    QVERIFY(folder != QDir(dir.path()).absolutePath());
  }
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // reported and looked for.
  std::ofstream(file.toStdString()) << "5\r\n1\r\n";
  dialogs.Succeeded(file.toStdString());
  // Once saved, the next dialog, for opening as for saving, starts in the file's folder.
  const NextModal answer = AnswerNextFileDialog(QStringLiteral("woche1.pvz"), &folder);
  // Only the bare file name is typed, so the full path can come out right only if the dialog
  // started in the file's folder.
  QCOMPARE(dialogs.AskOpenPath(f->form.get()), file.toStdString());
  QVERIFY(answer.Came());
  QCOMPARE(folder, QDir(dir.path()).absolutePath());
}

// Twelve files in three folders: the ten newest are kept, newest first, a file loaded again
// moves to the front, a vanished one drops out; after a restart the real load dialog offers
// their folders, newest first, in its history and its sidebar.
void CommandsTest::RecentFoldersAreOfferedAndKeptBetweenRuns() {
  QTemporaryDir dir;
  const QString settingsFile = dir.filePath("Pavenzo.conf");
  // The remainder picks the folder: file 4 goes to w1, file 11 to w2, file 9 to w0.
  const auto file = [&dir](int n) { return dir.filePath(QString("w%1/%2.pvz").arg(n % 3).arg(n)); };
  {
    // The inner block ends the first run: its settings object is destroyed and writes the file
    // that the second one reads below.
    QSettings settings(settingsFile, QSettings::IniFormat);
    RecentFiles recent(settings);
    QtFileDialogs dialogs(recent);
    for (int n = 0; n < 12; ++n) {
      QVERIFY(QDir().mkpath(QFileInfo(file(n)).absolutePath()));
      std::ofstream(file(n).toStdString()) << "5\r\n1\r\n";
      dialogs.Succeeded(file(n).toStdString());
    }
    dialogs.Succeeded(file(4).toStdString());
  }
  QVERIFY(QFile::remove(file(10)));

  QSettings settings(settingsFile, QSettings::IniFormat);
  RecentFiles recent(settings);
  // After files 0 to 11 the ten newest are 11 down to 2. Loading 4 again puts it in front, and the
  // deleted 10 drops out, which leaves these nine.
  QCOMPARE(recent.Files(), QStringList({file(4), file(11), file(9), file(8), file(7), file(6),
                                        file(5), file(3), file(2)}));
  QtFileDialogs dialogs(recent);
  QStringList history;
  QList<QUrl> sidebar;
  {
    const NextModal answer([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      history = dialog->history();
      sidebar = dialog->sidebarUrls();
      // Closes the dialog without a choice, so AskOpenPath has to return no path; history and
      // sidebar were copied before.
      dialog->reject();
    });
    QCOMPARE(dialogs.AskOpenPath(f->form.get()), std::nullopt);
    QVERIFY(answer.Came());
  }
  // The order follows from the list above: 4 brings w1, 11 brings w2, 9 brings w0, and the later
  // files lie in folders already named.
  const QStringList folders = {dir.filePath("w1"), dir.filePath("w2"), dir.filePath("w0")};
  // Only the first three entries are compared, since the history may hold more.
  QCOMPARE(history.mid(0, 3), folders);
  for (const QString& folder : folders) {
    QVERIFY2(sidebar.contains(QUrl::fromLocalFile(folder)), qPrintable(folder));
  }
}

void CommandsTest::FileErrorsReachTheGuard() {
  f->Fill({{"3", "1"}});
  f->dialogs.openPath = "/nonexistent/folder/werte.pvz";
  f->dialogs.savePath = "/nonexistent/folder/werte.pvz";
  f->form->AskAndLoadValues();
  f->form->AskAndSaveValues();
  // Both failures end up as messages, the load first and then the save; neither leaves the command
  // as an exception.
  QCOMPARE(f->errors.messages.size(), size_t(2));
  QVERIFY(Q(f->errors.messages[0]).contains("kann nicht geöffnet werden"));
  QVERIFY(Q(f->errors.messages[1]).contains("kann nicht erstellt werden"));
  // A failed load must keep the input, and neither path may be reported as succeeded.
  QCOMPARE(f->amount(0)->text(), QString("3"));
  QVERIFY(f->dialogs.succeeded.empty());
}

void CommandsTest::EnterAndEscapeOnKeyDown() {
  f->Fill({{"3", "1"}});
  // Only the press is sent, never the release: these two keys act on the way down, while a letter
  // command also waits for its release.
  QTest::keyPress(f->count(0), Qt::Key_Enter);
  QCOMPARE(f->form->Label2->text(), QString("3,00"));
  QTest::keyPress(f->amount(0), Qt::Key_Escape);
  QVERIFY(!f->form->isVisible());
}

// Supplies main. The moc file is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
