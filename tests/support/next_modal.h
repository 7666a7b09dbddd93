#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace pavenzo::testing {

// Waits for the next modal window, hands it to `answer`, and then closes whatever modal window is
// still open, so that a test never blocks on a dialog. Came() tells whether one came at all: a
// test checks it after the call that should have opened the dialog.
class NextModal {
 public:
  explicit NextModal(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
  }

  bool Came() const { return came_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    poll_.stop();
    came_ = true;
    QTimer::singleShot(100, [open = QPointer<QWidget>(modal)] {
      while (open && open->isVisible()) {
        QWidget* top = QApplication::activeModalWidget();
        (top ? top : open.data())->close();
      }
    });
    answer_(modal);
  }

  std::function<void(QWidget*)> answer_;
  QTimer poll_;
  bool came_ = false;
};

}  // namespace pavenzo::testing
