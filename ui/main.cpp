/*
 * Answers help, version and refused arguments on the console; otherwise builds the window with
 * everything it uses and runs the event loop until the program quits. The services come first,
 * because the window, the dialogs and the result menu take them as arguments. The helpers made
 * with new follow, since they need the finished window. A file given at the start is loaded last,
 * through the same call as a dropped one.
 */
#include "platform/automation.h"
#include "platform/qt_beeper.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_error_handler.h"
#include "resources/artwork.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/file_drops.h"
#include "ui/printing/loaded_printing.h"
#include "ui/printing/print_dialogs.h"
#include "ui/result_menu.h"
#include "ui/sheet_denominations.h"
#include "ui/start_options.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/first_frame.h"
#include "ui/widgets/recent_files.h"
#include "ui/widgets/window_slot.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTranslator>
#include <QTreeWidget>

#include <cstdio>
#include <string_view>
#include <vector>

#ifndef PAVENZO_VERSION
// Without a version from the build, the version answer prints "pavenzo ?".
#define PAVENZO_VERSION "?"
#endif

namespace {

// The name of the desktop entry and of the icon, so that task bars and Wayland match the window
// to its menu entry.
constexpr auto DesktopId = "de.pavenzo.Pavenzo";

}  // namespace

int main(int argc, char* argv[]) {
  // The arguments are read before QApplication exists, so help, version and errors work without a
  // display.
  const pavenzo::StartOptions start =
      pavenzo::ReadStartOptions(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (start.answer) {
    case pavenzo::StartOptions::Answer::Help:
      std::fputs(pavenzo::StartHelpText, stdout);
      return 0;
    case pavenzo::StartOptions::Answer::Version:
      std::printf("pavenzo %s\n", PAVENZO_VERSION);
      return 0;
    case pavenzo::StartOptions::Answer::Refused:
      std::fprintf(stderr, "pavenzo: %s (--help zeigt den Aufruf)\n", start.error.c_str());
      return 1;
    case pavenzo::StartOptions::Answer::Window:
      break;
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pavenzo"));
  QApplication::setApplicationDisplayName(QStringLiteral("Pavenzo"));
  QApplication::setApplicationVersion(QStringLiteral(PAVENZO_VERSION));
  QApplication::setDesktopFileName(QLatin1String(DesktopId));
  // Drawn from the same SVG while building, so that the start draws none.
  QApplication::setWindowIcon(pavenzo::artwork::ProgramIcon());
  // The program speaks German, so do its dialogs and message boxes.
  QTranslator qtTexts;
  // If the translation is not found, Qt's own dialog texts stay English; the German texts written
  // in the program do not depend on it.
  if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  // Locals are destroyed in reverse order, so these services outlive form1, which is handed
  // references to them.
  pavenzo::QtClipboard clipboard;
  pavenzo::QtBeeper beeper;
  pavenzo::QtErrorHandler errors;
  const auto automation = pavenzo::automation::MakeSystemAutomation();
  QSettings settings(QStringLiteral("Pavenzo"), QStringLiteral("Pavenzo"));
  pavenzo::RecentFiles recentFiles(settings);
  pavenzo::QtFileDialogs dialogs(recentFiles);
  pavenzo::LoadedPrinting printing(pavenzo::PrintingModulePaths());
  pavenzo::QtPrintDialogs printDialogs(printing, recentFiles);
  pavenzo::QtDenominationAsker denominationAsker;
  pavenzo::QtRecordHeaderAsker recordHeaderAsker;

  pavenzo::TForm1 form1({clipboard, beeper, errors, *automation, dialogs});
  const pavenzo::WindowSlot slot(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  form1.Cascade(slot.Number());
  // Each window needs the other: form2 takes form1 when it is made, so form1 can be told of form2
  // only afterwards.
  pavenzo::TForm2 form2(&form1);
  form1.SetHelpWindow(&form2);
  auto* denominations = new pavenzo::SheetDenominations(form1, settings);
  auto* resultMenu = new pavenzo::ResultMenu(
      form1, *denominations,
      {printDialogs, denominationAsker, errors, clipboard, settings, printing, recordHeaderAsker});
  // FileDrops makes itself a child of form1, which deletes it, so nothing has to be freed here.
  new pavenzo::FileDrops(
      {&form1, form1.lv, [&form1](const std::string& path) { form1.LoadValuesFrom(path); },
       [resultMenu](const std::string& path) { resultMenu->PrintPersonsListFrom(path); }});
  // Called before show(), so that the first paint cannot be missed.
  pavenzo::QuitAfterFirstFrameIfAsked(&form1);
  form1.show();
  // The dialog would hand over the full path; so the message names the file the same way.
  if (start.file) {
    // A relative name is resolved against the working directory: liste.pvz given in /tmp becomes
    // /tmp/liste.pvz.
    form1.LoadValuesFrom(
        QFileInfo(QString::fromLocal8Bit(*start.file)).absoluteFilePath().toStdString());
  }
  return application.exec();
}
