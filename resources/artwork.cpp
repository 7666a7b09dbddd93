#include "resources/artwork.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <array>
#include <cstring>
#include <utility>

namespace pavenzo::artwork {
namespace {

struct CursorArt {
  int number;
  const char* name;
  int hotX;
  int hotY;
};

constexpr std::array<CursorArt, 7> Cursors{{
    {100, "pfeil", 0, 0},
    {101, "hand", 12, 1},
    {102, "no", 16, 11},
    {103, "beam", 15, 16},
    {104, "uhr", 16, 10},
    {105, "schieb", 11, 12},
    {106, "pflg", 0, 0},
}};

constexpr QSize ButtonSize(22, 22);
constexpr QSize CursorSize(32, 32);
constexpr QSize LogoSize(90, 29);
constexpr QSize HelpSize(335, 351);

// The pictures are drawn for the screen's pixel ratio, so that they stay sharp on a scaled
// screen while the window lays them out in its own (logical) pixels.
qreal PixelRatio() {
  return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// Raw premultiplied pixels of the given size, as the build writes them
// (tools/render_artwork.cpp).
QImage RawPixels(const QString& path, QSize pixels) {
  QResource resource(path);
  if (!resource.isValid()) return {};
  const QByteArray data = resource.uncompressedData();
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull() || data.size() != image.sizeInBytes()) return {};
  std::memcpy(image.bits(), data.constData(), static_cast<std::size_t>(data.size()));
  return image;
}

// The build draws every picture at one and two times its size, and a Windows build also at the
// ratios of Windows' scalings (1.25, 1.5, 1.75). The folder is named after the ratio ("1.25x"),
// the size rounded as for any other ratio.
QImage Prerendered(const QString& name, QSize size, qreal ratio) {
  const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
  return RawPixels(QStringLiteral(":/artwork/%1x/%2.argb").arg(QString::number(ratio), name),
                   pixels);
}

// Any other ratio draws the SVG source at the exact pixel size; the SVG image plugin is loaded
// only then. Without it, the two-times drawing is scaled, which is still better than one time.
QImage DrawnFromSource(const QString& name, QSize size, qreal ratio) {
  const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
  QImageReader reader(QStringLiteral(":/artwork/%1.svg").arg(name));
  reader.setScaledSize(pixels);
  QImage image = reader.read();
  if (image.isNull()) {
    image =
        Prerendered(name, size, 2).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap Render(const QString& name, QSize size) {
  const qreal ratio = PixelRatio();
  QImage image = Prerendered(name, size, ratio);
  if (image.isNull()) image = DrawnFromSource(name, size, ratio);
  if (image.isNull()) return {};
  image.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(std::move(image));
}

QHash<QString, QPixmap>& Cache() {
  static QHash<QString, QPixmap> cache;
  return cache;
}

QHash<int, QCursor>& CursorCache() {
  static QHash<int, QCursor> cursors;
  return cursors;
}

// Pixmaps must not outlive the application object, so the caches empty themselves while the
// application shuts down rather than at the end of the process.
void ClearCaches() {
  Cache().clear();
  CursorCache().clear();
}

// Pictures are drawn once and shared afterwards; QPixmap copies are cheap handles.
QPixmap Cached(const QString& name, QSize size) {
  QHash<QString, QPixmap>& cache = Cache();
  auto found = cache.constFind(name);
  if (found != cache.constEnd()) return *found;
  // A cursor is only made from a cached picture, so an empty picture cache means nothing is
  // registered yet.
  if (cache.isEmpty()) qAddPostRoutine(ClearCaches);
  QPixmap pixmap = Render(name, size);
  cache.insert(name, pixmap);
  return pixmap;
}

// Only plain lower-case names are picture names, so a name can never reach another
// folder of the resources.
bool IsPictureName(const QString& name) {
  if (name.isEmpty()) return false;
  for (const QChar ch : name) {
    if (ch < QLatin1Char('a') || ch > QLatin1Char('z')) return false;
  }
  return true;
}

}  // namespace

QPixmap ButtonPicture(const QString& name) {
  if (!IsPictureName(name)) return {};
  return Cached(QStringLiteral("buttons/") + name, ButtonSize);
}

QCursor ProgramCursor(int number) {
  QHash<int, QCursor>& cursors = CursorCache();
  auto found = cursors.constFind(number);
  if (found != cursors.constEnd()) return *found;
  for (const CursorArt& art : Cursors) {
    if (art.number != number) continue;
    const QPixmap pixmap = Cached(QStringLiteral("cursors/") + QLatin1String(art.name), CursorSize);
    if (pixmap.isNull()) break;
    return *cursors.insert(number, QCursor(pixmap, art.hotX, art.hotY));
  }
  return QCursor(Qt::ArrowCursor);
}

QPixmap Logo() {
  return Cached(QStringLiteral("logo"), LogoSize);
}

QPixmap HelpPicture() {
  return Cached(QStringLiteral("help"), HelpSize);
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 64}) {
    const QImage image =
        RawPixels(QStringLiteral(":/artwork/icon/%1.argb").arg(size), QSize(size, size));
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace pavenzo::artwork
