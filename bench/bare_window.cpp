// The yardstick for the window's start: a plain Qt Widgets program with the same inventory of
// widgets (a frameless 396 x 410 window, 60 line edits of which the first 20 show, a list with
// three columns, twelve 22 x 22 pictures and the labels), and nothing else.
#include "ui/widgets/first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTreeWidget>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(396, 410);
  QFont courier(QStringLiteral("Courier New"));
  courier.setPixelSize(13);
  window.setFont(courier);

  auto* list = new QTreeWidget(&window);
  list->setColumnCount(4);
  list->setHeaderHidden(true);
  list->setGeometry(20, 60, 223, 257);

  for (int row = 0; row < 30; ++row) {
    for (int column = 0; column < 2; ++column) {
      auto* edit = new QLineEdit(&window);
      edit->setAlignment(Qt::AlignRight);
      edit->setGeometry(246 + column * 103, 60 + row * 20, column == 0 ? 100 : 27, 17);
      edit->setVisible(row < 10);
    }
  }

  QPixmap blank(22, 22);
  blank.fill(Qt::gray);
  for (int i = 0; i < 12; ++i) {
    auto* picture = new QLabel(&window);
    picture->setPixmap(blank);
    picture->setGeometry(112 + i * 22, 8, 22, 22);
  }

  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(8);
  const char* captions[] = {"Stück", "Wert", "Whrng.", "Euro", "Anz.", "Summe:"};
  for (int i = 0; i < 6; ++i) {
    auto* label = new QLabel(QString::fromUtf8(captions[i]), &window);
    label->setFont(arial);
    label->setGeometry(20 + i * 60, i < 5 ? 40 : 320, 55, 17);
  }
  auto* sum = new QLabel(&window);
  sum->setGeometry(68, 320, 175, 17);
  arial.setPixelSize(11);
  auto* maker = new QLabel(QStringLiteral("Velmar-Software            Version 3.3b"), &window);
  maker->setFont(arial);
  maker->move(45, 349);

  pavenzo::QuitAfterFirstFrameIfAsked(&window);
  window.show();
  return application.exec();
}
