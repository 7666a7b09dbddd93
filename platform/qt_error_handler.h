#pragma once

#include "platform/error_handler.h"

class QWidget;

namespace pavenzo {

// Shows an error's message in a modal message box with a stop sign and an OK button, titled
// with the application's name, and returns when the user has closed it.
class QtErrorHandler : public ErrorHandler {
 public:
  QtErrorHandler() = default;
  explicit QtErrorHandler(QWidget* parent) : parent_(parent) {}

  void ShowError(const std::string& message) override;

 private:
  QWidget* parent_ = nullptr;
};

}  // namespace pavenzo
