#pragma once

#include "resources/artwork.h"
#include "support/fake_dialogs.h"
#include "support/fake_services.h"
#include "support/sheet_rows.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/form_services.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/redit.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pavenzo::testing {

// The headless platform reports each mask, raise and grab it cannot do; those notes say
// nothing about the window, so they are kept out of the test output.
inline void QuietHeadlessNotes() {
  static QtMessageHandler testHandler = nullptr;
  static bool installed = false;
  if (installed) return;
  installed = true;
  testHandler = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support"))) return;
        testHandler(type, context, message);
      });
}

// A main window with doubles for every service, shown and active.
struct FormFixture {
  FakeClipboard clipboard;
  CountingBeeper beeper;
  RecordingErrors errors;
  NoAutomation automation;
  FakeDialogs dialogs;
  std::unique_ptr<TForm1> form;
  TForm2* form2 = nullptr;

  explicit FormFixture(automation::Automation* otherAutomation = nullptr) {
    QuietHeadlessNotes();
    form = std::make_unique<TForm1>(Form1Services{
        clipboard, beeper, errors, otherAutomation ? *otherAutomation : automation, dialogs});
    form2 = new TForm2(form.get());
    form->SetHelpWindow(form2);
    form->show();
    QApplication::setActiveWindow(form.get());
    (void)QTest::qWaitForWindowExposed(form.get());
  }

  PayoutSheet& sheet() { return form->Sheet(); }
  TREdit* amount(int row) { return form->AmountEdit[row]; }
  TREdit* count(int row) { return form->CountEdit[row]; }
  CommandButton& button(ButtonId id) { return form->Button(id); }

  void Fill(const Rows& rows) { FillRows(sheet(), rows); }
  // The example sheet of the help text.
  void FillExample() { Fill(ExampleRows()); }

  void Press(ButtonId id, Qt::MouseButton mouseButton = Qt::LeftButton) {
    QTest::mousePress(button(id).Face(), mouseButton, {}, QPoint(11, 11));
  }
  void Release(ButtonId id, Qt::MouseButton mouseButton = Qt::LeftButton) {
    QTest::mouseRelease(button(id).Face(), mouseButton, {}, QPoint(11, 11));
  }
  void Click(ButtonId id) {
    Press(id);
    Release(id);
  }
  bool PressedShown(ButtonId id) { return button(id).Pressed()->isVisible(); }
};

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace pavenzo::testing
