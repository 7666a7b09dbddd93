#include "ui/accessibility.h"

#include "ui/widgets/picture.h"
#include "ui/widgets/redit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>

namespace pavenzo {

namespace {

// The help picture's words in reading order. The example table beside the text is written out
// after the paragraph that points to it, and the calculate button, which the picture shows as
// its sum sign, is named as the button is.
constexpr auto HelpText =
    "Pavenzo\n"
    "Pavenzo ermittelt die Anzahl der Geldscheine und Münzen, die man benötigt, um Beträge "
    "auszuzahlen, ohne wechseln oder herausgeben zu müssen.\n"
    "Beispiel: Auszuzahlen sind 5027,50 € an 1 Person, je 2988,91 € an 3 Personen, je 2103,75 € "
    "an 7 Personen und je 1999,75 € an 21 Personen. Welche Scheine und Münzen werden dafür "
    "gebraucht?\n"
    "Die Beträge werden wie in der Tabelle nebenan eingegeben: in jede Zeile der Betrag und "
    "daneben die Anzahl der Personen. Dann wird auf die Schaltfläche „Rechnen (Enter)“ "
    "geklickt.\n"
    "Die Tabelle mit den Spalten Euro und Anz.: 5027,50 und 1; 2988,91 und 3; 2103,75 und 7; "
    "1999,75 und 21.\n"
    "Pavenzo listet dann alle Scheine und Münzen auf.\n"
    "Danach kann die Liste in die Zwischenablage übernommen und in andere Programme eingefügt "
    "werden.\n"
    "Ist MS-Word installiert, kann die Liste damit auch sofort gedruckt werden.";

// What the result list's columns hold, named as the captions above them say it; the first
// column is never filled.
const QStringList ResultColumnNames = {QString(), QStringLiteral("Stück"), QStringLiteral("Wert"),
                                       QStringLiteral("Währung")};

// The controls that get an interface of our own carry their kind, so that the factory knows
// them however late a screen reader first asks.
constexpr auto KindProperty = "pavenzoAccessibleKind";
constexpr auto UnavailableProperty = "pavenzoUnavailable";
enum class Kind { None, PictureButton, Picture, Sum, Window };

Kind KindOf(const QObject* object) {
  return static_cast<Kind>(object->property(KindProperty).toInt());
}

class OwnInterface : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  // Only what was given: the tool tip is the name already where there is one.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }
};

// A left click, as the mouse gives it: the press shows the button down, the release runs the
// command with the pause that lets the user see the button come up.
void Click(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(centre);
  QPointer<QWidget> target = widget;
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  if (!target) return;
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

class PictureButtonInterface : public OwnInterface {
 public:
  explicit PictureButtonInterface(QWidget* widget) : OwnInterface(widget, QAccessible::Button) {}

  QAccessible::State state() const override {
    QAccessible::State state = OwnInterface::state();
    if (widget()->property(UnavailableProperty).toBool()) state.disabled = true;
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) Click(widget());
  }
};

// The sum's name stays while its text, the total, is its value.
class SumInterface : public OwnInterface {
 public:
  explicit SumInterface(QLabel* label) : OwnInterface(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QStringLiteral("Summe");
    if (t == QAccessible::Value || t == QAccessible::Description) {
      return static_cast<QLabel*>(widget())->text();
    }
    return OwnInterface::text(t);
  }
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  switch (KindOf(object)) {
    case Kind::PictureButton:
      return new PictureButtonInterface(widget);
    case Kind::Picture:
      return new OwnInterface(widget, QAccessible::Graphic);
    // A window without a frame of its own is still the program's window to a screen reader,
    // which would otherwise call it a filler.
    case Kind::Window:
      return new OwnInterface(widget, QAccessible::Window);
    case Kind::Sum:
      if (auto* label = qobject_cast<QLabel*>(widget)) return new SumInterface(label);
      return nullptr;
    case Kind::None:
      return nullptr;
  }
  return nullptr;
}

// Before anything that tells the screen reader of a change: the first question makes the
// interface, and it stays.
void Expose(QWidget* widget, Kind kind) {
  static const bool installed = (QAccessible::installFactory(MakeInterface), true);
  (void)installed;
  widget->setProperty(KindProperty, static_cast<int>(kind));
}

}  // namespace

void ShowAvailability(QWidget* button, bool available) {
  button->setProperty(UnavailableProperty, !available);
  // Before the button is exposed, telling would make the wrong interface.
  if (KindOf(button) != Kind::PictureButton) return;
  QAccessible::State changed;
  changed.disabled = true;
  QAccessibleStateChangeEvent event(button, changed);
  QAccessible::updateAccessibility(&event);
}

void NameForScreenReaders(TREdit& field) {
  const QString name =
      field.IsAmount() ? QStringLiteral("Betrag Zeile %1") : QStringLiteral("Anzahl Zeile %1");
  field.setAccessibleName(name.arg(field.Tag() + 1));
}

void NameForScreenReaders(const ScreenReaderControls& main) {
  Expose(&main.window, Kind::Window);
  for (const CommandInfo& command : CommandTable) {
    Picture* face = main.buttons[static_cast<std::size_t>(command.id)];
    Expose(face, Kind::PictureButton);
    face->setAccessibleName(QString::fromUtf8(command.hint));
  }
  // The list shows no header; the names are there for the screen reader only.
  main.list.setHeaderLabels(ResultColumnNames);
  main.list.setAccessibleName(QStringLiteral("Scheine und Münzen"));
  Expose(&main.sum, Kind::Sum);
}

void NameForScreenReaders(QWidget& help, Picture& picture) {
  Expose(&help, Kind::Window);
  Expose(&picture, Kind::Picture);
  picture.setAccessibleName(QStringLiteral("Hinweis"));
  picture.setAccessibleDescription(QString::fromUtf8(HelpText));
}

}  // namespace pavenzo
