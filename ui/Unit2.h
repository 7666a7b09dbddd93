#pragma once

#include <QWidget>

class QLabel;

namespace pavenzo {

class Picture;
class WindowMover;

// The help window: one explanatory picture, moved by dragging it, closed by Escape, F1 or its
// caption. Closing only hides it.
class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  Picture* Image1 = nullptr;
  QLabel* Label1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Image1MouseDown(QMouseEvent* event);
  void Label1Click();

  WindowMover* mover_;
};

}  // namespace pavenzo
