#include "cli/qt_pdf_output.h"

#include "print/payroll_document.h"
#include "print/pdf_file.h"
#include "print/record_painter.h"
#include "print/report_document.h"

#include <QFile>
#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>

namespace pavenzo::cli {
namespace {

// Standard error carries the command's own German messages; Qt's notes about its platform
// (a missing runtime folder and the like) say nothing about the document. Only a fault of Qt
// itself is passed on.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fputs(message.toLocal8Bit().append('\n').constData(), stderr);
  }
}

int applicationArgc = 1;
char applicationName[] = "pavenzo-report";
char* applicationArgv[] = {applicationName, nullptr};

}  // namespace

QtPdfOutput::QtPdfOutput() = default;
QtPdfOutput::~QtPdfOutput() = default;

void QtPdfOutput::EnsureApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  qInstallMessageHandler(QuietMessages);
#ifndef _WIN32
  // Without a display the default platform would end the program; the document needs none.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  application_ = std::make_unique<QGuiApplication>(applicationArgc, applicationArgv);
}

std::string QtPdfOutput::ReportPdf(const PayoutSheet& sheet) {
  EnsureApplication();
  return print::PdfBytes(print::ReportDocument(sheet)).toStdString();
}

std::string QtPdfOutput::PayrollPdf(const PayrollPlan& plan) {
  EnsureApplication();
  return print::PdfBytes(print::PayrollDocument(plan)).toStdString();
}

bool QtPdfOutput::RecordPdf(const print::RecordFacts& facts, const print::EnvelopePass& pass,
                            std::FILE* out) {
  EnsureApplication();
  QFile file;
  if (!file.open(out, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) return false;
  print::WritePdf(print::RecordDocument(facts, pass), file);
  const bool written = file.flush() && file.error() == QFileDevice::NoError;
  file.close();
  return written && std::fflush(out) == 0 && std::ferror(out) == 0;
}

}  // namespace pavenzo::cli
