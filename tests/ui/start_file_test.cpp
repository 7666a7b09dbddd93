// A value file named when the program starts: loaded as the load command loads it.
#include "form_fixture.h"

#include <QTemporaryDir>

#include <fstream>

using namespace pavenzo;
using namespace pavenzo::testing;

// Qt Test calls init before each test function and cleanup after it, so each one loads into a
// newly built form and the errors and dialogs it checks hold only its own entries.
class StartFileTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { f = std::make_unique<FormFixture>(); }
  void cleanup() { f.reset(); }

  void FileOfThirtyRowsShowsThemAll();
  void UnreadableFileGivesTheLoadMessageAndAnEmptySheet();

 private:
  std::unique_ptr<FormFixture> f;
};

void StartFileTest::FileOfThirtyRowsShowsThemAll() {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/woche 1.pvz").toStdString();
  {
    // Binary mode keeps each \r\n exactly as written on every platform. The enclosing block closes
    // the stream, so the whole file is on disk before it is loaded.
    std::ofstream file(path, std::ios::binary);
    file << "1.250,00\r\n3\r\n";
    // A row is two lines, the amount and then the count. The loop writes rows 1 to 28 as empty
    // pairs, so with the filled rows before and after it there are 1 + 28 + 1 = 30, and the last
    // has index 29.
    for (int row = 1; row < 29; ++row) file << "\r\n\r\n";
    file << "7,50\r\n2\r\n";
  }
  f->form->LoadValuesFrom(path);
  QCOMPARE(f->sheet().RowLevel(), 2);
  QCOMPARE(f->form->height(), 685);
  QCOMPARE(f->amount(0)->text(), QString("1.250,00"));
  QCOMPARE(f->count(0)->text(), QString("3"));
  QCOMPARE(f->amount(29)->text(), QString("7,50"));
  QCOMPARE(f->count(29)->text(), QString("2"));
  QVERIFY(f->amount(29)->isVisible());
  QVERIFY(!f->button(ButtonId::r).LooksEnabled());
  QVERIFY(f->button(ButtonId::l).LooksEnabled());
  QVERIFY(f->button(ButtonId::neuo).LooksEnabled());
  QVERIFY(f->errors.messages.empty());
  QCOMPARE(f->dialogs.openAsked, 0);
  // The next load or save dialog opens where this file lies, as after a load through the dialog.
  QCOMPARE(f->dialogs.succeeded, std::vector<std::string>{path});
}

void StartFileTest::UnreadableFileGivesTheLoadMessageAndAnEmptySheet() {
  QTemporaryDir dir;
  // Two paths that fail in different ways: a name that does not exist in the new directory, and
  // the directory itself, which exists but is no file.
  for (const QString& path : {dir.path() + "/fehlt.pvz", dir.path()}) {
    // Cleared in each round, so that the count of one message below belongs to this path alone.
    f->errors.messages.clear();
    f->form->LoadValuesFrom(path.toStdString());
    QCOMPARE(f->errors.messages.size(), size_t(1));
    QCOMPARE(Q(f->errors.messages[0]), "Datei " + path + " kann nicht geöffnet werden");
    QCOMPARE(f->sheet().RowLevel(), 0);
    QCOMPARE(f->form->height(), 410);
    for (int row = 0; row < 30; ++row) {
      QCOMPARE(f->amount(row)->text(), QString());
      QCOMPARE(f->count(row)->text(), QString());
    }
  }
  // Checked after both rounds: a failed load must not be reported to the dialogs as a success.
  QVERIFY(f->dialogs.succeeded.empty());
}

QTEST_MAIN(StartFileTest)
#include "start_file_test.moc"
