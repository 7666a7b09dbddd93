/*
 * Forwards both printing calls to an object that a shared library hands out on the first call.
 * Module tries the candidate paths in order and keeps the first object it gets, so later calls
 * skip the search. When no candidate gives one it throws, and as nothing was kept, the next call
 * searches again.
 */
#include "ui/printing/loaded_printing.h"

#include "platform/platform_error.h"
#include "ui/printing/printing_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#ifndef PAVENZO_PRINTING_MODULE_FOLDER
#define PAVENZO_PRINTING_MODULE_FOLDER "."
#endif

namespace pavenzo {

void LoadedPrinting::Print(QWidget* parent, const print::Document& document,
                           PrintDialogs& dialogs) {
  Module().Print(parent, document, dialogs);
}

bool LoadedPrinting::AskPrinter(QWidget* parent, QPrinter& printer, const QString& fileFolder) {
  return Module().AskPrinter(parent, printer, fileFolder);
}

Printing& LoadedPrinting::Module() {
  if (module_) return *module_;
  for (const QString& path : candidates_) {
    // Stays loaded: the module's objects live as long as the program.
    QLibrary library(path);
    // resolve loads the library first and gives null when that or the lookup fails.
    const auto entry = reinterpret_cast<PrintingEntry>(library.resolve(PrintingEntryName));
    if (entry && (module_ = entry())) return *module_;
  }
  throw PlatformError(
      "Drucken ist nicht möglich: Das Druckmodul pavenzo-printing fehlt oder lässt sich nicht "
      "laden. Als PDF speichern geht weiterhin.");
}

QStringList PrintingModulePaths() {
  const QDir folder(QCoreApplication::applicationDirPath());
  const QString name = QStringLiteral("pavenzo-printing");
  // With the default folder ".", cleanPath turns "/opt/app/./pavenzo-printing" into the first path
  // again.
  return {
      folder.filePath(name),
      QDir::cleanPath(folder.filePath(QStringLiteral(PAVENZO_PRINTING_MODULE_FOLDER "/") + name))};
}

}  // namespace pavenzo
