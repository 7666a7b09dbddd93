#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace pavenzo {

class Printing;
class RecentFiles;

// The dialogs of printing: the system's print dialog and the choice of a PDF file. Tests
// replace them, so no test ever waits on a modal window.
class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // Lets the user choose and set up the printer; false when the user cancels.
  virtual bool AskPrinter(QWidget* parent, QPrinter& printer) = 0;
  // The path to save a PDF at, or nothing when the user cancels.
  virtual std::optional<std::string> AskPdfPath(QWidget* parent) = 0;
  // The PDF at `path` was saved; the next dialog may start in its folder.
  virtual void PdfSaved(const std::string& path) = 0;
  // A persons list (CSV) to open, or nothing when the user cancels.
  virtual std::optional<std::string> AskPersonsListPath(QWidget* parent) = 0;
  // The persons list at `path` was read; the next dialogs offer its folder.
  virtual void PersonsListRead(const std::string& path) = 0;
};

// The names a persons list may have, as the open dialog filters them; a file dropped onto the
// result list is taken by the same names.
QStringList PersonsListPatterns();

// "liste.txt" becomes "liste.txt.pdf"; a name that ends in ".pdf" in any case stays.
QString WithPdfSuffix(const QString& path);

// The real dialogs. The PDF's dialog adds ".pdf" to a name that does not end in it and asks
// before an existing file is overwritten. It and the print dialog's file both start in the
// folder of the PDF saved last (not of one that failed), else in the documents folder.
class QtPrintDialogs : public PrintDialogs {
 public:
  // The print dialog comes with `printing`, which loads Qt's printing library.
  QtPrintDialogs(Printing& printing, RecentFiles& recent) : printing_(printing), recent_(recent) {}

  bool AskPrinter(QWidget* parent, QPrinter& printer) override;
  std::optional<std::string> AskPdfPath(QWidget* parent) override;
  void PdfSaved(const std::string& path) override;
  std::optional<std::string> AskPersonsListPath(QWidget* parent) override;
  void PersonsListRead(const std::string& path) override;

 private:
  QString StartFolder() const;

  Printing& printing_;
  RecentFiles& recent_;
  QString folder_;
};

}  // namespace pavenzo
