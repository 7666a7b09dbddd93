/*
 * Runs a message box in its own event loop, reading the message as UTF-8; a null parent_ leaves it
 * without an owner window.
 */
#include "platform/qt_error_handler.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace pavenzo {

void QtErrorHandler::ShowError(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                  QString::fromStdString(message), QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace pavenzo
