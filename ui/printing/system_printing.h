#pragma once

#include "ui/printing/printing.h"

#include <QString>

namespace pavenzo {

// A document's title as a file name: "Umschläge: 212 Personen" is "Umschläge 212 Personen".
QString FileNameOfTitle(const QString& title);

// Printing with Qt's printer and the system's print dialog, linked in.
class SystemPrinting : public Printing {
 public:
  void Print(QWidget* parent, const print::Document& document, PrintDialogs& dialogs) override;
  bool AskPrinter(QWidget* parent, QPrinter& printer, const QString& fileFolder) override;
};

}  // namespace pavenzo
