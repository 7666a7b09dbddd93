#pragma once

#include "print/document.h"

class QPrinter;
class QString;
class QWidget;

namespace pavenzo {

class PrintDialogs;

// Printing on paper. It needs Qt's printing library, which the window only loads once the user
// first prints, so that the start does not pay for it.
class Printing {
 public:
  virtual ~Printing() = default;
  // Sets up a printer for the document, lets the user choose it through `dialogs` and prints
  // the pages chosen there; nothing when the user cancels.
  virtual void Print(QWidget* parent, const print::Document& document, PrintDialogs& dialogs) = 0;
  // The system's print dialog; false when the user cancels. Printing to a file suggests the
  // document's title as a name in `fileFolder`.
  virtual bool AskPrinter(QWidget* parent, QPrinter& printer, const QString& fileFolder) = 0;
};

}  // namespace pavenzo
