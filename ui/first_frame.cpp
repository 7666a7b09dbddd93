#include "ui/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace pavenzo {
namespace {

// Watches the window's paint events; the first one is followed by the flush to the screen, and
// the quit is queued behind both.
class FirstFrameWatch : public QObject {
 public:
  explicit FirstFrameWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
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
