// Draws contact sheets of all artwork, enlarged on the window's beige, so that the pictures
// can be judged as the window shows them. Usage: pavenzo_artwork_preview <output folder>
#include "resources/artwork.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>

namespace {

const QColor kWindowBeige(232, 227, 206);

// A cell shows the enlarged picture and below it the name on the left and the picture at its own
// size on the right. At zoom 4 a cell is 88 + 16 = 104 pixels wide. A name without a picture
// leaves just its label, as its pixmap is null.
QImage ButtonSheet(const QStringList& names, int zoom) {
  const int columns = 12;
  const int cell = 22 * zoom + 16;
  // Rounded up: 35 names in 12 columns take (35 + 11) / 12 = 3 rows.
  const int rows = static_cast<int>((names.size() + columns - 1) / columns);
  QImage sheet(columns * cell, rows * (cell + 14), QImage::Format_RGB32);
  sheet.fill(kWindowBeige);
  QPainter painter(&sheet);
  for (int i = 0; i < names.size(); ++i) {
    const QPoint at((i % columns) * cell + 8, (i / columns) * (cell + 14) + 8);
    const QPixmap picture = pavenzo::artwork::ButtonPicture(names[i]);
    painter.drawPixmap(QRect(at, QSize(22 * zoom, 22 * zoom)), picture);
    painter.drawPixmap(at + QPoint(22 * zoom - 22, 22 * zoom + 2), picture);
    painter.setPen(Qt::black);
    painter.drawText(at + QPoint(0, 22 * zoom + 14), names[i]);
  }
  return sheet;
}

// Shows the cursors 100 to 106 enlarged and at their own size, with a red cross on the hot spot of
// the enlarged one.
QImage CursorSheet(int zoom) {
  const int cell = 32 * zoom + 16;
  QImage sheet(7 * cell, cell + 40, QImage::Format_RGB32);
  sheet.fill(kWindowBeige);
  QPainter painter(&sheet);
  for (int i = 0; i < 7; ++i) {
    const QCursor cursor = pavenzo::artwork::ProgramCursor(100 + i);
    const QPoint at(i * cell + 8, 8);
    painter.drawPixmap(QRect(at, QSize(32 * zoom, 32 * zoom)), cursor.pixmap());
    painter.drawPixmap(at + QPoint(0, 32 * zoom + 4), cursor.pixmap());
    painter.setPen(Qt::red);
    // The hot spot counts in cursor pixels, so it is multiplied by the zoom, and half a zoom more
    // reaches the middle of the enlarged pixel: (12, 1) at zoom 4 lies at (50, 6) within the
    // picture.
    const QPoint hot = at + cursor.hotSpot() * zoom + QPoint(zoom / 2, zoom / 2);
    painter.drawLine(hot - QPoint(3, 0), hot + QPoint(3, 0));
    painter.drawLine(hot - QPoint(0, 3), hot + QPoint(0, 3));
    painter.setPen(Qt::black);
    painter.drawText(at + QPoint(40, 32 * zoom + 20), QString::number(100 + i));
  }
  return sheet;
}

// The top of the window as it looks at start and with every command available.
QImage WindowTop(int zoom) {
  // Both rows must name 12 pictures, since the loop below reads exactly that many from each.
  const QStringList states[] = {
      QStringLiteral("lado spo zwo dro recho wo neuo fo l r mio zuo").split(QLatin1Char(' ')),
      QStringLiteral("lado spo zwn drob recho wg neun fo loo roo mio zuo").split(QLatin1Char(' '))};
  // The buttons start at 112 and end at 112 + 12 × 22 = 376, which leaves 20 pixels on the right;
  // each state gets 40 pixels of height.
  QImage top(396, 2 * 40, QImage::Format_RGB32);
  top.fill(kWindowBeige);
  QPainter painter(&top);
  for (int row = 0; row < 2; ++row) {
    painter.drawPixmap(8, row * 40 + 6, pavenzo::artwork::Logo());
    for (int i = 0; i < 12; ++i)
      painter.drawPixmap(112 + 22 * i, row * 40 + 8,
                         pavenzo::artwork::ButtonPicture(states[row][i]));
  }
  painter.end();
  // Scaled without smoothing, the default, so that a pixel becomes a block of zoom × zoom.
  return top.scaled(top.size() * zoom);
}

// The help window with the label that the window lays over the picture's lower right corner.
QImage HelpWindow() {
  QImage window = pavenzo::artwork::HelpPicture().toImage().convertToFormat(QImage::Format_RGB32);
  QPainter painter(&window);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  painter.setFont(font);
  const QString caption = QStringLiteral(" ESC = Schließen ");
  // The box takes its size from the caption in the chosen font, with the spaces at both ends as
  // padding.
  const QRect label(QPoint(228, 326), painter.fontMetrics().size(0, caption));
  painter.fillRect(label, QColor(216, 215, 190));
  painter.drawText(label, caption);
  return window;
}

QImage Enlarged(const QPixmap& picture, int zoom) {
  // Leaves 8 pixels of margin on each side.
  QImage sheet(picture.size() * zoom + QSize(16, 16), QImage::Format_RGB32);
  sheet.fill(kWindowBeige);
  QPainter painter(&sheet);
  painter.drawPixmap(QRect(QPoint(8, 8), picture.size() * zoom), picture);
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  // Pixmaps need a QGuiApplication, so it comes before the first picture.
  QGuiApplication app(argc, argv);
  // The folder must exist already, since nothing here creates it.
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const QStringList buttons = QStringLiteral(
                                  "lado spo zwo dro recho wo neuo fo l r mio zuo "
                                  "ladu spu zwu dru rechu wu neuu fu lu ru miu zuu "
                                  "zwn zwg drob drog wg neun neug loo log roo rog")
                                  .split(QLatin1Char(' '));
  bool saved = ButtonSheet(buttons, 4).save(out.filePath(QStringLiteral("buttons.png")));
  // &= evaluates its right side even after a failure, so the remaining sheets are still tried and
  // one failure is enough for exit status 1.
  saved &= CursorSheet(4).save(out.filePath(QStringLiteral("cursors.png")));
  saved &= WindowTop(3).save(out.filePath(QStringLiteral("window_top.png")));
  saved &= Enlarged(pavenzo::artwork::Logo(), 4).save(out.filePath(QStringLiteral("logo.png")));
  saved &= HelpWindow().save(out.filePath(QStringLiteral("help.png")));
  saved &=
      Enlarged(QPixmap::fromImage(HelpWindow()), 2).save(out.filePath(QStringLiteral("help2.png")));
  if (!saved) std::fprintf(stderr, "could not write the preview pictures\n");
  return saved ? 0 : 1;
}
