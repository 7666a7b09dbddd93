#pragma once

#include "print/record.h"
#include "ui/denomination_dialog.h"
#include "ui/printing/print_dialogs.h"
#include "ui/printing/record_header_dialog.h"

#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pavenzo::testing {

// Prints into a PDF file and saves where it is told, counting what was asked.
class FakePrintDialogs : public PrintDialogs {
 public:
  bool AskPrinter(QWidget*, QPrinter& printer) override {
    ++printerAsked;
    pageSizeOffered = printer.pageLayout().pageSize().id();
    if (!printTo) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*printTo);
    return true;
  }
  std::optional<std::string> AskPdfPath(QWidget*) override {
    ++pdfAsked;
    return pdfPath;
  }
  void PdfSaved(const std::string& path) override { saved.push_back(path); }
  void PersonsListRead(const std::string& path) override { listsRead.push_back(path); }
  std::optional<std::string> AskPersonsListPath(QWidget*) override {
    ++listAsked;
    return listPath;
  }

  std::optional<QString> printTo;
  std::optional<std::string> pdfPath;
  std::optional<std::string> listPath;
  int listAsked = 0;
  QPageSize::PageSizeId pageSizeOffered = QPageSize::Custom;
  int printerAsked = 0;
  int pdfAsked = 0;
  std::vector<std::string> saved;
  std::vector<std::string> listsRead;
};

// Sends the printer's pages into a PDF file instead of asking.
class PdfPrinterDialogs : public PrintDialogs {
 public:
  explicit PdfPrinterDialogs(QString path) : path_(std::move(path)) {}
  bool AskPrinter(QWidget*, QPrinter& printer) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path_);
    return true;
  }
  std::optional<std::string> AskPdfPath(QWidget*) override { return std::nullopt; }
  void PdfSaved(const std::string&) override {}
  std::optional<std::string> AskPersonsListPath(QWidget*) override { return std::nullopt; }
  void PersonsListRead(const std::string&) override {}

 private:
  QString path_;
};

// Answers the denominations dialog with a fixed choice, or cancels.
class FakeDenominations : public DenominationAsker {
 public:
  std::optional<DenominationChoice> Ask(QWidget*, const DenominationChoice& current) override {
    shown = current;
    return answer;
  }
  std::optional<DenominationChoice> answer;
  std::optional<DenominationChoice> shown;
};

// Answers the record's head with what it was shown, or a head of its own, or cancels.
class FakeRecordHeader : public RecordHeaderAsker {
 public:
  std::optional<print::RecordHeader> Ask(QWidget*, const print::RecordHeader& current) override {
    shown.push_back(current);
    if (cancel) return std::nullopt;
    return answer ? answer : current;
  }
  bool cancel = false;
  std::optional<print::RecordHeader> answer;
  std::vector<print::RecordHeader> shown;
};

}  // namespace pavenzo::testing
