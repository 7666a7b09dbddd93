#pragma once

#include "ui/printing/printing.h"

#include <QStringList>

#include <utility>

namespace pavenzo {

// Printing from the printing module, loaded from the first of `candidates` (paths without the
// suffix) that loads, when the user first prints. Without one, printing fails with a German
// message and the window goes on.
class LoadedPrinting : public Printing {
 public:
  explicit LoadedPrinting(QStringList candidates) : candidates_(std::move(candidates)) {}

  void Print(QWidget* parent, const print::Document& document, PrintDialogs& dialogs) override;
  bool AskPrinter(QWidget* parent, QPrinter& printer, const QString& fileFolder) override;

 private:
  Printing& Module();

  QStringList candidates_;
  Printing* module_ = nullptr;
};

// Where the program's printing module lies: beside the program in the build tree, in the
// program's private folder once installed.
QStringList PrintingModulePaths();

}  // namespace pavenzo
