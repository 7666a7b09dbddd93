// The help window and the grayed snapshot of the inactive window.
#include "form_fixture.h"
#include "ui/widgets/make_gray.h"

#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using namespace pavenzo;
using namespace pavenzo::testing;

namespace {

// Drives a complete main window and its help window through FormFixture, checking placement,
// closing, dragging and the gray picture shown while the program is inactive. The application
// state is set through Qt's platform interface and the events are processed at once, so the window
// has reacted when the helper returns. Mouse input takes two ways: events sent straight to a
// widget test that widget's handling, while events sent to the QWindow let Qt choose the receiver,
// which matters where the snapshot and the buttons overlap.
void SetApplicationState(Qt::ApplicationState state) {
  QWindowSystemInterface::handleApplicationStateChanged(state);
  QCoreApplication::processEvents();
}

// Alpha is ignored: (222, 222, 222) counts as gray, (245, 255, 245) does not.
bool IsGray(QRgb pixel) {
  return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

}  // namespace

class HelpSnapshotTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { f = std::make_unique<FormFixture>(); }
  // Runs after a failed test too. The application state belongs to the whole process, so it is set
  // back to active before the window goes; otherwise the next fixture would start inactive.
  void cleanup() {
    SetApplicationState(Qt::ApplicationActive);
    f.reset();
  }

  void HelpOpensBesideTheMainWindowAndToggles();
  void HelpClosesByEscapeF1AndItsCaption();
  void HelpPictureIsDrawnWhenFirstShown();
  void DraggingTheHelpPictureMovesTheHelpWindow();
  void MakeGrayGivesTheNearestGray_data();
  void MakeGrayGivesTheNearestGray();
  void InactiveWindowShowsAGrayedSnapshotUnderTheFields();
  void FieldsMadeLaterStayInFrontOfTheSnapshot();
  void ActivationClearsTheSnapshotAndALogoClickMovesTheWindow();
  void ClickThatActivatesTheWindowPressesNoButton();

 private:
  std::unique_ptr<FormFixture> f;
};

void HelpSnapshotTest::HelpOpensBesideTheMainWindowAndToggles() {
  TForm2* help = f->form2;
  QVERIFY(!help->isVisible());
  QCOMPARE(help->size(), QSize(335, 351));
  QCOMPARE(help->Label1->text(), QString(" ESC = Schließen "));
  QCOMPARE(help->Label1->pos(), QPoint(228, 326));
  f->form->move(100, 40);
  f->Click(ButtonId::fo);
  QVERIFY(help->isVisible());
  // The help window stands (50, 85) from the main window: (100, 40) gives (150, 125), and below
  // (10, 20) gives (60, 105).
  QCOMPARE(help->pos(), QPoint(150, 125));
  f->Click(ButtonId::fo);
  QVERIFY(!help->isVisible());
  // Shown again relative to where the main window stands now.
  f->form->move(10, 20);
  f->form->ToggleHelp();
  QCOMPARE(help->pos(), QPoint(60, 105));
  QVERIFY(f->form->isVisible());
}

void HelpSnapshotTest::HelpClosesByEscapeF1AndItsCaption() {
  TForm2* help = f->form2;
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F1}) {
    f->form->ToggleHelp();
    // Activation arrives through the event loop, so it is polled for rather than checked once.
    QTRY_VERIFY(help->isActiveWindow());
    QTest::keyClick(help, key);
    QVERIFY(!help->isVisible());
    // The keys go back to the main window, as they came from it.
    QTRY_VERIFY(f->form->isActiveWindow());
  }
  f->form->ToggleHelp();
  QTest::mouseClick(help->Label1, Qt::LeftButton);
  QVERIFY(!help->isVisible());
  QVERIFY(f->form->isVisible());
}

void HelpSnapshotTest::HelpPictureIsDrawnWhenFirstShown() {
  TForm2* help = f->form2;
  // The picture is still empty, yet the widget already has its full size, so drawing it later must
  // not change the layout.
  QVERIFY(help->Image1->Pixmap().isNull());
  QCOMPARE(help->Image1->geometry(), QRect(0, 0, 335, 351));
  f->form->ToggleHelp();
  // Equal cache keys mean the widget shares the artwork's pixmap data, not merely a picture that
  // looks the same.
  QCOMPARE(help->Image1->Pixmap().cacheKey(), artwork::HelpPicture().cacheKey());
  QCOMPARE(help->Image1->geometry(), QRect(0, 0, 335, 351));
  QCOMPARE(help->Label1->size(), help->Label1->sizeHint());
  QCOMPARE(help->Label1->pos(), QPoint(228, 326));
  // One pixel in from the label's corner at (228, 326), so the sample lies in the area the label
  // covers.
  QCOMPARE(help->grab().toImage().pixelColor(229, 327), QColor(216, 215, 190));
}

void HelpSnapshotTest::DraggingTheHelpPictureMovesTheHelpWindow() {
  TForm2* help = f->form2;
  f->form->ToggleHelp();
  const QPoint start = help->pos();
  const QPoint grip = help->mapToGlobal(QPoint(40, 40));
  QCursor::setPos(grip);
  // Image1 starts at (0, 0) of the help window, so (40, 40) is the same point in both and matches
  // the grip.
  QTest::mousePress(help->Image1, Qt::LeftButton, {}, QPoint(40, 40));
  // Only the global position carries the movement; the local one stays at zero. The event goes to
  // the window although the press went to the picture, so the press must have started a drag that
  // the window itself follows.
  QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), QPointF(grip + QPoint(-25, 15)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(help, &move);
  QCOMPARE(help->pos(), start + QPoint(-25, 15));
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(grip), Qt::LeftButton,
                      Qt::NoButton, {});
  QApplication::sendEvent(help, &release);
}

void HelpSnapshotTest::MakeGrayGivesTheNearestGray_data() {
  QTest::addColumn<QColor>("colour");
  QTest::addColumn<int>("gray");
  // The expected value is the rounded mean of the three channels: 232 + 227 + 206 = 665, a third
  // of which is 221.67, so 222.
  QTest::newRow("background") << QColor(232, 227, 206) << 222;
  QTest::newRow("red") << QColor(255, 0, 0) << 85;
  QTest::newRow("white") << QColor(255, 255, 255) << 255;
  QTest::newRow("black") << QColor(0, 0, 0) << 0;
  // The mean is 0.67; cutting off the fraction would give 0.
  QTest::newRow("rounds to nearest") << QColor(1, 1, 0) << 1;
}

void HelpSnapshotTest::MakeGrayGivesTheNearestGray() {
  QFETCH(QColor, colour);
  QFETCH(int, gray);
  QImage image(2, 2, QImage::Format_ARGB32);
  image.fill(colour);
  const QImage grayed = MakeGray(image);
  QCOMPARE(grayed.size(), QSize(2, 2));
  // Reads the last pixel, so a loop that stops early is noticed. The comparison includes alpha,
  // which must stay opaque.
  QCOMPARE(grayed.pixelColor(1, 1), QColor(gray, gray, gray));
}

void HelpSnapshotTest::InactiveWindowShowsAGrayedSnapshotUnderTheFields() {
  TForm1& w = *f->form;
  f->FillExample();
  w.Calculate();
  QVERIFY(!w.Snapshot->isVisible());
  SetApplicationState(Qt::ApplicationInactive);
  QVERIFY(!w.AppActive());
  QVERIFY(w.Snapshot->isVisible());
  QCOMPARE(w.Snapshot->geometry(), QRect(QPoint(0, 0), w.size()));
  const QImage snapshot = w.Snapshot->Pixmap().toImage();
  for (QPoint p : {QPoint(50, 200), QPoint(123, 19), QPoint(30, 48), QPoint(100, 328)}) {
    QVERIFY(IsGray(snapshot.pixel(p)));
  }
  // A point of plain background: 222 is the gray expected for (232, 227, 206) in the MakeGray
  // table.
  QCOMPARE(QColor(snapshot.pixel(10, 200)), QColor(222, 222, 222));
  // The buttons are in the picture.
  int drawn = 0;
  // Counts the pixels in one row across the buttons that differ from the background; a snapshot
  // without them would leave the count near zero.
  for (int x = 112; x < 376; ++x) drawn += snapshot.pixel(x, 19) != snapshot.pixel(10, 200);
  QVERIFY(drawn > 50);
  // The fields and the list stay live in front of it, in their own colours.
  const QImage shown = w.grab().toImage();
  QVERIFY(IsGray(shown.pixel(123, 19)));
  QCOMPARE(shown.pixelColor(250, 62), QColor(245, 255, 245));
  QCOMPARE(shown.pixelColor(240, 300), QColor(233, 236, 248));
  QVERIFY(IsGray(shown.pixel(100, 325)));  // the sum is a label, grayed with the rest
  // The list's cursor changes with the state as well: 106 while inactive, 100 again after
  // activation.
  QCOMPARE(w.lv->viewport()->cursor().pixmap().cacheKey(),
           artwork::ProgramCursor(106).pixmap().cacheKey());
  // childAt returns the topmost visible child, so these three lines check the stacking: field and
  // list in front of the snapshot, the snapshot in front of the rest.
  QVERIFY(w.childAt(250, 62) == f->amount(0));
  QVERIFY(w.childAt(100, 100) == w.lv->viewport());
  QVERIFY(w.childAt(123, 19) == w.Snapshot);

  SetApplicationState(Qt::ApplicationActive);
  QVERIFY(w.AppActive());
  QVERIFY(!w.Snapshot->isVisible());
  QCOMPARE(w.lv->viewport()->cursor().pixmap().cacheKey(),
           artwork::ProgramCursor(100).pixmap().cacheKey());
}

void HelpSnapshotTest::FieldsMadeLaterStayInFrontOfTheSnapshot() {
  TForm1& w = *f->form;
  w.ExpandRows();
  SetApplicationState(Qt::ApplicationInactive);
  QVERIFY(w.Snapshot->isVisible());
  for (TREdit* field : {f->amount(15), f->count(15)}) {
    // The centre is in the coordinates of the field's parent, so this lookup relies on the fields
    // being direct children of the window.
    QVERIFY(w.childAt(field->geometry().center()) == field);
  }
}

void HelpSnapshotTest::ActivationClearsTheSnapshotAndALogoClickMovesTheWindow() {
  TForm1& w = *f->form;
  SetApplicationState(Qt::ApplicationInactive);
  const QPoint onLogo = w.mapToGlobal(QPoint(20, 15));
  QCursor::setPos(onLogo);
  // The click that activates the program lands on the snapshot over the logo.
  QTest::mousePress(w.Snapshot, Qt::LeftButton, {}, QPoint(20, 15));
  const QPoint start = w.pos();
  // The order matters: the press comes while the snapshot is up, and the activation that hides it
  // must still leave the window ready to be dragged.
  SetApplicationState(Qt::ApplicationActive);
  QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), QPointF(onLogo + QPoint(12, 7)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(&w, &move);
  QCOMPARE(w.pos(), start + QPoint(12, 7));
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(onLogo), Qt::LeftButton,
                      Qt::NoButton, {});
  // Ends the first drag, so that the move below cannot simply continue it.
  QApplication::sendEvent(&w, &release);

  // Activated with the pointer over a field: nothing moves.
  SetApplicationState(Qt::ApplicationInactive);
  QCursor::setPos(w.mapToGlobal(QPoint(260, 65)));
  const QPoint still = w.pos();
  SetApplicationState(Qt::ApplicationActive);
  // The left button is reported as held and the position is far off, so a drag wrongly begun by
  // the activation would shift the window.
  QMouseEvent move2(QEvent::MouseMove, QPointF(0, 0), QPointF(onLogo + QPoint(50, 50)),
                    Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&w, &move2);
  QCOMPARE(w.pos(), still);
}

// The press lands on the snapshot and the activation hides it; the release then comes to the
// window, which keeps the mouse, and not to whatever button lay beneath.
void HelpSnapshotTest::ClickThatActivatesTheWindowPressesNoButton() {
  TForm1& w = *f->form;
  // Sent to the native window, the events pass through Qt's own choice of receiver, including the
  // mouse grab, as real clicks do.
  QWindow* window = w.windowHandle();
  // Gives the sheet some input, so that the HasInput check after the loop can notice a loss.
  f->FillExample();
  for (ButtonId id : {ButtonId::r, ButtonId::neuo, ButtonId::zuo}) {
    const QPoint onButton = f->button(id).Face()->geometry().center();
    // Needed in each round, since the activation further down hides the snapshot again.
    SetApplicationState(Qt::ApplicationInactive);
    QCursor::setPos(w.mapToGlobal(onButton));
    QTest::mousePress(window, Qt::LeftButton, {}, onButton);
    SetApplicationState(Qt::ApplicationActive);
    QVERIFY(!w.Snapshot->isVisible());
    QVERIFY(!f->PressedShown(id));
    QVERIFY(QWidget::mouseGrabber() == &w);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onButton);
    // The grab must end with the release; left in place, it would draw later clicks to the window.
    QVERIFY(!QWidget::mouseGrabber());
    QVERIFY(!f->PressedShown(id));
  }
  QCOMPARE(f->sheet().RowLevel(), 0);
  QVERIFY(f->sheet().HasInput());
  QVERIFY(w.isVisible());

  // A whole click on the snapshot while the program stays inactive does nothing either.
  SetApplicationState(Qt::ApplicationInactive);
  const QPoint onGrow = f->button(ButtonId::r).Face()->geometry().center();
  QTest::mouseClick(window, Qt::LeftButton, {}, onGrow);
  QCOMPARE(f->sheet().RowLevel(), 0);

  // The window system may report the activation before it delivers the click.
  QCursor::setPos(w.mapToGlobal(onGrow));
  SetApplicationState(Qt::ApplicationActive);
  // The snapshot is already hidden here, so the press would reach the button if the window did not
  // still take it as part of the activation.
  QTest::mousePress(window, Qt::LeftButton, {}, onGrow);
  QVERIFY(!f->PressedShown(ButtonId::r));
  QVERIFY(QWidget::mouseGrabber() == &w);
  QTest::mouseRelease(window, Qt::LeftButton, {}, onGrow);
  QVERIFY(!QWidget::mouseGrabber());
  QCOMPARE(f->sheet().RowLevel(), 0);

  // Once the program is active, the next click on the button works as always, and so does one
  // that comes well after an activation by keyboard.
  QTest::mouseClick(window, Qt::LeftButton, {}, onGrow);
  QCOMPARE(f->sheet().RowLevel(), 1);
  SetApplicationState(Qt::ApplicationInactive);
  SetApplicationState(Qt::ApplicationActive);
  // Lets the time pass in which a press still counts as part of the activation; without the pause
  // this click could be swallowed like the one above, and the level would stay at 1.
  QTest::qWait(300);
  QTest::mouseClick(window, Qt::LeftButton, {}, onGrow);
  QCOMPARE(f->sheet().RowLevel(), 2);
}

QTEST_MAIN(HelpSnapshotTest)
#include "help_snapshot_test.moc"
