/*
 * Passes the beep straight to Qt and keeps no state.
 */
#include "platform/qt_beeper.h"

#include <QApplication>

namespace pavenzo {

void QtBeeper::Beep() {
  QApplication::beep();
}

}  // namespace pavenzo
