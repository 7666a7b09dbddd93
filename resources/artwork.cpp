#include "resources/artwork.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <array>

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
constexpr QSize kLogoSize(90, 29);
constexpr QSize kHelpSize(335, 351);

// Renders at exactly the given pixel size with device pixel ratio 1: the window places
// these pictures pixel by pixel, so a scaled copy would shift every layout.
QPixmap Render(const QString& path, QSize size) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  painter.end();
  return QPixmap::fromImage(image);
}

QHash<QString, QPixmap>& Cache() {
  static QHash<QString, QPixmap> cache;
  return cache;
}

// Pixmaps must not outlive the application object, so the cache empties itself while the
// application shuts down rather than at the end of the process.
void ClearCache() {
  Cache().clear();
}

// Pictures are drawn once and shared afterwards; QPixmap copies are cheap handles.
QPixmap Cached(const QString& path, QSize size) {
  QHash<QString, QPixmap>& cache = Cache();
  auto found = cache.constFind(path);
  if (found != cache.constEnd()) return *found;
  if (cache.isEmpty()) qAddPostRoutine(ClearCache);
  QPixmap pixmap = Render(path, size);
  cache.insert(path, pixmap);
  return pixmap;
}

// Only plain lower-case names are picture names, so a name can never reach another
// folder of the resources.
bool IsPictureName(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^[a-z]+$"));
  return pattern.match(name).hasMatch();
}

}  // namespace

QPixmap ButtonPicture(const QString& name) {
  if (!IsPictureName(name)) return {};
  const QString path = QStringLiteral(":/artwork/buttons/%1.svg").arg(name);
  if (!QFile::exists(path)) return {};
  return Cached(path, ButtonSize);
}

QCursor ProgramCursor(int number) {
  for (const CursorArt& art : Cursors) {
    if (art.number != number) continue;
    const QString path = QStringLiteral(":/artwork/cursors/%1.svg").arg(QLatin1String(art.name));
    const QPixmap pixmap = Cached(path, CursorSize);
    if (pixmap.isNull()) break;
    return QCursor(pixmap, art.hotX, art.hotY);
  }
  return QCursor(Qt::ArrowCursor);
}

QPixmap Logo() {
  return Cached(QStringLiteral(":/artwork/logo.svg"), kLogoSize);
}

QPixmap HelpPicture() {
  return Cached(QStringLiteral(":/artwork/help.svg"), kHelpSize);
}

}  // namespace pavenzo::artwork
