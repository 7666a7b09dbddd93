// The main window's places, sizes, colours, heights and outline.
#include "form_fixture.h"
#include "support/compare_case.h"
#include "ui/widgets/window_slot.h"
#include "ui/widgets/work_area.h"

#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace pavenzo;
using namespace pavenzo::testing;

// Pins the main window to exact pixels and colours, so a moved control or changed shade fails
// here. Each test but the one for CenteredStart builds its own FormFixture and so starts from a
// fresh window at row level 0. Changes go through the sheet with SetRowLevel, and geometry, region
// or a grabbed picture is then compared. A slot ending in _data is no test: Qt Test runs it first
// to supply the rows that the slot of the same name fetches. The expected positions on the screen
// assume a work area of 800 by 800 pixels.
class LayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void ControlsStandWhereTheWindowPutsThem();
  void ButtonsFillTheStripFromTheRight();
  void HeightFollowsTheRowLevel_data();
  void HeightFollowsTheRowLevel();
  void AShortScreenKeepsTheTopInside_data();
  void AShortScreenKeepsTheTopInside();
  void FurtherWindowsCascade();
  void OutlineIsARoundedRectangleOfTheWindowSize();
  void FramesAndOutlineArePainted();
  void OutlineMeetsTheRegionEverywhere();
  void TextStaysDarkUnderADarkTheme();
  void WindowIsBorderlessAndTitled();
  void ControlsCarryTheProgramCursors();
  void CaretIsTwoPixelsWideAndAsHighAsTheField();
  void LogoDragMovesTheWindow();
};

void LayoutTest::ControlsStandWhereTheWindowPutsThem() {
  FormFixture f;
  TForm1& w = *f.form;
  QCOMPARE(w.width(), 396);
  QCOMPARE(w.lv->geometry(), QRect(20, 60, 223, 257));
  // The first two rows show the step of 20 pixels, row 9 is the last one visible at the start, and
  // row 29 is the last of all. Hidden rows have their place already: row 29 stands at 60 + 20 * 29
  // = 640.
  for (int row : {0, 1, 9, 29}) {
    const QString input = QStringLiteral("row %1").arg(row);
    COMPARE_CASE(f.amount(row)->geometry(), QRect(246, 60 + 20 * row, 100, 17), input);
    COMPARE_CASE(f.count(row)->geometry(), QRect(349, 60 + 20 * row, 27, 17), input);
    // isVisibleTo asks whether the field would show if the window did, so the answer depends on
    // the field's own hiding and not on the window's state.
    COMPARE_CASE(f.amount(row)->isVisibleTo(&w), row < 10, input);
  }
  // The headers share the left edges and widths of the fields below them: "Euro" has 246 and 100
  // like the amounts, "Anz." 349 and 27 like the counts. "Summe:" stands at 320, just below the
  // list, which ends at 60 + 257 = 317.
  const std::vector<std::pair<QString, QRect>> labels = {
      {"Stück", QRect(20, 40, 119, 17)},  {"Wert", QRect(142, 40, 47, 17)},
      {"Whrng.", QRect(192, 40, 51, 17)}, {"Euro", QRect(246, 40, 100, 17)},
      {"Anz.", QRect(349, 40, 27, 17)},   {"Summe:", QRect(20, 320, 45, 17)}};
  for (int i = 0; i < 6; ++i) {
    const QString input = QStringLiteral("header %1").arg(i);
    COMPARE_CASE(w.HeaderLabel[i]->text(), labels[i].first, input);
    COMPARE_CASE(w.HeaderLabel[i]->geometry(), labels[i].second, input);
    COMPARE_CASE(w.HeaderLabel[i]->palette().color(QPalette::Window), QColor(192, 192, 192), input);
  }
  QCOMPARE(w.Label2->geometry(), QRect(68, 320, 175, 17));
  QCOMPARE(w.Label2->palette().color(QPalette::Window), QColor(252, 249, 186));
  QCOMPARE(w.Label3->pos(), QPoint(45, 349));
  QCOMPARE(w.Label3->text(), QString("Velmar-Software            Version 3.3b"));
  QCOMPARE(w.Image1->geometry(), QRect(8, 6, 90, 29));
  QCOMPARE(w.palette().color(QPalette::Window), QColor(232, 227, 206));
  QCOMPARE(w.lv->palette().color(QPalette::Base), QColor(233, 236, 248));
  QCOMPARE(f.amount(0)->Background(), QColor(245, 255, 245));
  QVERIFY(f.amount(0)->alignment() & Qt::AlignRight);
  // Column 0 takes no room; the texts begin in column 1. The three others need 120 + 50 + 50 = 220
  // of the list's 223 pixels.
  QCOMPARE(w.lv->columnWidth(0), 0);
  QCOMPARE(w.lv->columnWidth(1), 120);
  QCOMPARE(w.lv->columnWidth(2), 50);
  QCOMPARE(w.lv->columnWidth(3), 50);
  // Horizontally centred in the work area.
  const QRect area = w.screen()->availableGeometry();
  // On a work area 800 pixels wide starting at 0 this is (800 - 396) / 2 = 202. Adding area.left()
  // keeps it right on a screen that starts elsewhere.
  QCOMPARE(w.x(), (area.width() - 396) / 2 + area.left());
}

void LayoutTest::ButtonsFillTheStripFromTheRight() {
  FormFixture f;
  const QStringList hints = {"Werte laden (L)",
                             "Werte speichern (S)",
                             "Liste in Zwischenablage (Z)",
                             "über WORD drucken (D)",
                             "Rechnen (Enter)",
                             "Werte von letztem \"Neu\" wiederherstellen (W)",
                             "Neu (N)",
                             "Hinweis (F1)",
                             "Vermindern (Bild hoch)",
                             "Erweitern (Bild runter)",
                             "Minimieren (Leertaste)",
                             "Beenden (ESC)"};
  // A failed QCOMPARE leaves the test, so the loop below cannot read past the end of hints. The
  // order of hints is that of the ButtonId values.
  QCOMPARE(hints.size(), ButtonCount);
  for (int i = 0; i < ButtonCount; ++i) {
    const CommandButton& b = f.button(static_cast<ButtonId>(i));
    const QString input = QStringLiteral("button %1").arg(b.Name());
    // Buttons touch without a gap: the first starts at 112, the twelfth at 112 + 22 * 11 = 354,
    // and it ends at 376, flush with the count fields (349 + 27).
    COMPARE_CASE(b.Face()->geometry(), QRect(112 + 22 * i, 8, 22, 22), input);
    // Both pictures of a button must cover the same square, or it would jump when one replaces the
    // other.
    COMPARE_CASE(b.Pressed()->geometry(), b.Face()->geometry(), input);
    COMPARE_CASE(b.Pressed()->isVisible(), false, input);
    COMPARE_CASE(b.Face()->toolTip(), hints[i], input);
  }
}

void LayoutTest::HeightFollowsTheRowLevel_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("top");
  // Centred on the headless platform's 800 pixels.
  QTest::newRow("10 rows") << 0 << 410 << 195;
  // (800 - 485) / 2 is 157.5 and the half pixel is dropped; 30 rows likewise give 57 instead of
  // 57.5.
  QTest::newRow("20 rows") << 1 << 485 << 157;
  QTest::newRow("30 rows") << 2 << 685 << 57;
}

void LayoutTest::HeightFollowsTheRowLevel() {
  QFETCH(int, level);
  QFETCH(int, height);
  QFETCH(int, top);
  FormFixture f;
  // The tops in the table hold for this work area alone. Checked first, another screen shows up as
  // the cause instead of as a wrong position.
  QCOMPARE(f.form->screen()->availableGeometry(), QRect(0, 0, 800, 800));
  f.sheet().SetRowLevel(level);
  QCOMPARE(f.form->height(), height);
  QCOMPARE(f.form->y(), top);
  for (int row = 0; row < PayoutSheet::RowCount; ++row) {
    // Level 0 shows rows 0 to 9, level 1 rows 0 to 19, level 2 all 30.
    COMPARE_CASE(f.count(row)->isVisibleTo(f.form.get()), row < (level + 1) * 10,
                 QStringLiteral("row %1").arg(row));
  }
  // The region has to be rebuilt with each height; one left from 410 pixels would cut off the
  // added rows.
  QCOMPARE(f.form->WindowRegion().boundingRect(), QRect(0, 0, 396, height));
}

// Each running window holds the lowest free place; one that ends frees it. The third place
// starts two steps of 28 pixels right of and below the centre, and stays so when the rows change.
void LayoutTest::FurtherWindowsCascade() {
  QTemporaryDir locks;
  // Held by pointer so that it can end before the second one does. The folder is declared earlier
  // and therefore outlives every slot in it.
  auto first = std::make_unique<WindowSlot>(locks.path());
  const WindowSlot second(locks.path());
  QCOMPARE(first->Number(), 0);
  QCOMPARE(second.Number(), 1);
  first.reset();
  // Number 1 is still taken here, so getting 0 shows that the gap is filled and not the next
  // higher number given out.
  QCOMPARE(WindowSlot(locks.path()).Number(), 0);

  FormFixture f;
  QCOMPARE(f.form->pos(), QPoint(202, 195));
  f.form->Cascade(2);
  QCOMPARE(f.form->pos(), QPoint(202 + 56, 195 + 56));
  // Growing to 685 pixels moves the centred top from 195 to 57, and the 56 pixels of the cascade
  // are added to the new top.
  f.sheet().SetRowLevel(2);
  QCOMPARE(f.form->pos(), QPoint(202 + 56, 57 + 56));
}

void LayoutTest::AShortScreenKeepsTheTopInside_data() {
  QTest::addColumn<int>("areaTop");
  QTest::addColumn<int>("areaHeight");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("top");
  QTest::newRow("fits: centred") << 0 << 768 << 685 << 41;
  QTest::newRow("fits below a panel") << 24 << 744 << 485 << 153;
  // No space is left over, the border between centring and the fixed top: 30 + (685 - 685) / 2 =
  // 30.
  QTest::newRow("exactly as high") << 30 << 685 << 685 << 30;
  QTest::newRow("shorter: at the top") << 0 << 600 << 685 << 0;
  QTest::newRow("shorter, below a panel") << 24 << 576 << 685 << 24;
  // Plain centring would give -100 + (300 - 685) / 2 = -292, above the area. The negative start
  // also shows that the limit is the area's own top and not 0.
  QTest::newRow("shorter, odd") << -100 << 300 << 685 << -100;
}

void LayoutTest::AShortScreenKeepsTheTopInside() {
  QFETCH(int, areaTop);
  QFETCH(int, areaHeight);
  QFETCH(int, height);
  QFETCH(int, top);
  QCOMPARE(CenteredStart(areaTop, areaHeight, height), top);
}

void LayoutTest::OutlineIsARoundedRectangleOfTheWindowSize() {
  FormFixture f;
  const QRegion& region = f.form->WindowRegion();
  QCOMPARE(f.form->mask(), region);
  QCOMPARE(region.boundingRect(), QRect(0, 0, 396, 410));
  // The points (1, 1) and (394, 408) lie one step further in diagonally, so a region that lacks
  // only its four corner pixels fails.
  for (QPoint corner : {QPoint(0, 0), QPoint(395, 0), QPoint(0, 409), QPoint(395, 409),
                        QPoint(1, 1), QPoint(394, 408)}) {
    QVERIFY2(!region.contains(corner),
             qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
  }
  // Ten pixels from a corner the edge is straight again, and the middle belongs to the window.
  for (QPoint inside : {QPoint(10, 0), QPoint(0, 10), QPoint(385, 409), QPoint(198, 205)}) {
    QVERIFY(region.contains(inside));
  }
  f.sheet().SetRowLevel(1);
  // Row 480 lies below the old bottom of 409, so this holds only if the region grew with the
  // window. The point after it is the new bottom right corner, cut off like the old one.
  QVERIFY(f.form->WindowRegion().contains(QPoint(198, 480)));
  QVERIFY(!f.form->WindowRegion().contains(QPoint(395, 484)));
}

void LayoutTest::FramesAndOutlineArePainted() {
  FormFixture f;
  // Each frame is one pixel outside its control: amount field 0 starts at x 246, so its frame is
  // at 245 and, past its 100 pixels, at 346. Row 9 covers y 240 to 256, which puts its lower frame
  // at 257.
  const QImage picture = f.form->grab().toImage();
  const QColor frame(117, 117, 117);
  QCOMPARE(picture.pixelColor(245, 70), frame);   // left of amount field 0
  QCOMPARE(picture.pixelColor(346, 70), frame);   // right of it
  QCOMPARE(picture.pixelColor(300, 59), frame);   // above it
  QCOMPARE(picture.pixelColor(19, 100), frame);   // left of the list
  QCOMPARE(picture.pixelColor(300, 257), frame);  // below amount field 9
  QCOMPARE(picture.pixelColor(200, 1), frame);    // the outline along the top
  QCOMPARE(picture.pixelColor(1, 200), frame);
  // Row 10 would start at y 260 and have its upper frame at 259; the window's own colour there
  // shows that no frame is drawn for it.
  QCOMPARE(picture.pixelColor(300, 259), QColor(232, 227, 206));  // none for the hidden row 10
}

void LayoutTest::TextStaysDarkUnderADarkTheme() {
  const QPalette theme = QApplication::palette();
  QPalette dark = theme;
  for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    dark.setColor(role, QColor(230, 230, 230));
  }
  for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
    dark.setColor(role, QColor(40, 40, 40));
  }
  // Set before the fixture exists, so that the controls are created under the dark theme. The
  // inner block ends the fixture before the old palette returns.
  QApplication::setPalette(dark);
  {
    FormFixture f;
    f.Fill({{"8888", "88"}});
    const QColor black(0, 0, 0);
    QCOMPARE(f.amount(0)->palette().color(QPalette::Text), black);
    QCOMPARE(f.count(29)->palette().color(QPalette::Text), black);
    QCOMPARE(f.form->HeaderLabel[3]->palette().color(QPalette::WindowText), black);
    QCOMPARE(f.form->Label2->palette().color(QPalette::WindowText), black);
    QCOMPARE(f.form->lv->palette().color(QPalette::Text), black);
    QCOMPARE(f.form2->Label1->palette().color(QPalette::WindowText), black);
    // Drawn, the digits are the darkest pixels of the field.
    const QImage field = f.amount(0)->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < field.height(); ++y) {
      for (int x = 0; x < field.width(); ++x) darkest = std::min(darkest, qGray(field.pixel(x, y)));
    }
    // Smoothed digits need not reach pure black, so a grey below 60 is enough; text in the theme's
    // own 230 would be far above it.
    QVERIFY2(darkest < 60, qPrintable(QString::number(darkest)));
  }
  QApplication::setPalette(theme);
}

// No pixel of the background may show between the painted outline and the window's edge.
void LayoutTest::OutlineMeetsTheRegionEverywhere() {
  FormFixture f;
  const QColor outline(117, 117, 117);
  for (int level : {0, 1, 2}) {
    f.sheet().SetRowLevel(level);
    const QRegion& region = f.form->WindowRegion();
    const QImage picture = f.form->grab().toImage();
    const QRect bounds = region.boundingRect();
    // Equal sizes let a point of the region be used directly as a pixel of the picture.
    QCOMPARE(picture.size(), bounds.size());
    // Walks from a point on the bounding rectangle inwards to the first pixel of the region, which
    // must have the outline's colour. A line that leaves the bounds without meeting the region has
    // nothing to check.
    auto check = [&](QPoint first, QPoint step) {
      QPoint p = first;
      while (bounds.contains(p) && !region.contains(p)) p += step;
      if (!bounds.contains(p)) return;
      QVERIFY2(
          picture.pixelColor(p) == outline,
          qPrintable(QString("height %1 at %2,%3").arg(bounds.height()).arg(p.x()).arg(p.y())));
    };
    // Rows are entered from left and right, columns from above and below. In the rounded corners a
    // pixel may be the first one in its column but not in its row, so one direction alone could
    // miss a gap.
    for (int y = 0; y < bounds.height(); ++y) {
      check(QPoint(0, y), QPoint(1, 0));
      check(QPoint(bounds.width() - 1, y), QPoint(-1, 0));
    }
    for (int x = 0; x < bounds.width(); ++x) {
      check(QPoint(x, 0), QPoint(0, 1));
      check(QPoint(x, bounds.height() - 1), QPoint(0, -1));
    }
  }
}

void LayoutTest::WindowIsBorderlessAndTitled() {
  QApplication::setApplicationDisplayName("Pavenzo");
  FormFixture f;
  QVERIFY(f.form->windowFlags() & Qt::FramelessWindowHint);
  QCOMPARE(f.form->windowTitle(), QString("Pavenzo"));
}

void LayoutTest::ControlsCarryTheProgramCursors() {
  FormFixture f;
  TForm1& w = *f.form;
  // The list's viewport is named instead of the list because it is the widget lying under the
  // mouse there.
  const std::vector<std::pair<const QWidget*, int>> cursors = {{&w, 100},
                                                               {w.lv->viewport(), 100},
                                                               {w.Label2, 100},
                                                               {w.HeaderLabel[0], 100},
                                                               {f.amount(0), 103},
                                                               {f.count(29), 103},
                                                               {w.Image1, 105},
                                                               {w.Snapshot, 106},
                                                               {f.form2->Label1, 101},
                                                               {f.form2->Image1, 100}};
  for (auto [control, number] : cursors) {
    // Equal cache keys mean the same shared pixmap, not just equal pictures. ProgramCursor
    // therefore has to hand out one and the same pixmap for a number on every call.
    COMPARE_CASE(control->cursor().pixmap().cacheKey(),
                 artwork::ProgramCursor(number).pixmap().cacheKey(),
                 QStringLiteral("%1 with cursor %2").arg(control->objectName()).arg(number));
  }
}

namespace {

// The columns of the field drawn black from its top to its bottom: the caret and nothing else.
QList<int> FullHeightColumns(QWidget* field) {
  const QImage picture = field->grab().toImage();
  QList<int> columns;
  for (int x = 0; x < picture.width(); ++x) {
    bool full = true;
    // Stops at the first pixel that is not black. Digits leave some of the field's height free, so
    // their strokes do not count.
    for (int y = 0; y < picture.height() && full; ++y) full = picture.pixel(x, y) == qRgb(0, 0, 0);
    if (full) columns.append(x);
  }
  return columns;
}

}  // namespace

void LayoutTest::CaretIsTwoPixelsWideAndAsHighAsTheField() {
  FormFixture f;
  f.Fill({{"123", "45"}});
  for (TREdit* edit : {f.amount(0), f.count(0)}) {
    edit->setFocus();
    // false moves the caret without selecting; a selection would be painted into the field as
    // well.
    edit->end(false);
    QCOMPARE(edit->height(), 17);
    const QList<int> columns = FullHeightColumns(edit);
    // The size is checked before the elements are read, since a failed QCOMPARE leaves the test.
    QCOMPARE(columns.size(), 2);
    QCOMPARE(columns[1], columns[0] + 1);
    // After the last digit, near the right edge where the text ends.
    QVERIFY2(columns[0] >= edit->width() - 8, qPrintable(QString::number(columns[0])));
    edit->home(false);
    // With the caret before the first digit it must stand clearly further left, which proves that
    // the columns found belong to the caret and not to something fixed at the right edge.
    QVERIFY(FullHeightColumns(edit).constFirst() < columns[0] - 10);
  }
  // Only the focused field shows one, and it blinks.
  QVERIFY(FullHeightColumns(f.amount(0)).isEmpty());
  // The loop left the focus in the count field. QTRY polls until the caret is gone and then until
  // it is back, so both halves of the blinking are seen.
  QTRY_VERIFY(FullHeightColumns(f.count(0)).isEmpty());
  QTRY_COMPARE(FullHeightColumns(f.count(0)).size(), 2);
}

// Without a window manager the system move is refused and the window follows by hand.
void LayoutTest::LogoDragMovesTheWindow() {
  FormFixture f;
  const QPoint start = f.form->pos();
  QCursor::setPos(f.form->mapToGlobal(QPoint(20, 20)));
  // The logo starts at (8, 6), so its point (12, 14) is the window's (20, 20). The cursor was put
  // on that same point, and the press agrees with it.
  QCOMPARE(f.form->Image1->mapTo(f.form.get(), QPoint(12, 14)), QPoint(20, 20));
  QTest::mousePress(f.form->Image1, Qt::LeftButton, {}, QPoint(12, 14));
  // Sent to the window itself, not to the logo. The local position is a dummy (0, 0); the global
  // one lies 30 right of and 40 below the press, the distance the window has to travel.
  QMouseEvent move(QEvent::MouseMove, QPointF(0, 0),
                   QPointF(f.form->mapToGlobal(QPoint(20, 20)) + QPoint(30, 40)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(f.form.get(), &move);
  QCOMPARE(f.form->pos(), start + QPoint(30, 40));
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0),
                      QPointF(f.form->mapToGlobal(QPoint(20, 20))), Qt::LeftButton, Qt::NoButton,
                      {});
  QApplication::sendEvent(f.form.get(), &release);
  // A grab kept after the release would go on drawing all mouse events to one widget.
  QVERIFY(QWidget::mouseGrabber() == nullptr);
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
