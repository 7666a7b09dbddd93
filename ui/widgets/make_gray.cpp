/*
 * Grays a copy of the picture pixel by pixel; the caller's image stays unchanged.
 */
#include "ui/widgets/make_gray.h"

namespace pavenzo {

QImage MakeGray(const QImage& image) {
  // This format has 32 bits a pixel, which lets a line be read as QRgb values.
  QImage gray = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < gray.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(gray.scanLine(y));
    for (int x = 0; x < gray.width(); ++x) {
      // The added 1 rounds to the nearest: a sum of 4 gives 1, a sum of 5 gives 2.
      const int mean = (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]) + 1) / 3;
      line[x] = qRgb(mean, mean, mean);
    }
  }
  return gray;
}

}  // namespace pavenzo
