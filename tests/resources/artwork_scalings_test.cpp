// The pictures on screens scaled as Windows scales them (100 % to 200 %): each drawn at the
// screen's own pixels, not enlarged or shrunk from another drawing. The suite runs once per
// scaling (QT_SCALE_FACTOR).
#include "resources/artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QTest>

#include <cstring>

namespace {

struct Scaling {
  double ratio;
  QSize button;
  QSize logo;
  QSize cursor;
  QSize help;
};

// Sizes rounded to whole pixels, half a pixel up.
constexpr Scaling Scalings[] = {
    {1.0, {22, 22}, {90, 29}, {32, 32}, {335, 351}},
    {1.25, {28, 28}, {113, 36}, {40, 40}, {419, 439}},
    {1.5, {33, 33}, {135, 44}, {48, 48}, {503, 527}},
    {1.75, {39, 39}, {158, 51}, {56, 56}, {586, 614}},
    {2.0, {44, 44}, {180, 58}, {64, 64}, {670, 702}},
};

const Scaling* ScreenScaling() {
  for (const Scaling& scaling : Scalings) {
    if (qFuzzyCompare(qGuiApp->devicePixelRatio(), scaling.ratio)) return &scaling;
  }
  return nullptr;
}

QImage Pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class ArtworkScalingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(ScreenScaling(), qPrintable(QString::number(qGuiApp->devicePixelRatio())));
  }

  void PicturesHaveTheScreensPixels_data() {
    const Scaling& scaling = *ScreenScaling();
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSize>("laidOut");
    QTest::newRow("button") << pavenzo::artwork::ButtonPicture(QStringLiteral("lado"))
                            << scaling.button << QSize(22, 22);
    QTest::newRow("logo") << pavenzo::artwork::Logo() << scaling.logo << QSize(90, 29);
    QTest::newRow("cursor") << pavenzo::artwork::ProgramCursor(101).pixmap() << scaling.cursor
                            << QSize(32, 32);
    QTest::newRow("help") << pavenzo::artwork::HelpPicture() << scaling.help << QSize(335, 351);
  }

  void PicturesHaveTheScreensPixels() {
    QFETCH(QPixmap, picture);
    QFETCH(QSize, pixels);
    QFETCH(QSize, laidOut);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), ScreenScaling()->ratio);
    QCOMPARE(picture.deviceIndependentSize().toSize(), laidOut);
  }

  // Between one and two times, the picture is drawn for the screen's pixels, not resampled from
  // the two-times drawing (which is softer, and what a build without these drawings would show).
  void BetweenScalingsPicturesAreDrawnNotResampled() {
    const Scaling& scaling = *ScreenScaling();
    if (scaling.ratio == 1.0 || scaling.ratio == 2.0) QSKIP("whole ratios have their drawings");
    const QResource twoTimes(QStringLiteral(":/artwork/2x/help.argb"));
    const QByteArray data = twoTimes.uncompressedData();
    QImage twice(QSize(670, 702), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(data.size(), twice.sizeInBytes());
    std::memcpy(twice.bits(), data.constData(), static_cast<std::size_t>(data.size()));
    const QImage resampled =
        twice.scaled(scaling.help, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(Pixels(pavenzo::artwork::HelpPicture()) != resampled);
  }
};

QTEST_MAIN(ArtworkScalingsTest)
#include "artwork_scalings_test.moc"
