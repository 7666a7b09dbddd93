// Build step: draws each SVG source at its own size times a scale into raw premultiplied ARGB32
// pixels, which the program takes as they are, without decoding anything at start.
// Usage: pavenzo_artwork_render SCALE SOURCE OUTPUT [SOURCE OUTPUT ...]
// SCALE is a factor ("2") or a width in pixels ("48px", the height in proportion).
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

struct Scale {
  int factor = 0;
  int width = 0;
};

Scale ReadScale(const char* text) {
  const QByteArray word(text);
  if (word.endsWith("px")) return {0, word.chopped(2).toInt()};
  return {word.toInt(), 0};
}

bool Render(const QString& source, const QString& output, Scale scale) {
  QSvgRenderer renderer(source);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: not a valid SVG\n", qPrintable(source));
    return false;
  }
  const QSize own = renderer.defaultSize();
  const QSize size = scale.factor > 0
                         ? own * scale.factor
                         : QSize(scale.width, scale.width * own.height() / own.width());
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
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
  const Scale scale = argc > 1 ? ReadScale(argv[1]) : Scale{};
  if ((scale.factor < 1 && scale.width < 1) || argc % 2 != 0) {
    std::fprintf(stderr, "usage: %s SCALE|WIDTHpx SOURCE OUTPUT [SOURCE OUTPUT ...]\n", argv[0]);
    return 2;
  }
  bool ok = true;
  for (int i = 2; i + 1 < argc; i += 2) {
    ok &= Render(QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1]), scale);
  }
  return ok ? 0 : 1;
}
