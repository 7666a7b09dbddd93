// Build step: draws each SVG source at its own size times a scale into raw premultiplied ARGB32
// pixels, which the program takes as they are, without decoding anything at start.
// Usage: pavenzo_artwork_render SCALE SOURCE OUTPUT [SOURCE OUTPUT ...]
//        pavenzo_artwork_render ico SOURCE OUTPUT.ico   (a Windows icon file, 16 to 256 pixels)
// SCALE is a factor ("2", "1.25") or a width in pixels ("48px", the height in proportion).
// A fractional size is rounded as the program rounds it.
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

struct Scale {
  double factor = 0;
  int width = 0;
};

Scale ReadScale(const char* text) {
  const QByteArray word(text);
  if (word.endsWith("px")) return {0, word.chopped(2).toInt()};
  return {word.toDouble(), 0};
}

QImage Draw(QSvgRenderer& renderer, Scale scale) {
  const QSize own = renderer.defaultSize();
  const QSize size =
      scale.factor > 0
          ? QSize(qRound(own.width() * scale.factor), qRound(own.height() * scale.factor))
          : QSize(scale.width, scale.width * own.height() / own.width());
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
  painter.end();
  return image;
}

// The sizes Windows asks an icon file for: 16 to 48 pixels at its scalings, 64 and 256 for large
// views. Each is an uncompressed 32-bit bitmap, which every reader of icon files takes.
bool WriteIconFile(QSvgRenderer& renderer, const QString& output) {
  constexpr int Sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
  constexpr int Count = sizeof Sizes / sizeof Sizes[0];
  QByteArray images[Count];
  for (int i = 0; i < Count; ++i) {
    const int side = Sizes[i];
    const QImage image = Draw(renderer, Scale{0, side}).convertToFormat(QImage::Format_ARGB32);
    QDataStream out(&images[i], QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 maskRow = ((side + 31) / 32) * 4;
    // The header counts the colour rows and the mask's rows, hence twice the height.
    out << quint32(40) << qint32(side) << qint32(2 * side) << quint16(1) << quint16(32)
        << quint32(0) << quint32(side * side * 4 + maskRow * side) << qint32(0) << qint32(0)
        << quint32(0) << quint32(0);
    for (int y = side - 1; y >= 0; --y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < side; ++x) out << quint32(row[x]);
    }
    // All shown through the alpha channel: the mask stays clear.
    for (quint32 n = 0; n < maskRow * side; ++n) out << quint8(0);
  }
  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16(0) << quint16(1) << quint16(Count);
  quint32 offset = 6 + 16 * Count;
  for (int i = 0; i < Count; ++i) {
    const quint8 side = Sizes[i] >= 256 ? 0 : quint8(Sizes[i]);
    out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
        << quint32(images[i].size()) << offset;
    offset += quint32(images[i].size());
  }
  for (const QByteArray& image : images) file += image;
  QFile target(output);
  if (!target.open(QIODevice::WriteOnly) || target.write(file) != file.size()) {
    std::fprintf(stderr, "%s: cannot write\n", qPrintable(output));
    return false;
  }
  return true;
}

bool Render(const QString& source, const QString& output, Scale scale) {
  QSvgRenderer renderer(source);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: not a valid SVG\n", qPrintable(source));
    return false;
  }
  if (scale.factor == 0 && scale.width == 0) return WriteIconFile(renderer, output);
  const QImage image = Draw(renderer, scale);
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
  const bool icon = argc > 1 && qstrcmp(argv[1], "ico") == 0;
  const Scale scale = argc > 1 && !icon ? ReadScale(argv[1]) : Scale{};
  if ((!icon && scale.factor <= 0 && scale.width < 1) || argc % 2 != 0) {
    std::fprintf(stderr, "usage: %s SCALE|WIDTHpx|ico SOURCE OUTPUT [SOURCE OUTPUT ...]\n",
                 argv[0]);
    return 2;
  }
  bool ok = true;
  for (int i = 2; i + 1 < argc; i += 2) {
    ok &= Render(QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1]), scale);
  }
  return ok ? 0 : 1;
}
