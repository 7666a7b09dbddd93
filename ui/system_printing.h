#pragma once

#include "ui/printing.h"

namespace pavenzo {

// Printing with Qt's printer and the system's print dialog, linked in.
class SystemPrinting : public Printing {
 public:
  void Print(QWidget* parent, const print::Document& document, PrintDialogs& dialogs) override;
  bool AskPrinter(QWidget* parent, QPrinter& printer) override;
};

}  // namespace pavenzo
