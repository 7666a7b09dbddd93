#include "ui/widgets/first_frame.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace pavenzo {
namespace {

// The first frame is on its way to the screen once the paint that makes it has been flushed;
// a queued call runs behind both.
void ReportFirstFrame() {
  bool valid = false;
  const qint64 startedAt = qgetenv("PAVENZO_STARTED_AT_NS").toLongLong(&valid);
  if (!valid) return;
  // steady_clock is CLOCK_MONOTONIC here, the launcher's clock.
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto elapsed = std::chrono::nanoseconds(now).count() - startedAt;
  std::printf("first frame after %.3f ms\n", static_cast<double>(elapsed) / 1e6);
  std::fflush(stdout);
}

// Watches the window's paint events; the first one is followed by the flush to the screen, and
// the report and the quit are queued behind both.
class FirstFrameWatch : public QObject {
 public:
  explicit FirstFrameWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [] {
            ReportFirstFrame();
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

void QuitAfterFirstFrameIfAsked(QWidget* window) {
  if (qEnvironmentVariableIsSet("PAVENZO_QUIT_AFTER_FIRST_FRAME")) new FirstFrameWatch(window);
}

}  // namespace pavenzo
