#pragma once

#include <QImage>

namespace pavenzo {

// The greyed form of a picture: every pixel becomes the grey nearest to its colour, the mean of
// its red, green and blue.
QImage MakeGray(const QImage& image);

}  // namespace pavenzo
