// The window on a screen scaled by two: every picture is drawn for the screen's pixels, while the
// layout keeps its own.
#include "form_fixture.h"

#include <QPainter>
#include <QResource>
#include <qpa/qwindowsysteminterface.h>

#include <cstring>
#ifdef PAVENZO_TEST_WITH_SVG
#include <QSvgRenderer>
#endif

using namespace pavenzo;
using namespace pavenzo::testing;

namespace {

QImage Drawn(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The source drawn at one time its size, as a screen without scaling shows it.
#ifdef PAVENZO_TEST_WITH_SVG
QImage DrawnOnce(const QString& source, QSize) {
  QSvgRenderer renderer(source);
  QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}
#else
// Without an SVG renderer: the build's drawing at one time, beside the source in the resources.
QImage DrawnOnce(const QString& source, QSize size) {
  QString raw = source;
  raw.replace(QStringLiteral(":/artwork/"), QStringLiteral(":/artwork/1x/"));
  raw.replace(QStringLiteral(".svg"), QStringLiteral(".argb"));
  const QResource resource(raw);
  const QByteArray data = resource.uncompressedData();
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (data.size() != image.sizeInBytes()) return {};
  std::memcpy(image.bits(), data.constData(), static_cast<std::size_t>(data.size()));
  return image.convertToFormat(QImage::Format_ARGB32);
}
#endif

int ColourDistance(QRgb a, QRgb b) {
  return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) +
         qAbs(qAlpha(a) - qAlpha(b));
}

int CoverDistance(QRgb a, QRgb b) {
  return qAbs(qAlpha(a) - qAlpha(b));
}

// Whether `pixel` lies between the two sides' values, well away from both: the mark of a blur.
bool Between(QRgb pixel, QRgb left, QRgb right, int (*distance)(QRgb, QRgb)) {
  const int quarter = distance(left, right) / 4;
  if (distance(pixel, left) <= quarter || distance(pixel, right) <= quarter) return false;
  const auto inside = [](int value, int a, int b) {
    return value >= qMin(a, b) - 8 && value <= qMax(a, b) + 8;
  };
  return inside(qAlpha(pixel), qAlpha(left), qAlpha(right)) &&
         (distance == CoverDistance || (inside(qRed(pixel), qRed(left), qRed(right)) &&
                                        inside(qGreen(pixel), qGreen(left), qGreen(right)) &&
                                        inside(qBlue(pixel), qBlue(left), qBlue(right))));
}

using Distance = int (*)(QRgb, QRgb);

// A hard edge of the one-time drawing between (x, y) and (x + 1, y): two clearly different
// values, each like the one beyond it (or at the border), in three rows alike.
bool HardEdgeAt(const QImage& once, int x, int y, Distance distance) {
  if (x + 1 >= once.width() || y < 1 || y + 1 >= once.height()) return false;
  const QRgb left = once.pixel(x, y);
  const QRgb right = once.pixel(x + 1, y);
  if (distance(left, right) < 160) return false;
  for (int dy = -1; dy <= 1; ++dy) {
    const auto near = [&](int column, QRgb value) {
      return column < 0 || column >= once.width() ||
             distance(once.pixel(column, y + dy), value) <= 16;
    };
    if (!near(x - 1, left) || !near(x, left) || !near(x + 1, right) || !near(x + 2, right))
      return false;
  }
  return true;
}

// Where the one-time drawing has a hard edge, the two-times drawing has one too: none of its
// four pixels across it lies between the two sides. Returns the number of edges, -1 on a fault.
int CheckSharpEdges(const QImage& once, const QImage& twice, Distance distance) {
  int edges = 0;
  for (int y = 0; y < once.height(); ++y) {
    for (int x = 0; x < once.width(); ++x) {
      if (!HardEdgeAt(once, x, y, distance)) continue;
      ++edges;
      const QRgb left = once.pixel(x, y);
      const QRgb right = once.pixel(x + 1, y);
      for (int row = 2 * y; row <= 2 * y + 1; ++row) {
        for (int column = 2 * x; column <= 2 * x + 3; ++column) {
          const QRgb pixel = twice.pixel(column, row);
          if (Between(pixel, left, right, distance)) {
            qWarning("in-between pixel %08x at (%d, %d) between %08x and %08x", pixel, column, row,
                     left, right);
            return -1;
          }
        }
      }
    }
  }
  return edges;
}

// An enlarged one-time bitmap consists of 2 x 2 blocks of one colour; a drawing at the screen's
// pixels has finer detail.
bool HasFinerDetail(const QImage& twice) {
  for (int y = 0; y + 1 < twice.height(); y += 2) {
    for (int x = 0; x + 1 < twice.width(); x += 2) {
      const QRgb corner = twice.pixel(x, y);
      if (twice.pixel(x + 1, y) != corner || twice.pixel(x, y + 1) != corner ||
          twice.pixel(x + 1, y + 1) != corner)
        return true;
    }
  }
  return false;
}

}  // namespace

class HiDpiTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

  void PicturesAreDrawnAtTwiceTheirSizeAndLaidOutAtTheirOwn_data();
  void PicturesAreDrawnAtTwiceTheirSizeAndLaidOutAtTheirOwn();
  void CursorsKeepTheirHotSpots();
  void WindowKeepsItsLayout();
  void HelpPictureAndSnapshotAreDrawnAtTheScreensPixels();
};

void HiDpiTest::PicturesAreDrawnAtTwiceTheirSizeAndLaidOutAtTheirOwn_data() {
  QTest::addColumn<QPixmap>("picture");
  QTest::addColumn<QString>("source");
  QTest::addColumn<QSize>("size");
  // Whether the one-time drawing has hard edges at all; the logo is round coins and text.
  QTest::addColumn<bool>("edged");
  QTest::newRow("help") << artwork::HelpPicture() << ":/artwork/help.svg" << QSize(335, 351)
                        << true;
  QTest::newRow("logo") << artwork::Logo() << ":/artwork/logo.svg" << QSize(90, 29) << false;
  for (const char* name : {"lado", "spo", "recho", "zwn"}) {
    QTest::newRow(name) << artwork::ButtonPicture(QLatin1String(name))
                        << QStringLiteral(":/artwork/buttons/%1.svg").arg(QLatin1String(name))
                        << QSize(22, 22) << true;
  }
  const std::pair<int, const char*> cursors[] = {
      {100, "pfeil"}, {101, "hand"}, {103, "beam"}, {105, "schieb"}};
  for (const auto& [number, name] : cursors) {
    QTest::newRow(name) << artwork::ProgramCursor(number).pixmap()
                        << QStringLiteral(":/artwork/cursors/%1.svg").arg(QLatin1String(name))
                        << QSize(32, 32) << true;
  }
}

void HiDpiTest::PicturesAreDrawnAtTwiceTheirSizeAndLaidOutAtTheirOwn() {
  QFETCH(QPixmap, picture);
  QFETCH(QString, source);
  QFETCH(QSize, size);
  QFETCH(bool, edged);
  QCOMPARE(picture.devicePixelRatio(), 2.0);
  QCOMPARE(picture.size(), size * 2);
  QCOMPARE(picture.deviceIndependentSize().toSize(), size);
  const QImage twice = Drawn(picture);
  QVERIFY(HasFinerDetail(twice));
  const QImage once = DrawnOnce(source, size);
  QCOMPARE(once.size(), size);
  // Across the picture and down it, in colour and in cover.
  QTransform turn;
  turn.rotate(90);
  int edges = 0;
  for (Distance distance : {ColourDistance, CoverDistance}) {
    for (bool turned : {false, true}) {
      const int found =
          turned ? CheckSharpEdges(once.transformed(turn), twice.transformed(turn), distance)
                 : CheckSharpEdges(once, twice, distance);
      QVERIFY(found >= 0);
      edges += found;
    }
  }
  QCOMPARE(edges > 0, edged);
}

void HiDpiTest::CursorsKeepTheirHotSpots() {
  QCOMPARE(artwork::ProgramCursor(101).hotSpot(), QPoint(12, 1));
  QCOMPARE(artwork::ProgramCursor(103).hotSpot(), QPoint(15, 16));
}

void HiDpiTest::WindowKeepsItsLayout() {
  FormFixture f;
  TForm1& w = *f.form;
  QCOMPARE(w.size(), QSize(396, 410));
  QCOMPARE(w.Image1->geometry(), QRect(8, 6, 90, 29));
  QCOMPARE(f.button(ButtonId::lado).Face()->size(), QSize(22, 22));
  QCOMPARE(f.button(ButtonId::zuo).Face()->geometry().right(), f.count(0)->geometry().right());
  const QImage shown = w.grab().toImage();
  QCOMPARE(shown.size(), QSize(792, 820));
}

void HiDpiTest::HelpPictureAndSnapshotAreDrawnAtTheScreensPixels() {
  FormFixture f;
  f.form->ToggleHelp();
  QCOMPARE(f.form2->Image1->size(), QSize(335, 351));
  QCOMPARE(f.form2->Image1->Pixmap().size(), QSize(670, 702));
  f.form->ToggleHelp();

  TForm1& w = *f.form;
  QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
  QCoreApplication::processEvents();
  QCOMPARE(w.Snapshot->geometry(), QRect(QPoint(0, 0), w.size()));
  const QImage snapshot = w.Snapshot->Pixmap().toImage();
  QCOMPARE(snapshot.size(), w.size() * 2);
  // The logo greyed, from the two-times drawing, not from an enlarged one.
  QVERIFY(HasFinerDetail(snapshot.copy(QRect(16, 12, 180, 58))));
  QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
  QCoreApplication::processEvents();
}

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
