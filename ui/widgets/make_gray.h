#pragma once

#include <QImage>

namespace pavenzo {

// The grayed form of a picture: every pixel becomes the gray nearest to its colour, the mean of
// its red, green and blue.
QImage MakeGray(const QImage& image);

}  // namespace pavenzo
