#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QWidget;

namespace pavenzo {

class Picture;

// While the program is not the active application, the window shows a grayed picture of itself
// in place of its background, buttons and labels; the fields and the list stay live in front of
// it. The click that brings the program back belongs to the window: on the logo it starts the
// move, elsewhere the window keeps the mouse until the button goes up, so that no button under
// the picture is pressed by it.
class InactiveSnapshot : public QObject {
 public:
  struct Dependencies {
    QWidget* window;
    QColor background;
    QWidget* logo;
    // Shows the gray arrow while the program is inactive.
    QWidget* list;
    // The child windows that stay in front of the snapshot.
    std::vector<QWidget*> liveControls;
    std::function<void()> startMove;
  };

  explicit InactiveSnapshot(Dependencies dependencies);

  Picture* Snapshot() const { return snapshot_; }
  // A control made later stays in front of the snapshot as well.
  void AddLive(QWidget* control);
  bool AppActive() const { return appActive_; }

  void AppDeactivate();
  void AppActivate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // How long after the activation a press still counts as the click that caused it.
  static constexpr int ActivatingPressMilliseconds = 250;

  void AwaitActivatingPress(bool awaiting);
  void TakeActivatingClick(QPoint at, Qt::MouseButtons buttons);
  bool IsLive(const QWidget* widget) const;

  Dependencies dependencies_;
  Picture* snapshot_;
  bool appActive_ = true;
  bool awaitingPress_ = false;
  QElapsedTimer sinceActivation_;
};

}  // namespace pavenzo
