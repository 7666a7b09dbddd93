// Build step: draws each SVG source at its own size times a scale into raw premultiplied ARGB32
// pixels, which the program takes as they are, without decoding anything at start.
// Usage: pavenzo_artwork_render SCALE SOURCE OUTPUT [SOURCE OUTPUT ...]
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

bool Render(const QString& source, const QString& output, int scale) {
  QSvgRenderer renderer(source);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: not a valid SVG\n", qPrintable(source));
    return false;
  }
  QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
  painter.end();
  QFile file(output);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
          image.sizeInBytes()) {
    std::fprintf(stderr, "%s: cannot write\n", qPrintable(output));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing text needs a font database, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int scale = argc > 1 ? std::atoi(argv[1]) : 0;
  if (scale < 1 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: %s SCALE SOURCE OUTPUT [SOURCE OUTPUT ...]\n", argv[0]);
    return 2;
  }
  bool ok = true;
  for (int i = 2; i + 1 < argc; i += 2) {
    ok &= Render(QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1]), scale);
  }
  return ok ? 0 : 1;
}
