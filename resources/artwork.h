#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures and cursors, drawn from the SVG sources in resources/.
namespace pavenzo::artwork {

// A 22 × 22 button picture by its component name ("lado", "ladu", "zwn", "zwg", ...), with
// a transparent background. A name without a picture gives a null pixmap.
QPixmap ButtonPicture(const QString& name);

// The program cursors, numbered 100 to 106; any other number gives the arrow cursor.
QCursor ProgramCursor(int number);

// The 90 × 29 logo: the program's name beside a stack of coins.
QPixmap Logo();

// The 335 × 351 help picture.
QPixmap HelpPicture();

// The program's icon for task bars and window lists, at 16, 32 and 64 pixels.
QIcon ProgramIcon();

}  // namespace pavenzo::artwork
