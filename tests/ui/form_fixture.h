#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "platform/automation.h"
#include "platform/beeper.h"
#include "platform/clipboard.h"
#include "platform/error_handler.h"
#include "platform/platform_error.h"
#include "resources/artwork.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/form_services.h"
#include "ui/picture.h"
#include "ui/redit.h"

namespace pavenzo::test {

class FakeClipboard : public Clipboard {
 public:
  void SetReport(const std::string& cp1252) override {
    ThrowIfLocked();
    report = cp1252;
    text.reset();
  }
  void SetText(const std::string& utf8) override {
    ThrowIfLocked();
    text = utf8;
    report.clear();
  }
  std::optional<std::string> Text() const override {
    ThrowIfLocked();
    return text;
  }

  std::optional<std::string> text;
  std::string report;
  bool locked = false;

 private:
  void ThrowIfLocked() const {
    if (locked) throw PlatformError("Zwischenablage kann nicht geöffnet werden");
  }
};

class FakeBeeper : public Beeper {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

class FakeErrors : public ErrorHandler {
 public:
  void ShowError(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

// Like every machine without Word: no automation object can be created.
class NoAutomation : public automation::Automation {
 public:
  automation::ObjectPtr CreateObject(const std::string& className) override {
    ++created;
    throw automation::AutomationError("no " + className);
  }
  int created = 0;
};

// Answers the dialogs with fixed paths and counts how often they were asked.
class FakeDialogs : public FileDialogs {
 public:
  std::optional<std::string> AskSavePath(QWidget*) override {
    ++saveAsked;
    return savePath;
  }
  std::optional<std::string> AskOpenPath(QWidget*) override {
    ++openAsked;
    return openPath;
  }
  void Succeeded(const std::string& path) override { succeeded.push_back(path); }
  std::optional<std::string> savePath;
  std::optional<std::string> openPath;
  std::vector<std::string> succeeded;
  int saveAsked = 0;
  int openAsked = 0;
};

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
  FakeBeeper beeper;
  FakeErrors errors;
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

  void Fill(const std::vector<std::pair<std::string, std::string>>& rows) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      sheet().SetText(AmountField(i), rows[i].first);
      sheet().SetText(CountField(i), rows[i].second);
    }
  }
  // The example sheet of the help text.
  void FillExample() {
    Fill({{"5027,50", "1"}, {"2988,91", "3"}, {"2103,75", "7"}, {"1999,75", "21"}});
  }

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

}  // namespace pavenzo::test
