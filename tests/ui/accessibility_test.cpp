// What a screen reader finds in both windows, asked the way it asks: through QAccessible.
#include "form_fixture.h"
#include "platform/cp1252.h"
#include "support/compare_case.h"

#include <QAccessible>
#include <QFile>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include <private/qguiapplication_p.h>

using namespace pavenzo;
using namespace pavenzo::testing;

namespace {

// Qt owns the interface it returns, so callers never delete it. Without one the process ends here,
// which spares the callers a null check.
QAccessibleInterface* Interface(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  if (!found) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
  return found;
}

QString Name(QObject* object) {
  return Interface(object)->text(QAccessible::Name);
}

// Goes through the picture that shows the button, since that is the object a screen reader meets.
// The tests look at the outcome right after this returns, so the command has to run within
// doAction. A failed QVERIFY leaves only this helper, not the test.
void Press(CommandButton& button) {
  QAccessibleActionInterface* actions = Interface(button.Face())->actionInterface();
  QVERIFY(actions);
  actions->doAction(QAccessibleActionInterface::pressAction());
}

// As the platform does it when a screen reader connects.
void ScreenReaderListening(bool listening) {
  // Uses Qt's private platform interface, which carries no promise of compatibility between Qt
  // versions.
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(listening);
}

// Every line of text the help picture draws, in the order of the picture's source.
QStringList HelpPictureLines() {
  QFile file(QStringLiteral(":/artwork/help.svg"));
  if (!file.open(QIODevice::ReadOnly)) qFatal("help picture missing");
  QStringList lines;
  QXmlStreamReader svg(&file);
  // readNextStartElement() also returns false at an end tag, so the second condition carries the
  // walk on past closed elements to the end of the document.
  while (svg.readNextStartElement() || !svg.atEnd()) {
    if (svg.isStartElement() && svg.name() == QLatin1String("text")) {
      // Text in nested elements is joined into the line; without the flag, a child element would
      // be an error. Runs of white space shrink to one space, to match the flattened description
      // later.
      lines << svg.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    } else {
      svg.readNext();
    }
  }
  return lines;
}

}  // namespace

// Qt Test calls init and cleanup around each test function and each row of its data, so every case
// starts with windows of its own and no input, clipboard content or row level carries over.
class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { f = std::make_unique<FormFixture>(); }
  void cleanup() { f.reset(); }

  void FieldsAreNamedByColumnAndRow();
  void ButtonsAreButtonsNamedByTheirHints_data();
  void ButtonsAreButtonsNamedByTheirHints();
  void PressActionRunsTheCommandAsAClickWould();
  void ButtonsTellWhetherTheirCommandApplies();
  void SumIsNamedAndHoldsTheTotal();
  void ResultListNamesItsColumnsWithoutShowingAHeader();
  void HelpPictureCarriesTheHelpText();
  void AScreenReaderListeningWhileTheWindowIsBuiltFindsTheSame();

 private:
  std::unique_ptr<FormFixture> f;
};

void AccessibilityTest::FieldsAreNamedByColumnAndRow() {
  // Rows count from 0 in the code and from 1 in the names, so row 9 is "Zeile 10". The cases are
  // the first row, one with two digits and the last of the 30.
  const std::vector<std::tuple<int, QString, QString>> rows = {
      {0, "Betrag Zeile 1", "Anzahl Zeile 1"},
      {9, "Betrag Zeile 10", "Anzahl Zeile 10"},
      {29, "Betrag Zeile 30", "Anzahl Zeile 30"}};
  for (const auto& [row, amount, count] : rows) {
    const QString input = QStringLiteral("row %1").arg(row);
    COMPARE_CASE(Name(f->amount(row)), amount, input);
    COMPARE_CASE(Name(f->count(row)), count, input);
    COMPARE_CASE(Interface(f->amount(row))->role(), QAccessible::EditableText, input);
  }
  f->Fill({{"12,50", "3"}});
  QCOMPARE(Interface(f->amount(0))->text(QAccessible::Value), QString("12,50"));
  QCOMPARE(Interface(f->count(0))->text(QAccessible::Value), QString("3"));
}

void AccessibilityTest::ButtonsAreButtonsNamedByTheirHints_data() {
  // The ids travel as int, as the column is declared, and the test turns them back into ButtonId.
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("name");
  QTest::newRow("lado") << int(ButtonId::lado) << "Werte laden (L)";
  QTest::newRow("spo") << int(ButtonId::spo) << "Werte speichern (S)";
  QTest::newRow("zwo") << int(ButtonId::zwo) << "Liste in Zwischenablage (Z)";
  QTest::newRow("dro") << int(ButtonId::dro) << "über WORD drucken (D)";
  QTest::newRow("recho") << int(ButtonId::recho) << "Rechnen (Enter)";
  QTest::newRow("wo") << int(ButtonId::wo) << "Werte von letztem \"Neu\" wiederherstellen (W)";
  QTest::newRow("neuo") << int(ButtonId::neuo) << "Neu (N)";
  QTest::newRow("fo") << int(ButtonId::fo) << "Hinweis (F1)";
  QTest::newRow("l") << int(ButtonId::l) << "Vermindern (Bild hoch)";
  QTest::newRow("r") << int(ButtonId::r) << "Erweitern (Bild runter)";
  QTest::newRow("mio") << int(ButtonId::mio) << "Minimieren (Leertaste)";
  QTest::newRow("zuo") << int(ButtonId::zuo) << "Beenden (ESC)";
}

void AccessibilityTest::ButtonsAreButtonsNamedByTheirHints() {
  QFETCH(int, button);
  QFETCH(QString, name);
  Picture* face = f->button(ButtonId(button)).Face();
  QAccessibleInterface* found = Interface(face);
  QCOMPARE(found->role(), QAccessible::Button);
  QCOMPARE(found->text(QAccessible::Name), name);
  // The hint is said once, not again as the description.
  QCOMPARE(found->text(QAccessible::Description), QString());
  QVERIFY(found->actionInterface());
  // Comparing the whole list also rules out any further action beside the press.
  QCOMPARE(found->actionInterface()->actionNames(),
           QStringList{QAccessibleActionInterface::pressAction()});
  // The interface gives its rectangle in screen coordinates, so the corner of the picture is
  // mapped to them first.
  QCOMPARE(found->rect(), QRect(face->mapToGlobal(QPoint(0, 0)), QSize(22, 22)));
  // The tool tip and the picture stay as they were.
  QCOMPARE(face->toolTip(), name);
  QCOMPARE(face->size(), QSize(22, 22));
}

void AccessibilityTest::PressActionRunsTheCommandAsAClickWould() {
  // Where the command does not apply, the press does nothing, as a click does nothing.
  Press(f->button(ButtonId::zwo));
  // The clipboard double holds either a report or a text, so both must be empty to show that
  // nothing was copied.
  QVERIFY(!f->clipboard.report && !f->clipboard.text);
  QVERIFY(!f->PressedShown(ButtonId::zwo));

  f->FillExample();
  Press(f->button(ButtonId::recho));
  // The example rows add up to this: 5027,50 + 3 x 2988,91 + 7 x 2103,75 + 21 x 1999,75 = 5027,50
  // + 8966,73 + 14726,25 + 41994,75 = 70715,23.
  QCOMPARE(f->form->Label2->text(), QString("70.715,23"));
  QVERIFY(!f->PressedShown(ButtonId::recho));
  Press(f->button(ButtonId::zwo));
  // The report is kept as CP1252 bytes, so it is converted before its umlaut is compared. With no
  // report, the empty text fails the check instead of reading an empty optional.
  QVERIFY(Cp1252ToUtf8(f->clipboard.report.value_or("")).starts_with("Stückelungsliste\r\n"));

  // The same button opens the help window and closes it again, hence two presses.
  Press(f->button(ButtonId::fo));
  QVERIFY(f->form2->isVisible());
  Press(f->button(ButtonId::fo));
  QVERIFY(!f->form2->isVisible());

  Press(f->button(ButtonId::r));
  QCOMPARE(f->sheet().RowLevel(), 1);
  Press(f->button(ButtonId::neuo));
  QVERIFY(!f->sheet().HasInput());
  QVERIFY(f->form->Backup().BackupValid());
  // Messages pile up in the double, so this one check covers all the presses above.
  QVERIFY(f->errors.messages.empty());

  // Comes last because it closes the window that the other presses need.
  Press(f->button(ButtonId::zuo));
  QVERIFY(!f->form->isVisible());
}

void AccessibilityTest::ButtonsTellWhetherTheirCommandApplies() {
  // Asks for the state afresh at each call, so the same check serves before and after the
  // commands.
  const auto unavailable = [this](ButtonId id) {
    return bool(Interface(f->button(id).Face())->state().disabled);
  };
  // With an empty sheet there is nothing to copy, print, restore or clear, and the rows are at
  // their lowest level.
  for (ButtonId id : {ButtonId::zwo, ButtonId::dro, ButtonId::wo, ButtonId::neuo, ButtonId::l}) {
    QVERIFY(unavailable(id));
  }
  for (ButtonId id : {ButtonId::lado, ButtonId::recho, ButtonId::fo, ButtonId::r, ButtonId::zuo}) {
    QVERIFY(!unavailable(id));
  }
  f->FillExample();
  Press(f->button(ButtonId::recho));
  for (ButtonId id : {ButtonId::zwo, ButtonId::dro, ButtonId::neuo}) QVERIFY(!unavailable(id));
  // Two steps reach the highest row level, where extending stops. They also take away the
  // calculated result, so the clipboard button, available a moment ago, is unavailable again.
  Press(f->button(ButtonId::r));
  Press(f->button(ButtonId::r));
  QVERIFY(unavailable(ButtonId::r));
  QVERIFY(unavailable(ButtonId::zwo));
}

void AccessibilityTest::SumIsNamedAndHoldsTheTotal() {
  QAccessibleInterface* sum = Interface(f->form->Label2);
  QCOMPARE(sum->role(), QAccessible::StaticText);
  QCOMPARE(sum->text(QAccessible::Name), QString("Summe"));
  // Before a calculation the value is empty while the name is already there. The name must not
  // change with the total, so it is compared again afterwards through the same interface.
  QCOMPARE(sum->text(QAccessible::Value), QString());
  f->FillExample();
  Press(f->button(ButtonId::recho));
  QCOMPARE(sum->text(QAccessible::Name), QString("Summe"));
  QCOMPARE(sum->text(QAccessible::Value), QString("70.715,23"));
  QCOMPARE(sum->text(QAccessible::Description), QString("70.715,23"));
}

void AccessibilityTest::ResultListNamesItsColumnsWithoutShowingAHeader() {
  // Gives exactly two lines: one for the 1000 and, as row 1, one coin of 50 cents, whose cells are
  // checked below.
  f->Fill({{"1000,50", "1"}});
  Press(f->button(ButtonId::recho));
  QTreeWidget* lv = f->form->lv;
  // The list lays out its lines when events run, and the screen reader asks after that.
  QCoreApplication::processEvents();
  QAccessibleInterface* list = Interface(lv);
  QCOMPARE(list->text(QAccessible::Name), QString("Scheine und Münzen"));
  QAccessibleTableInterface* table = list->tableInterface();
  QVERIFY(table);
  // The first of the four columns has no width on screen but still counts here, so the visible
  // ones have the indexes 1 to 3.
  QCOMPARE(table->columnCount(), 4);
  QCOMPARE(table->rowCount(), 2);
  // Each cell tells its column: "1x" under "Stück", "50" under "Wert", "CENT" under "Währung".
  const std::vector<std::tuple<int, QString, QString>> cells = {
      {1, "1x", "Stück"}, {2, "50", "Wert"}, {3, "CENT", "Währung"}};
  for (const auto& [column, text, header] : cells) {
    const QString input = QStringLiteral("column %1").arg(column);
    QAccessibleInterface* cell = table->cellAt(1, column);
    QVERIFY(cell);
    COMPARE_CASE(cell->text(QAccessible::Name), text, input);
    COMPARE_CASE(table->columnDescription(column), header, input);
    // The list's first children are its column headers, as a reader walks them.
    QAccessibleInterface* heading = list->child(column);
    QVERIFY(heading);
    COMPARE_CASE(heading->role(), QAccessible::ColumnHeader, input);
    COMPARE_CASE(heading->text(QAccessible::Name), header, input);
  }
  QVERIFY(lv->isHeaderHidden());
  QCOMPARE(lv->columnWidth(0), 0);
}

void AccessibilityTest::HelpPictureCarriesTheHelpText() {
  QAccessibleInterface* picture = Interface(f->form2->Image1);
  QCOMPARE(picture->role(), QAccessible::Graphic);
  QCOMPARE(picture->text(QAccessible::Name), QString("Hinweis"));
  const QString description = picture->text(QAccessible::Description);
  for (const char* sentence :
       {"Pavenzo ermittelt die Anzahl der Geldscheine und Münzen, die man benötigt, um Beträge "
        "auszuzahlen, ohne wechseln oder herausgeben zu müssen.",
        "je 2988,91 € an 3 Personen", "Dann wird auf die Schaltfläche „Rechnen (Enter)“ geklickt.",
        "Ist MS-Word installiert, kann die Liste damit auch sofort gedruckt werden."}) {
    // Both sides are made from UTF-8, as the sentences hold umlauts, the euro sign and German
    // quotation marks.
    QVERIFY2(description.contains(QString::fromUtf8(sentence)), sentence);
  }
  // Nothing the picture says is missing, however its lines are broken.
  const QString flowing = description.simplified();
  const QStringList lines = HelpPictureLines();
  // With an empty list the loop below would check nothing and pass, so a fair number of lines is
  // demanded first.
  QVERIFY(lines.size() > 20);
  for (const QString& line : lines) QVERIFY2(flowing.contains(line), qPrintable(line));
}

void AccessibilityTest::AScreenReaderListeningWhileTheWindowIsBuiltFindsTheSame() {
  // The windows from init were built with no reader listening. They go first, so that the new ones
  // are built entirely while accessibility is active.
  f.reset();
  ScreenReaderListening(true);
  QVERIFY(QAccessible::isActive());
  f = std::make_unique<FormFixture>();
  QCOMPARE(Interface(f->button(ButtonId::recho).Face())->role(), QAccessible::Button);
  QCOMPARE(Name(f->form->Label2), QString("Summe"));
  QCOMPARE(Interface(f->form2->Image1)->role(), QAccessible::Graphic);
  // Both windows are frames to the screen reader, named by their titles.
  for (QWidget* window : {static_cast<QWidget*>(f->form.get()), static_cast<QWidget*>(f->form2)}) {
    QCOMPARE(Interface(window)->role(), QAccessible::Window);
    QCOMPARE(Interface(window)->text(QAccessible::Name), window->windowTitle());
  }
  // The handler is a plain function pointer, so its lambda can capture nothing and needs a static
  // list. Static content outlasts a run, hence the clear().
  static std::vector<std::pair<QObject*, QAccessible::Event>> told;
  told.clear();
  QAccessible::installUpdateHandler(
      [](QAccessibleEvent* event) { told.emplace_back(event->object(), event->type()); });
  f->FillExample();
  Press(f->button(ButtonId::recho));
  // The handler and the listening state are global to the process, so both are reset before the
  // remaining checks, which return early on failure.
  QAccessible::installUpdateHandler(nullptr);
  ScreenReaderListening(false);
  QCOMPARE(Interface(f->form->Label2)->text(QAccessible::Value), QString("70.715,23"));
  // The clipboard button became available, and the reader heard of it.
  const std::pair<QObject*, QAccessible::Event> zwoChanged = {f->button(ButtonId::zwo).Face(),
                                                              QAccessible::StateChanged};
  // Other events may come before or after it, so the pair is searched for rather than expected at
  // a fixed place.
  QVERIFY(std::find(told.begin(), told.end(), zwoChanged) != told.end());
}

// Makes the application object and runs the slots. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
