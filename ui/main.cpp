#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/automation.h"
#include "platform/qt_beeper.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_error_handler.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/file_dialogs.h"
#include "ui/first_frame.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pavenzo"));
  QApplication::setApplicationDisplayName(QStringLiteral("Pavenzo"));
  // The program speaks German, so do its dialogs and message boxes.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  pavenzo::QtClipboard clipboard;
  pavenzo::QtBeeper beeper;
  pavenzo::QtErrorHandler errors;
  const auto automation = pavenzo::automation::MakeSystemAutomation();
  pavenzo::QtFileDialogs dialogs;

  pavenzo::TForm1 form1({clipboard, beeper, errors, *automation, dialogs});
  pavenzo::TForm2 form2(&form1);
  form1.SetHelpWindow(&form2);
  pavenzo::QuitAfterFirstFrameIfAsked(&form1);
  form1.show();
  return application.exec();
}
