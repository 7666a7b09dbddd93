/*
 * Checks the program's pictures by their pixels: size, transparency, outline, brightness and share
 * of colour. Button pictures are asked for by short names and cursors by number, and small helpers
 * turn each into a QImage of a known format before measuring it. Qt Test runs a slot once for each
 * row that the slot of the same name with _data adds. The sizes are those of an unscaled screen,
 * so the suite expects a device pixel ratio of 1.
 */
#include "resources/artwork.h"

#include <QImage>
#include <QTest>

#include <utility>

namespace {

using pavenzo::artwork::ButtonPicture;

// Converting to one format lets two pictures be compared with == and makes the alpha channel
// readable. A name without a picture ends up as a null image.
QImage ImageOf(const QString& name) {
  return ButtonPicture(name).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Neighbouring channels may differ by 3, so (100, 103, 106) still counts as gray and (100, 104,
// 104) does not.
bool IsGray(QRgb pixel) {
  return qAbs(qRed(pixel) - qGreen(pixel)) <= 3 && qAbs(qGreen(pixel) - qBlue(pixel)) <= 3;
}

// How much of the picture is colour rather than gray, over its visible pixels.
double ColouredShare(const QImage& image) {
  int visible = 0;
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      // Pixels less than half covered are mostly smoothed edges and would blur the share.
      if (qAlpha(pixel) < 128) continue;
      ++visible;
      if (!IsGray(pixel)) ++coloured;
    }
  }
  // With no visible pixel the share is 0, which avoids dividing by zero.
  return visible == 0 ? 0.0 : double(coloured) / visible;
}

// Mean brightness of the visible pixels, weighted by their cover.
double Brightness(const QImage& image) {
  // An opaque pixel of gray 100 and one of gray 40 with alpha 51 give (100 + 0.2 x 40) / 1.2 = 90,
  // so faint edges count little.
  double sum = 0;
  double weight = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const double alpha = qAlpha(pixel) / 255.0;
      sum += alpha * qGray(pixel);
      weight += alpha;
    }
  }
  return weight == 0 ? 0.0 : sum / weight;
}

// Drops the colours and keeps the coverage, so two pictures compare equal when their outlines
// match, smoothed edges included.
QImage AlphaOf(const QImage& image) {
  return image.convertToFormat(QImage::Format_Alpha8);
}

bool OnlyColourIn(const QImage& image, const QRect& area, QColor colour) {
  // The bottom and right of a QRect are its last row and column, hence the comparison with <=. The
  // colour must match exactly.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) != colour) return false;
    }
  }
  return true;
}

}  // namespace

class ArtworkTest : public QObject {
  Q_OBJECT

 private slots:
  void ButtonPictureIsDrawnWithTransparentCorners_data();
  void ButtonPictureIsDrawnWithTransparentCorners();
  void NamesWithoutPictureGiveNoPicture();
  void LooksFollowTheButtonState();
  void PressedLooksAreTheSameShapeDarker_data();
  void PressedLooksAreTheSameShapeDarker();
  void CloseButtonPressedIsLighter();
  void PicturesAreDrawnOnce();
  void CursorsHaveTheirPicturesAndHotSpots_data();
  void CursorsHaveTheirPicturesAndHotSpots();
  void OtherCursorNumbersGiveTheArrow();
  void LogoIsTransparentAroundItsArtwork();
  void HelpPictureIsFramedAndLeavesTheLabelCornerFree();
  void ProgramIconComesAtTheWindowSystemsSizes();
};

void ArtworkTest::ButtonPictureIsDrawnWithTransparentCorners_data() {
  QTest::addColumn<QString>("name");
  // The first line has the buttons' own pictures, the second the pressed ones and the third the
  // looks of particular states. Each name becomes a row of its own, so a failure tells which
  // picture is wrong.
  const QStringList names = QStringLiteral(
                                "lado spo zwo dro recho wo neuo fo l r mio zuo "
                                "ladu spu zwu dru rechu wu neuu fu lu ru miu zuu "
                                "zwn zwg drob drog wg neun neug loo log roo rog")
                                .split(QLatin1Char(' '));
  for (const QString& name : names) QTest::newRow(qPrintable(name)) << name;
}

void ArtworkTest::ButtonPictureIsDrawnWithTransparentCorners() {
  QFETCH(QString, name);
  const QImage image = ImageOf(name);
  QCOMPARE(image.size(), QSize(22, 22));
  for (const QPoint corner : {QPoint(0, 21), QPoint(0, 0), QPoint(21, 0), QPoint(21, 21)})
    QCOMPARE(qAlpha(image.pixel(corner)), 0);
  // Each comparison adds 0 or 1. The limit is 484 / 8 = 60, so at least 61 nearly opaque pixels
  // are needed, which rules out an empty or barely drawn picture.
  int opaque = 0;
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 22; ++x) opaque += qAlpha(image.pixel(x, y)) > 200;
  QVERIFY2(opaque > 22 * 22 / 8, qPrintable(QStringLiteral("only %1 pixels drawn").arg(opaque)));
}

// A file suffix or a path to another folder must not reach a picture, even where the name behind
// it belongs to a cursor or the logo.
void ArtworkTest::NamesWithoutPictureGiveNoPicture() {
  for (const QString& name : {QString(), QStringLiteral("nix"), QStringLiteral("zuo.svg"),
                              QStringLiteral("../cursors/pfeil"), QStringLiteral("../logo")})
    QVERIFY2(ButtonPicture(name).isNull(), qPrintable(name));
}

void ArtworkTest::LooksFollowTheButtonState() {
  // The endings do not mean the same throughout: wo is the gray look and wg the coloured one,
  // while zwg, drog, neug, log and rog are gray.
  for (const char* gray : {"zwg", "drog", "neug", "log", "rog", "wo"})
    QVERIFY2(ColouredShare(ImageOf(QLatin1String(gray))) == 0.0, gray);
  for (const char* coloured : {"zwn", "drob", "neun", "loo", "roo", "wg"})
    QVERIFY2(ColouredShare(ImageOf(QLatin1String(coloured))) > 0.5, coloured);
  // Each button starts in its own picture, which is the look of its state at start.
  const std::pair<const char*, const char*> atStart[] = {
      {"zwo", "zwg"}, {"dro", "drog"}, {"neuo", "neug"}, {"l", "log"}, {"r", "roo"}};
  // Whole images are compared here. The r button starts in its coloured look, whereas l starts
  // gray.
  for (const auto& [own, look] : atStart)
    QVERIFY2(ImageOf(QLatin1String(own)) == ImageOf(QLatin1String(look)), own);
  // Both looks have the same outline, so a change of state does not seem to move the button.
  QCOMPARE(AlphaOf(ImageOf(QStringLiteral("wo"))), AlphaOf(ImageOf(QStringLiteral("wg"))));
}

void ArtworkTest::PressedLooksAreTheSameShapeDarker_data() {
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("pressed");
  // Where a button has a gray and a coloured look, the pressed picture is paired with the coloured
  // one. The pair zuo and zuu is left out because it turns lighter and has a test of its own.
  const std::pair<const char*, const char*> pairs[] = {
      {"lado", "ladu"},   {"spo", "spu"}, {"zwn", "zwu"},   {"drob", "dru"},
      {"recho", "rechu"}, {"wg", "wu"},   {"neun", "neuu"}, {"fo", "fu"},
      {"loo", "lu"},      {"roo", "ru"},  {"mio", "miu"}};
  for (const auto& [shown, pressed] : pairs)
    QTest::newRow(pressed) << QString::fromLatin1(shown) << QString::fromLatin1(pressed);
}

void ArtworkTest::PressedLooksAreTheSameShapeDarker() {
  QFETCH(QString, shown);
  QFETCH(QString, pressed);
  const QImage up = ImageOf(shown);
  const QImage down = ImageOf(pressed);
  QCOMPARE(AlphaOf(down), AlphaOf(up));
  // The margin of 10 gray levels makes the difference visible: if the shown picture averages 120,
  // the pressed one must be below 110.
  QVERIFY2(Brightness(down) < Brightness(up) - 10,
           qPrintable(QStringLiteral("%1 vs %2").arg(Brightness(down)).arg(Brightness(up))));
  QVERIFY(ColouredShare(down) > 0.5);
}

void ArtworkTest::CloseButtonPressedIsLighter() {
  const QImage up = ImageOf(QStringLiteral("zuo"));
  const QImage down = ImageOf(QStringLiteral("zuu"));
  QCOMPARE(AlphaOf(down), AlphaOf(up));
  QVERIFY(Brightness(down) > Brightness(up) + 10);
  // Brightness alone would accept a washed-out picture, so the centre must also be clearly red.
  const QColor middle = down.pixelColor(11, 11);
  QVERIFY2(middle.red() > 200 && middle.green() < 120, qPrintable(middle.name()));
}

void ArtworkTest::PicturesAreDrawnOnce() {
  // Copies of a pixmap share its cache key, while a newly drawn one gets another. Equal keys
  // therefore show that the second call returned the stored picture.
  QCOMPARE(ButtonPicture(QStringLiteral("lado")).cacheKey(),
           ButtonPicture(QStringLiteral("lado")).cacheKey());
  QCOMPARE(pavenzo::artwork::HelpPicture().cacheKey(), pavenzo::artwork::HelpPicture().cacheKey());
}

void ArtworkTest::CursorsHaveTheirPicturesAndHotSpots_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<QPoint>("hotSpot");
  // The row labels serve the test output; the lookup goes by number, from 100 to 106.
  QTest::newRow("pfeil") << 100 << QPoint(0, 0);
  QTest::newRow("hand") << 101 << QPoint(12, 1);
  QTest::newRow("no") << 102 << QPoint(16, 11);
  QTest::newRow("beam") << 103 << QPoint(15, 16);
  QTest::newRow("uhr") << 104 << QPoint(16, 10);
  QTest::newRow("schieb") << 105 << QPoint(11, 12);
  QTest::newRow("pflg") << 106 << QPoint(0, 0);
}

void ArtworkTest::CursorsHaveTheirPicturesAndHotSpots() {
  QFETCH(int, number);
  QFETCH(QPoint, hotSpot);
  const QCursor cursor = pavenzo::artwork::ProgramCursor(number);
  // A bitmap shape shows that the cursor has its own picture and is not one of the system's
  // shapes.
  QCOMPARE(cursor.shape(), Qt::BitmapCursor);
  QCOMPARE(cursor.hotSpot(), hotSpot);
  const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(image.size(), QSize(32, 32));
  QCOMPARE(qAlpha(image.pixel(31, 31)), 0);
  // The hot spot lies on the drawing or right beside it, where the pointer is seen to act.
  int drawnNear = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint at = hotSpot + QPoint(dx, dy);
      // A hot spot on the edge has neighbours outside the picture. For (0, 0) just four of the
      // nine points can be read.
      if (image.rect().contains(at)) drawnNear += qAlpha(image.pixel(at)) > 100;
    }
  QVERIFY(drawnNear > 0);
}

void ArtworkTest::OtherCursorNumbersGiveTheArrow() {
  // 99 and 107 are the direct neighbours of the valid range, so a limit that is off by one is
  // noticed.
  for (int number : {0, 99, 107, -1})
    QCOMPARE(pavenzo::artwork::ProgramCursor(number).shape(), Qt::ArrowCursor);
}

void ArtworkTest::LogoIsTransparentAroundItsArtwork() {
  const QImage logo = pavenzo::artwork::Logo().toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(logo.size(), QSize(90, 29));
  // The lower left and upper right corners; with 90 x 29 pixels the last column is 89 and the last
  // row 28.
  QCOMPARE(qAlpha(logo.pixel(0, 28)), 0);
  QCOMPARE(qAlpha(logo.pixel(89, 0)), 0);
  QVERIFY(ColouredShare(logo) > 0.5);
}

void ArtworkTest::HelpPictureIsFramedAndLeavesTheLabelCornerFree() {
  const QImage help =
      pavenzo::artwork::HelpPicture().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(help.size(), QSize(335, 351));
  const QColor background(255, 255, 234);
  // The middle of each side, on the outermost pixels: columns 0 and 334, rows 0 and 350.
  for (const QPoint onFrame : {QPoint(0, 175), QPoint(334, 175), QPoint(167, 0), QPoint(167, 350)})
    QVERIFY(qGray(help.pixel(onFrame)) < 128);
  // The two points are both part of the area, which ends at column 333, right beside the frame. A
  // single pixel of another colour there would show behind the label.
  QVERIFY(OnlyColourIn(help, QRect(QPoint(228, 326), QPoint(333, 345)), background));
  bool tableCell = false;
  bool sumSign = false;
  bool blackText = false;
  // The scan leaves out the outermost pixels, so the dark frame cannot pass for black text. The
  // table cell and the text need an exact colour, while the sum sign is found by green leading red
  // and blue by more than 80.
  for (int y = 1; y < 350; ++y)
    for (int x = 1; x < 334; ++x) {
      const QColor c = help.pixelColor(x, y);
      tableCell |= c == QColor(240, 255, 240);
      sumSign |= c.green() > c.red() + 80 && c.green() > c.blue() + 80;
      blackText |= c == QColor(Qt::black);
    }
  QVERIFY(tableCell);
  QVERIFY(sumSign);
  QVERIFY(blackText);
}

// The sizes a task bar and a window list show, each a square drawing on transparency.
void ArtworkTest::ProgramIconComesAtTheWindowSystemsSizes() {
  const QIcon icon = pavenzo::artwork::ProgramIcon();
  // The list is compared in order, so the sizes must also come smallest first.
  QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64)}));
  for (const int size : {16, 32, 64}) {
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    QVERIFY(ColouredShare(image) > 0.2);
  }
}

// Creates the application object before the tests run, which QPixmap needs.
QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
