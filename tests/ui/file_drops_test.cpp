// Which drops the window takes: one local file, a value file anywhere, a persons list only over
// the result list.
#include "ui/file_drops.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace pavenzo;

// Runs KindOfDrop over a table of drops and compares the kind it reports. A row holds URL
// patterns, whether the pointer is over the result list, and the expected kind; the test creates
// the files in a fresh temporary folder, puts its path into the patterns and wraps the URLs as
// mime data. QTest can hold DropKind in a column only as a declared metatype.
Q_DECLARE_METATYPE(pavenzo::DropKind)

class FileDropsTest : public QObject {
  Q_OBJECT
 private slots:
  void KindOfDrop_data();
  void KindOfDrop();
};

void FileDropsTest::KindOfDrop_data() {
  QTest::addColumn<QStringList>("urls");
  QTest::addColumn<bool>("overList");
  QTest::addColumn<DropKind>("kind");
  // %1 is filled in by the test, which alone knows the folder: with /tmp/x the first row becomes
  // file:/tmp/x/woche.pvz.
  const QString file = QStringLiteral("file:%1/");
  QTest::newRow("value file") << QStringList{file + "woche.pvz"} << false << DropKind::ValueFile;
  QTest::newRow("value file on the list")
      << QStringList{file + "woche.pvz"} << true << DropKind::ValueFile;
  QTest::newRow("capital suffix") << QStringList{file + "WOCHE.PVZ"} << false
                                  << DropKind::ValueFile;
  // weg.pvz is never created, so a missing file must not be refused at this stage.
  QTest::newRow("gone: the load says so")
      << QStringList{file + "weg.pvz"} << false << DropKind::ValueFile;
  QTest::newRow("persons list on the list")
      << QStringList{file + "lohn.csv"} << true << DropKind::PersonsList;
#if PAVENZO_WORKBOOKS
  QTest::newRow("workbook on the list")
      << QStringList{file + "lohn.ods"} << true << DropKind::PersonsList;
#else
  // A build without workbooks (Windows, for now) reads CSV lists only.
  QTest::newRow("workbook on the list")
      << QStringList{file + "lohn.ods"} << true << DropKind::Refused;
#endif
  QTest::newRow("persons list beside it")
      << QStringList{file + "lohn.csv"} << false << DropKind::Refused;
  QTest::newRow("picture") << QStringList{file + "bild.png"} << true << DropKind::Refused;
  // This one exists as a folder, so the suffix alone must not decide.
  QTest::newRow("folder named .pvz")
      << QStringList{file + "ordner.pvz"} << false << DropKind::Refused;
  // The same acceptable file twice, which leaves the number of URLs as the only ground for
  // refusal.
  QTest::newRow("two files") << QStringList{file + "woche.pvz", file + "woche.pvz"} << false
                             << DropKind::Refused;
  QTest::newRow("from the web") << QStringList{QStringLiteral("https://example.org/woche.pvz")}
                                << false << DropKind::Refused;
  QTest::newRow("nothing") << QStringList{} << false << DropKind::Refused;
}

void FileDropsTest::KindOfDrop() {
  QFETCH(QStringList, urls);
  QFETCH(bool, overList);
  QFETCH(DropKind, kind);
  QTemporaryDir dir;
  for (const char* name : {"woche.pvz", "WOCHE.PVZ", "lohn.csv", "lohn.ods", "bild.png"}) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.pvz")));
  QList<QUrl> list;
  for (const QString& url : urls) list.append(QUrl(url.arg(dir.path())));
  QMimeData data;
  data.setUrls(list);
  // Qualified, because inside this slot the plain name finds the slot itself.
  QCOMPARE(pavenzo::KindOfDrop(data, overList), kind);
}

QTEST_MAIN(FileDropsTest)
#include "file_drops_test.moc"
