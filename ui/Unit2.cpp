/*
 * Builds the frameless help window, whose picture fills it completely and whose label serves as
 * the close button. A left press on the picture hands the drag to the mover. A left release on the
 * label and a released Escape or F1 all end in close(), and so in closeEvent.
 */
#include "ui/Unit2.h"

#include "resources/artwork.h"
#include "ui/accessibility.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/window_mover.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace pavenzo {

namespace {

constexpr QSize HelpSize(335, 351);

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), mover_(new WindowMover(this)) {
  setWindowTitle(QGuiApplication::applicationDisplayName());
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);
  setFocusPolicy(Qt::StrongFocus);

  Image1 = new Picture(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(QRect(QPoint(0, 0), HelpSize));
  Image1->setCursor(artwork::ProgramCursor(100));
  connect(Image1, &Picture::Pressed, this, &TForm2::Image1MouseDown);

  // Created after the picture, so it is stacked above it and gets its own clicks.
  Label1 = new QLabel(QStringLiteral(" ESC = Schließen "), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAutoFillBackground(true);
  QPalette colors = Label1->palette();
  colors.setColor(QPalette::Window, QColor(216, 215, 190));
  colors.setColor(QPalette::WindowText, Qt::black);
  Label1->setPalette(colors);
  Label1->setCursor(artwork::ProgramCursor(101));
  Label1->move(228, 326);
  // QLabel has no click signal, so eventFilter picks the release out of the label's events.
  Label1->installEventFilter(this);

  setFixedSize(HelpSize);
  NameForScreenReaders(*this, *Image1);
}

// Nobody sees the picture before F1, so the start does not draw it, nor measure the label.
void TForm2::showEvent(QShowEvent* event) {
  // A null pixmap marks the first showing; later ones keep picture and label size.
  if (Image1->Pixmap().isNull()) {
    Image1->SetPicture(artwork::HelpPicture());
    Label1->adjustSize();
  }
  QWidget::showEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label1Click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm2::keyReleaseEvent(QKeyEvent* event) {
  // A held key can repeat as releases too; without this, holding F1 could close the window again.
  if (event->isAutoRepeat()) return;
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1) close();
}

// Without a window manager nobody hands the keys back to the main window, which would then stay
// deaf until clicked.
void TForm2::closeEvent(QCloseEvent* event) {
  // Asked before the close hides the window, and only while it is active, so that closing it in
  // the background takes no focus from another window.
  if (isActiveWindow() && parentWidget()) parentWidget()->activateWindow();
  QWidget::closeEvent(event);
}

void TForm2::Image1MouseDown(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) mover_->Start();
}

void TForm2::Label1Click() {
  close();
}

}  // namespace pavenzo
