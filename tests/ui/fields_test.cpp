// Typing, moving between fields, the error mark and the context menus.
#include "form_fixture.h"
#include "support/compare_case.h"
#include "ui/field_menus.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace pavenzo;
using namespace pavenzo::testing;

// Checks the input fields of the form from the keyboard, the mouse and the context menus: which
// characters they take, how focus and caret move, and how bad values are marked. Every test, and
// every data row, gets its own FormFixture with an empty sheet of 10 rows. Input is sent to a
// TREdit or triggered as a menu action, and the outcome is read on both sides, in the widget and
// in the sheet behind it. Texts also go the other way, from the sheet into the widgets, and must
// not return as edits.
class FieldsTest : public QObject {
  Q_OBJECT
 private slots:
  // Builds a new window for each test function and for each row of a data-driven one.
  void init() { f = std::make_unique<FormFixture>(); }
  void cleanup() { f.reset(); }

  void TypingKeepsOnlyTheFieldsCharacters_data();
  void TypingKeepsOnlyTheFieldsCharacters();
  void ProgramTextsAreNotCutButTypingStops();
  void TextsFromTheSheetDoNotComeBackAsEdits();
  void ControlShortcutsDoNothingButShiftInsertPastesUpToTheLimit();
  void TabGoesThroughTheVisibleFieldsAndWraps();
  void LaterRowsAreMadeOnFirstUseAsTheFirstWere();
  void ArrowsWrapAtTheEdges_data();
  void ArrowsWrapAtTheEdges();
  void RightAndLeftJumpOnlyAtTheTextsEdge();
  void KeyboardEntrySelectsTheWholeText();
  void ClickIntoTheListPutsTheCaretAtTheEndOfTheFirstAmount();
  void EnterCalculatesTheExampleSheet();
  void InvalidAmountIsMarkedFocusedAndBeeps();
  void UnreadableCountIsMarkedInPlace();
  void MenusEnableByFieldAndClipboard_data();
  void MenusEnableByFieldAndClipboard();
  void MenuCommandsCopyPasteAndClear();
  void RightClickFocusesTheFieldAndOpensItsMenu();

 private:
  // Valid between init and cleanup only; the field pointers that the tests take from it die with
  // it.
  std::unique_ptr<FormFixture> f;
};

// "amount" chooses the kind of field: amounts take up to 12 characters from digits, comma and dot,
// counts up to 3 digits.
void FieldsTest::TypingKeepsOnlyTheFieldsCharacters_data() {
  QTest::addColumn<bool>("amount");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::newRow("amount takes digits, comma, dot") << true << "1.234,50"
                                                   << "1.234,50";
  // Refused characters are dropped one by one and typing goes on: of "a-1 2e+" only 1 and 2
  // remain.
  QTest::newRow("amount refuses letters, minus, blank") << true << "a-1 2e+"
                                                        << "12";
  QTest::newRow("amount stops at 12") << true << "12345678901234"
                                      << "123456789012";
  QTest::newRow("count takes digits only") << false << "1,a2.-"
                                           << "12";
  QTest::newRow("count stops at 3") << false << "12345"
                                    << "123";
}

void FieldsTest::TypingKeepsOnlyTheFieldsCharacters() {
  QFETCH(bool, amount);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  TREdit* edit = amount ? f->amount(3) : f->count(3);
  edit->setFocus();
  QTest::keyClicks(edit, typed);
  QCOMPARE(edit->text(), shown);
  // The sheet must hold the same text as the widget, so a refused character may not slip into
  // either.
  QCOMPARE(Q(f->sheet().Text(edit->Field())), shown);
  QTest::keyClick(edit, Qt::Key_Backspace);
  // Also shows that a field filled to its limit can still be shortened.
  QCOMPARE(edit->text(), shown.chopped(1));

  // Characters composed by dead keys or an input method count as typed ones.
  TREdit* composed = amount ? f->amount(4) : f->count(4);
  // A field in another row, so this part starts with an empty text again.
  composed->setFocus();
  // One event per character, as typing would send them. The added "é" is refused by both kinds of
  // field, so the expected text stays that of the key presses.
  for (QChar ch : typed + QStringLiteral("é")) {
    QInputMethodEvent input;
    input.setCommitString(ch);
    QApplication::sendEvent(composed, &input);
  }
  QCOMPARE(composed->text(), shown);
}

void FieldsTest::ProgramTextsAreNotCutButTypingStops() {
  // Six characters are twice what a count takes by typing; a text set by the program must be shown
  // in full all the same.
  f->sheet().SetText(CountField(0), "123456");
  QCOMPARE(f->count(0)->text(), QString("123456"));
  f->count(0)->setFocus();
  // Puts the caret at the end without selecting, so that the next key would add to the text and
  // not replace it.
  f->count(0)->end(false);
  QTest::keyClick(f->count(0), Qt::Key_7);
  QCOMPARE(f->count(0)->text(), QString("123456"));
  // Over a selection the typed character replaces it and fits again.
  f->count(0)->selectAll();
  QTest::keyClick(f->count(0), Qt::Key_7);
  QCOMPARE(f->count(0)->text(), QString("7"));
}

void FieldsTest::TextsFromTheSheetDoNotComeBackAsEdits() {
  // The spy counts change signals of the widget: none for a text that comes from the sheet, one
  // for a typed character. A signal in the first case would send the sheet's own text back to it
  // as an edit.
  QSignalSpy edits(f->amount(0), &QLineEdit::textChanged);
  f->sheet().SetText(AmountField(0), "12");
  QCOMPARE(f->amount(0)->text(), QString("12"));
  QCOMPARE(edits.count(), 0);
  f->amount(0)->setFocus();
  f->amount(0)->end(false);
  QTest::keyClick(f->amount(0), Qt::Key_3);
  QCOMPARE(edits.count(), 1);
  // The typed character did reach the sheet: "12" and then 3 give "123".
  QCOMPARE(Q(f->sheet().Amount(0)), QString("123"));
}

void FieldsTest::ControlShortcutsDoNothingButShiftInsertPastesUpToTheLimit() {
  TREdit* edit = f->amount(0);
  edit->setFocus();
  QTest::keyClicks(edit, "12");
  // Room is left for 10 characters after "12", so only "3456789012" comes in. The rest of the line
  // and the second line are cut off.
  f->clipboard.text = "34567890123456\r\nrest";
  // Had one of these worked, the text would differ from "12": pasted text added, typing undone, or
  // everything selected and cut.
  for (Qt::Key key : {Qt::Key_V, Qt::Key_Z, Qt::Key_A, Qt::Key_X}) {
    QTest::keyClick(edit, key, Qt::ControlModifier);
  }
  QCOMPARE(edit->text(), QString("12"));
  QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
  QCOMPARE(edit->text(), QString("123456789012"));
  // Unfiltered: letters come in as well.
  f->clipboard.text = "x";
  f->count(0)->setFocus();
  QTest::keyClick(f->count(0), Qt::Key_Insert, Qt::ShiftModifier);
  QCOMPARE(Q(f->sheet().Count(0)), QString("x"));
  // Ctrl+Insert copies the selection through the program's clipboard.
  edit->setFocus();
  // The first three characters are selected, so the clipboard must hold "123" and not the whole
  // field.
  edit->setSelection(0, 3);
  QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier);
  QCOMPARE(f->clipboard.text, std::optional<std::string>("123"));
}

void FieldsTest::TabGoesThroughTheVisibleFieldsAndWraps() {
  f->amount(0)->setFocus();
  // Tab goes along the row and then down: from the first amount to its count, to the second amount
  // and to its count.
  QWidget* expected[] = {f->count(0), f->amount(1), f->count(1)};
  for (QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  // The last visible field at 10 rows; Tab must go back to the first amount and not to a row that
  // is not shown.
  f->count(9)->setFocus();
  QTest::keyClick(f->count(9), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), f->amount(0));
}

// The start makes the ten rows it shows; the others come when they are first needed, and then
// they are fields like the first ones.
void FieldsTest::LaterRowsAreMadeOnFirstUseAsTheFirstWere() {
  // Two fields for each of the 10 rows.
  QCOMPARE(f->form->findChildren<TREdit*>().size(), 20);
  // Growing to 20 rows makes the missing ten, which brings 20 more fields.
  f->form->ExpandRows();
  QCOMPARE(f->form->findChildren<TREdit*>().size(), 40);
  TREdit* amount = f->amount(12);
  TREdit* count = f->count(12);
  QVERIFY(amount->isVisible() && count->isVisible());
  QCOMPARE(amount->geometry(), QRect(246, 300, 100, 17));
  QCOMPARE(count->geometry(), QRect(349, 300, 27, 17));
  // The same colour as an unmarked amount of the first rows.
  QCOMPARE(amount->palette().color(QPalette::Base), QColor(245, 255, 245));
  // Rows count from 0 in the code and from 1 for the user, so index 12 is called "Zeile 13".
  QCOMPARE(amount->accessibleName(), QString("Betrag Zeile 13"));
  QCOMPARE(count->accessibleName(), QString("Anzahl Zeile 13"));
  // Fields made later must also be in the right place of the tab order: the count of row 11 leads
  // to the amount of row 12.
  f->count(11)->setFocus();
  QTest::keyClick(f->count(11), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), amount);
  // The character filter works in a later field as well: the "a" is dropped.
  QTest::keyClicks(amount, "12a,5");
  QCOMPARE(Q(f->sheet().Amount(12)), QString("12,5"));
  // A hidden row that is asked for is made hidden, together with the rows before it.
  QVERIFY(!f->amount(25)->isVisibleTo(f->form.get()));
  // Asking for row 25 made rows 20 to 25, six rows of two fields: 40 + 12 = 52.
  QCOMPARE(f->form->findChildren<TREdit*>().size(), 52);
  f->form->ShrinkRows();
  QVERIFY(!amount->isVisibleTo(f->form.get()));
}

void FieldsTest::ArrowsWrapAtTheEdges_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<bool>("amount");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("to");
  // Both columns get the same six cases. Level 0 has 10 rows and level 1 has 20, so the wrap
  // happens at row 9 or at row 19.
  for (bool amount : {true, false}) {
    const char* column = amount ? "amount" : "count";
    QTest::addRow("%s 10 rows: up from 0", column) << 0 << amount << 0 << int(Qt::Key_Up) << 9;
    QTest::addRow("%s 10 rows: down from 9", column) << 0 << amount << 9 << int(Qt::Key_Down) << 0;
    QTest::addRow("%s 20 rows: up from 0", column) << 1 << amount << 0 << int(Qt::Key_Up) << 19;
    QTest::addRow("%s 20 rows: down from 19", column)
        << 1 << amount << 19 << int(Qt::Key_Down) << 0;
    // At 20 rows, row 9 is no longer the last one: Down must go on to row 10 and not wrap to 0.
    QTest::addRow("%s 20 rows: down from 9", column) << 1 << amount << 9 << int(Qt::Key_Down) << 10;
    QTest::addRow("%s 20 rows: up from 5", column) << 1 << amount << 5 << int(Qt::Key_Up) << 4;
  }
}

void FieldsTest::ArrowsWrapAtTheEdges() {
  QFETCH(int, level);
  QFETCH(bool, amount);
  QFETCH(int, from);
  QFETCH(int, key);
  QFETCH(int, to);
  // The level is set before the start and target fields are fetched, so both lie in visible rows
  // and can take the focus.
  f->sheet().SetRowLevel(level);
  // The target needs a text: in an empty field the caret is at 0 and nothing is selected anyway,
  // and the last two checks would prove nothing.
  f->sheet().SetText(amount ? AmountField(to) : CountField(to), "12");
  TREdit* start = amount ? f->amount(from) : f->count(from);
  TREdit* target = amount ? f->amount(to) : f->count(to);
  start->setFocus();
  QTest::keyClick(start, Qt::Key(key));
  QCOMPARE(QApplication::focusWidget(), target);
  QVERIFY(!target->hasSelectedText());
  QCOMPARE(target->cursorPosition(), 0);
}

void FieldsTest::RightAndLeftJumpOnlyAtTheTextsEdge() {
  f->Fill({{"123", "45"}});
  TREdit* amount = f->amount(0);
  TREdit* count = f->count(0);
  amount->setFocus();
  // Inside the text the key only moves the caret, here from 1 to 2; the focus stays.
  amount->setCursorPosition(1);
  QTest::keyClick(amount, Qt::Key_Right);
  QCOMPARE(QApplication::focusWidget(), amount);
  QCOMPARE(amount->cursorPosition(), 2);
  // At the end of "123" the same key changes to the count and puts the caret before its first
  // digit.
  amount->setCursorPosition(3);
  QTest::keyClick(amount, Qt::Key_Right);
  QCOMPARE(QApplication::focusWidget(), count);
  QCOMPARE(count->cursorPosition(), 0);
  QVERIFY(!count->hasSelectedText());
  // The first Left goes from 1 to 0 within the count; only the second, at the very start, jumps
  // back to the end of the amount.
  count->setCursorPosition(1);
  QTest::keyClick(count, Qt::Key_Left);
  QCOMPARE(QApplication::focusWidget(), count);
  QTest::keyClick(count, Qt::Key_Left);
  QCOMPARE(QApplication::focusWidget(), amount);
  QCOMPARE(amount->cursorPosition(), 3);
  QVERIFY(!amount->hasSelectedText());
}

void FieldsTest::KeyboardEntrySelectsTheWholeText() {
  f->Fill({{"123", "45"}});
  f->amount(0)->setFocus();
  QTest::keyClick(f->amount(0), Qt::Key_Tab);
  QCOMPARE(f->count(0)->selectedText(), QString("45"));
  // A mouse click places the caret and must not select the text as Tab does.
  QTest::mouseClick(f->amount(0), Qt::LeftButton, {}, QPoint(50, 8));
  QCOMPARE(QApplication::focusWidget(), f->amount(0));
  QVERIFY(!f->amount(0)->hasSelectedText());
}

void FieldsTest::ClickIntoTheListPutsTheCaretAtTheEndOfTheFirstAmount() {
  f->Fill({{"1.234,50", "1"}});
  // The focus starts in another field, so the check below can only pass if the click moved it.
  f->count(5)->setFocus();
  // The click goes to the viewport, since that is the child widget which gets the mouse events of
  // an item view.
  QTest::mouseClick(f->form->lv->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
  QCOMPARE(QApplication::focusWidget(), f->amount(0));
  // "1.234,50" has 8 characters, so position 8 is behind the last one.
  QCOMPARE(f->amount(0)->cursorPosition(), 8);
  QVERIFY(!f->amount(0)->hasSelectedText());
}

void FieldsTest::EnterCalculatesTheExampleSheet() {
  f->FillExample();
  f->count(2)->setFocus();
  QTest::keyClick(f->count(2), Qt::Key_Return);
  QTreeWidget* lv = f->form->lv;
  // Largest value first; values that are not needed, such as 10 CENT, get no line. The lines add
  // up to the total below: the euro lines make 70.707,00 with the 50 CENT pieces, and 6,80 + 1,40
  // + 0,03 bring it to 70.715,23.
  const QStringList expected = {"116x 500 EURO", "48x 200 EURO", "7x 100 EURO", "24x 50 EURO",
                                "46x 20 EURO",   "3x 10 EURO",   "25x 5 EURO",  "53x 2 EURO",
                                "10x 1 EURO",    "32x 50 CENT",  "34x 20 CENT", "28x 5 CENT",
                                "3x 1 CENT"};
  QCOMPARE(lv->topLevelItemCount(), expected.size());
  for (int i = 0; i < expected.size(); ++i) {
    const QTreeWidgetItem* item = lv->topLevelItem(i);
    const QString input = QStringLiteral("line %1").arg(i);
    // The first column carries no text; count, value and unit stand in columns 1 to 3.
    COMPARE_CASE(item->text(0), QString(), input);
    COMPARE_CASE(item->text(1) + " " + item->text(2) + " " + item->text(3), expected[i], input);
  }
  QCOMPARE(f->form->Label2->text(), QString("70.715,23"));
  // Calculating also rewrites the amounts with thousands dot and two decimals.
  QCOMPARE(f->amount(0)->text(), QString("5.027,50"));
  QCOMPARE(f->amount(3)->text(), QString("1.999,75"));
  QVERIFY(f->button(ButtonId::zwo).LooksEnabled());
  QVERIFY(f->button(ButtonId::dro).LooksEnabled());
  // Any change clears the result and the looks.
  f->amount(0)->setFocus();
  // One typed digit is enough to empty the list and the total, since they no longer belong to the
  // input.
  QTest::keyClick(f->amount(0), Qt::Key_1);
  QCOMPARE(lv->topLevelItemCount(), 0);
  QCOMPARE(f->form->Label2->text(), QString());
  QVERIFY(!f->button(ButtonId::zwo).LooksEnabled());
}

void FieldsTest::InvalidAmountIsMarkedFocusedAndBeeps() {
  // Only the second row is wrong, with three decimals, and it stands between two valid rows. The
  // mark has to land on it alone.
  f->Fill({{"5", "1"}, {"0,125", ""}, {"7", "1"}});
  // Starts in the first row, so the focus must visibly move to the faulty one.
  f->amount(0)->setFocus();
  QTest::keyClick(f->amount(0), Qt::Key_Enter);
  QCOMPARE(f->beeper.beeps, 1);
  QCOMPARE(QApplication::focusWidget(), f->amount(1));
  // Behind the last character of "0,125", ready for correcting it from the end.
  QCOMPARE(f->amount(1)->cursorPosition(), 5);
  QVERIFY(!f->amount(1)->hasSelectedText());
  QCOMPARE(f->amount(1)->Background(), QColor(255, 229, 229));
  QCOMPARE(f->amount(0)->Background(), QColor(245, 255, 245));
  // The empty count was filled with 1 although the amount of the same row cannot be read.
  QCOMPARE(f->count(1)->text(), QString("1"));
  QCOMPARE(f->form->Label2->text(), QString());
  // Any edit of the marked field takes the mark away, even before the next calculation.
  QTest::keyClick(f->amount(1), Qt::Key_Backspace);
  QCOMPARE(f->amount(1)->Background(), QColor(245, 255, 245));
}

// A count that cannot be read (from a file or Shift+Insert) is marked like an amount.
void FieldsTest::UnreadableCountIsMarkedInPlace() {
  f->Fill({{"5", "1,5"}});
  f->form->Calculate();
  QCOMPARE(f->count(0)->Background(), QColor(255, 229, 229));
  QCOMPARE(QApplication::focusWidget(), f->count(0));
  QCOMPARE(f->beeper.beeps, 1);
  // A bad value is shown by mark, focus and beep; it does not go the way of an error message.
  QVERIFY(f->errors.messages.empty());
}

void FieldsTest::MenusEnableByFieldAndClipboard_data() {
  QTest::addColumn<bool>("amount");
  QTest::addColumn<QString>("fieldText");
  QTest::addColumn<QVariant>("clipboard");
  QTest::addColumn<bool>("copy");
  QTest::addColumn<bool>("paste");
  // An invalid QVariant stands for a clipboard without text, which is different from an empty
  // text.
  const QVariant none;
  QTest::newRow("amount empty, three decimals")
      << true << "" << QVariant("12,345") << false << false;
  QTest::newRow("amount filled, valid amount") << true << "5" << QVariant("1234,5") << true << true;
  QTest::newRow("amount, no clipboard text") << true << "5" << none << true << false;
  QTest::newRow("amount, negative") << true << "" << QVariant("-5") << false << false;
  QTest::newRow("amount, zero") << true << "" << QVariant("0") << false << true;
  // Together with the next row this pins the upper limit of a pasted count: 999 is taken, 1000 is
  // not.
  QTest::newRow("count, 999") << false << "" << QVariant("999") << false << true;
  QTest::newRow("count, 1000") << false << "3" << QVariant("1000") << true << false;
  QTest::newRow("count, -5") << false << "" << QVariant("-5") << false << false;
  QTest::newRow("count, not an integer") << false << "" << QVariant("1,5") << false << false;
  QTest::newRow("count, no text") << false << "" << none << false << false;
}

void FieldsTest::MenusEnableByFieldAndClipboard() {
  QFETCH(bool, amount);
  QFETCH(QString, fieldText);
  QFETCH(QVariant, clipboard);
  QFETCH(bool, copy);
  QFETCH(bool, paste);
  TREdit* edit = amount ? f->amount(2) : f->count(2);
  f->sheet().SetText(edit->Field(), fieldText.toStdString());
  if (clipboard.isValid()) f->clipboard.text = clipboard.toString().toStdString();
  edit->setFocus();
  QMenu* menu = amount ? f->form->Menus().pop : f->form->Menus().pop2;
  // The commands are enabled when the menu is about to show. Sending that signal by hand runs the
  // update without opening a menu that would then have to be closed.
  emit menu->aboutToShow();
  QCOMPARE((amount ? f->form->Menus().kop : f->form->Menus().kop2)->isEnabled(), copy);
  QCOMPARE((amount ? f->form->Menus().einf : f->form->Menus().einf2)->isEnabled(), paste);
  // Clearing is offered in every case, even for an empty field.
  QVERIFY((amount ? f->form->Menus().lschen1 : f->form->Menus().Lschen2)->isEnabled());
}

void FieldsTest::MenuCommandsCopyPasteAndClear() {
  TForm1& w = *f->form;
  f->amount(0)->setFocus();
  f->clipboard.text = "1234,5";
  // Pasting an amount also formats it: "1234,5" arrives as "1.234,50", and copying gives that form
  // back.
  w.Menus().einf->trigger();
  QCOMPARE(f->amount(0)->text(), QString("1.234,50"));
  w.Menus().kop->trigger();
  QCOMPARE(f->clipboard.text, std::optional<std::string>("1.234,50"));
  w.Menus().lschen1->trigger();
  QCOMPARE(Q(f->sheet().Amount(0)), QString());
  // With its only text cleared, the sheet counts as empty again.
  QVERIFY(!f->sheet().HasInput());

  f->count(0)->setFocus();
  f->clipboard.text = "999";
  w.Menus().einf2->trigger();
  QCOMPARE(f->count(0)->text(), QString("999"));
  // The menu is not opened between these steps, so the command itself has to refuse a text that is
  // no count and keep the 999.
  f->clipboard.text = "abc";
  w.Menus().einf2->trigger();
  QCOMPARE(f->count(0)->text(), QString("999"));
  w.Menus().Lschen2->trigger();
  QCOMPARE(f->count(0)->text(), QString());

  // A clipboard that cannot be opened is reported and the field stays.
  f->clipboard.busy = true;
  f->amount(0)->setFocus();
  w.Menus().einf->trigger();
  QCOMPARE(f->errors.messages.size(), std::size_t{1});
  // While the clipboard stays locked, the next opening of the menu must offer no paste.
  emit w.Menus().pop->aboutToShow();
  QVERIFY(!w.Menus().einf->isEnabled());
}

void FieldsTest::RightClickFocusesTheFieldAndOpensItsMenu() {
  f->Fill({{"77", "2"}});
  QTest::mouseClick(f->count(0), Qt::RightButton, {}, QPoint(5, 5));
  // The form's own focus widget is asked, because the opened menu may hold the application's focus
  // by now.
  QCOMPARE(f->form->focusWidget(), f->count(0));
  // Waits for the menu, which need not be open yet when the click returns.
  QTRY_VERIFY(f->form->Menus().pop2->isVisible());
  QVERIFY(f->form->Menus().kop2->isEnabled());
  // An open popup takes the mouse events, so it must be closed before the other field is clicked.
  f->form->Menus().pop2->close();
  QTest::mouseClick(f->amount(0), Qt::RightButton, {}, QPoint(5, 5));
  QTRY_VERIFY(f->form->Menus().pop->isVisible());
  // Unlike a left click, a right click selects the whole text, so the menu's copy has something to
  // act on at once.
  QCOMPARE(f->amount(0)->selectedText(), QString("77"));
  f->form->Menus().pop->close();
}

QTEST_MAIN(FieldsTest)
#include "fields_test.moc"
