#include "platform/automation.h"
#include "platform/qt_beeper.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_error_handler.h"
#include "resources/artwork.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/file_dialogs.h"
#include "ui/first_frame.h"
#include "ui/loaded_printing.h"
#include "ui/print_dialogs.h"
#include "ui/result_menu.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <optional>
#include <string_view>

#ifndef PAVENZO_VERSION
#define PAVENZO_VERSION "?"
#endif

namespace {

// The name of the desktop entry and of the icon, so that task bars and Wayland match the window
// to its menu entry.
constexpr auto DesktopId = "de.pavenzo.Pavenzo";

constexpr auto HelpText =
    "Aufruf:\n"
    "  pavenzo [DATEI.pvz]\n"
    "\n"
    "Öffnet das Auszahlungsblatt: für bis zu 30 Zeilen aus Betrag und Anzahl berechnet\n"
    "Pavenzo, wie viele Scheine und Münzen jedes Euro-Werts sie passend auszahlen.\n"
    "Mit einer Pavenzo-Datei beginnt es mit deren Zeilen, wie \"Werte laden\" sie lädt.\n"
    "\n"
    "  --help      diese Hilfe\n"
    "  --version   die Version\n"
    "\n"
    "Die Liste ohne Fenster, für Skripte: pavenzo-report.\n";

// --help and --version answer before the window system is reached, so that they work without a
// display. They win wherever they stand, up to a "--" after which every word is a file name.
std::optional<int> AnswerWithoutWindow(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--") break;
    if (word == "--help" || word == "-h") {
      std::fputs(HelpText, stdout);
      return 0;
    }
    if (word == "--version") {
      std::printf("pavenzo %s\n", PAVENZO_VERSION);
      return 0;
    }
  }
  return std::nullopt;
}

struct StartFile {
  std::optional<QString> path;
  QString error;
};

// What is left once Qt has taken its own options: at most one value file.
StartFile FileToOpen(QStringList words) {
  StartFile start;
  bool namesOnly = false;
  for (const QString& word : words.mid(1)) {
    if (!namesOnly && word == QLatin1String("--")) {
      namesOnly = true;
    } else if (!namesOnly && word.startsWith(QLatin1Char('-')) && word != QLatin1String("-")) {
      start.error = QStringLiteral("unbekannte Option %1").arg(word);
    } else if (start.path) {
      start.error = QStringLiteral("nur eine Datei kann geladen werden");
    } else {
      start.path = word;
    }
    if (!start.error.isEmpty()) break;
  }
  return start;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = AnswerWithoutWindow(argc, argv)) return *status;

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pavenzo"));
  QApplication::setApplicationDisplayName(QStringLiteral("Pavenzo"));
  QApplication::setApplicationVersion(QStringLiteral(PAVENZO_VERSION));
  QApplication::setDesktopFileName(QLatin1String(DesktopId));
  // Drawn from the same SVG while building, so that the start draws none.
  QApplication::setWindowIcon(pavenzo::artwork::ProgramIcon());
  // The program speaks German, so do its dialogs and message boxes.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  const StartFile start = FileToOpen(QApplication::arguments());
  if (!start.error.isEmpty()) {
    std::fprintf(stderr, "pavenzo: %s (--help zeigt den Aufruf)\n", qUtf8Printable(start.error));
    return 1;
  }

  pavenzo::QtClipboard clipboard;
  pavenzo::QtBeeper beeper;
  pavenzo::QtErrorHandler errors;
  const auto automation = pavenzo::automation::MakeSystemAutomation();
  pavenzo::QtFileDialogs dialogs;
  pavenzo::LoadedPrinting printing(pavenzo::PrintingModulePaths());
  pavenzo::QtPrintDialogs printDialogs(printing);
  pavenzo::QtDenominationAsker denominationAsker;
  QSettings settings(QStringLiteral("Pavenzo"), QStringLiteral("Pavenzo"));

  pavenzo::TForm1 form1({clipboard, beeper, errors, *automation, dialogs});
  pavenzo::TForm2 form2(&form1);
  form1.SetHelpWindow(&form2);
  new pavenzo::ResultMenu(form1,
                          {printDialogs, denominationAsker, errors, clipboard, settings, printing});
  pavenzo::QuitAfterFirstFrameIfAsked(&form1);
  form1.show();
  // The dialog would hand over the full path; so the message names the file the same way.
  if (start.path) form1.LoadValuesFrom(QFileInfo(*start.path).absoluteFilePath().toStdString());
  return application.exec();
}
