// Building and painting the main window: its measures, colours and fonts, the rounded region
// and its outline, the steps that create the controls, the height and the paint handler.
#include "ui/Unit1.h"

#include "resources/artwork.h"
#include "ui/accessibility.h"
#include "ui/field_menus.h"
#include "ui/inactive_snapshot.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/redit.h"
#include "ui/widgets/work_area.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTreeWidget>
#include <QVarLengthArray>

namespace pavenzo {

namespace {

constexpr int ListLeft = 20;
constexpr int ListWidth = 223;
constexpr int ListHeight = 257;
constexpr int FieldHeight = 17;
constexpr int AmountWidth = 100;
constexpr int CountWidth = 27;
constexpr int RowGap = 3;
constexpr int ListTop = 60;
constexpr int ButtonTop = 8;
constexpr std::array<int, 3> ColumnWidths = {120, 50, 50};

const QColor OutlineColor{117, 117, 117};
const QColor ListColor{233, 236, 248};
const QColor SumColor{252, 249, 186};
const QColor HeaderColor{192, 192, 192};
const QColor MakerColor{180, 165, 120};
// The window's backgrounds are fixed, so its text is too: light text from a dark desktop theme
// would not be legible on them.
const QColor TextColor = Qt::black;

QFont CourierNew() {
  QFont font(QStringLiteral("Courier New"));
  font.setPixelSize(13);
  return font;
}

QFont Arial(int size, bool inPoints) {
  QFont font(QStringLiteral("Arial"));
  if (inPoints) {
    font.setPointSize(size);
  } else {
    font.setPixelSize(size);
  }
  return font;
}

void SetColors(QWidget* widget, const QColor& background, const QColor& text) {
  QPalette colors = widget->palette();
  colors.setColor(QPalette::Window, background);
  colors.setColor(QPalette::Base, background);
  colors.setColor(QPalette::WindowText, text);
  colors.setColor(QPalette::Text, text);
  widget->setPalette(colors);
  widget->setAutoFillBackground(true);
}

// A rectangle with corner ellipses `d` wide and high.
QRegion RoundedRegion(const QRect& rect, int d) {
  QRegion region(rect.adjusted(d / 2, 0, -d / 2, 0));
  region += QRegion(rect.adjusted(0, d / 2, 0, -d / 2));
  region += QRegion(rect.left(), rect.top(), d, d, QRegion::Ellipse);
  region += QRegion(rect.right() + 1 - d, rect.top(), d, d, QRegion::Ellipse);
  region += QRegion(rect.left(), rect.bottom() + 1 - d, d, d, QRegion::Ellipse);
  region += QRegion(rect.right() + 1 - d, rect.bottom() + 1 - d, d, d, QRegion::Ellipse);
  return region;
}

// The window's outline is the rim of its region: 2 pixels at the top and left, 3 at the bottom
// and right, as a 3-pixel pen draws it around the rectangle one pixel short of the window. Cut
// from the region itself, it meets the region's edge at every height, corners included.
QRegion OutlineOf(const QRegion& window, const QRect& rect) {
  return window - RoundedRegion(rect.adjusted(2, 2, -3, -3), 16);
}

}  // namespace

void TForm1::ApplyLook() {
  setCursor(artwork::ProgramCursor(100));
  SetColors(this, BackColor, TextColor);
  setFont(CourierNew());
}

void TForm1::CreateResultList() {
  lv = new QTreeWidget(this);
  lv->setObjectName(QStringLiteral("lv"));
  lv->setGeometry(ListLeft, 0, ListWidth, ListHeight);
  lv->setFrameShape(QFrame::NoFrame);
  lv->setColumnCount(4);
  lv->setHeaderHidden(true);
  lv->setRootIsDecorated(false);
  lv->setIndentation(0);
  lv->setSelectionMode(QAbstractItemView::NoSelection);
  lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lv->setFocusPolicy(Qt::ClickFocus);
  lv->viewport()->setAttribute(Qt::WA_Hover, false);
  lv->header()->setMinimumSectionSize(0);
  lv->header()->setStretchLastSection(false);
  lv->setColumnWidth(0, 0);
  for (int column = 1; column <= 3; ++column) {
    lv->setColumnWidth(column, ColumnWidths[column - 1]);
  }
  SetColors(lv, ListColor, TextColor);
  SetColors(lv->viewport(), ListColor, TextColor);
  lv->setFont(CourierNew());
  lv->viewport()->setCursor(artwork::ProgramCursor(100));
}

// The first ten rows now; the others when something first asks for them (see FieldColumn).
void TForm1::CreateFields() {
  const auto makeRows = [this](int lastRow) { MakeRowsUpTo(lastRow); };
  AmountEdit.SetMaker(makeRows);
  CountEdit.SetMaker(makeRows);
  MakeRowsUpTo(PayoutSheet::RowsPerLevel - 1);
}

// In order, so that the tab order and the stacking follow the rows. A row that the sheet has
// touched is made already: the sheet's changes reach the window through its fields.
void TForm1::MakeRowsUpTo(int lastRow) {
  while (AmountEdit.RowsMade() <= lastRow) MakeRow(AmountEdit.RowsMade());
}

void TForm1::MakeRow(int row) {
  const int amountLeft = lv->x() + lv->width() + RowGap;
  const int top = row * (FieldHeight + RowGap) + ListTop;
  auto* amount = new TREdit(this, AmountField(row));
  auto* count = new TREdit(this, CountField(row));
  AmountEdit.Put(row, amount);
  CountEdit.Put(row, count);
  amount->setGeometry(amountLeft, top, AmountWidth, FieldHeight);
  count->setGeometry(amountLeft + AmountWidth + RowGap, top, CountWidth, FieldHeight);
  QWidget* previous = row > 0 ? CountEdit.Made(row - 1) : nullptr;
  for (TREdit* edit : {amount, count}) {
    edit->UseCaretStyle(caretStyle_);
    edit->setVisible(sheet_.IsRowVisible(row));
    edit->setCursor(artwork::ProgramCursor(103));
    // Every field starts with the colours of the first: one palette, built once.
    if (row == 0 && edit == amount) {
      edit->SetBackground(EditColor);
      fieldPalette_ = edit->palette();
    } else {
      edit->setPalette(fieldPalette_);
    }
    connect(edit, &QLineEdit::textChanged, this,
            [this, edit](const QString& text) { EditChange(edit, text); });
    if (previous) setTabOrder(previous, edit);
    previous = edit;
    NameForScreenReaders(*edit);
    // The rows of the start are handed over once the input and the snapshot exist.
    if (input_) input_->Watch(edit);
    if (snapshot_) snapshot_->AddLive(edit);
  }
}

// From the right edge of the count fields leftwards, without gaps.
void TForm1::PlaceButtons() {
  int right = CountEdit[0]->x() + CountEdit[0]->width();
  for (int i = ButtonCount - 1; i >= 0; --i) {
    Picture* face = buttons_[i]->Face();
    right -= face->width();
    buttons_[i]->PlaceAt(right, ButtonTop);
  }
}

// Level with the first row of fields, once the buttons have their places.
void TForm1::PlaceResultList() {
  lv->move(ListLeft, AmountEdit[0]->y());
}

void TForm1::CreateHeaderLabels() {
  static const std::array<const char*, 6> captions = {"Stück", "Wert", "Whrng.",
                                                      "Euro",  "Anz.", "Summe:"};
  const int height = AmountEdit[0]->height();
  const int top = lv->y() - height - 3;
  const int column1 = ColumnWidths[0];
  const int column2 = ColumnWidths[1];
  const std::array<QRect, 6> places = {
      QRect(lv->x(), top, column1 - 1, height),
      QRect(lv->x() + column1 + 2, top, column2 - 3, height),
      QRect(lv->x() + column1 + column2 + 2, top,
            lv->x() + lv->width() - (lv->x() + column1 + column2 + 2), height),
      QRect(AmountEdit[0]->x(), top, AmountEdit[0]->width(), height),
      QRect(CountEdit[0]->x(), top, CountEdit[0]->width(), height),
      QRect(lv->x(), lv->y() + lv->height() + 3, 45, height),
  };
  for (int i = 0; i < 6; ++i) {
    auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
    label->setFont(Arial(8, true));
    SetColors(label, HeaderColor, TextColor);
    label->setCursor(artwork::ProgramCursor(100));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(places[i]);
    HeaderLabel[i] = label;
  }
}

void TForm1::CreateSumAndMakerLabels() {
  const QRect caption = HeaderLabel[5]->geometry();
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(CourierNew());
  SetColors(Label2, SumColor, TextColor);
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setCursor(artwork::ProgramCursor(100));
  Label2->setGeometry(caption.x() + caption.width() + 3, caption.y(), lv->width() - 45 - 3,
                      caption.height());

  Label3 = new QLabel(QStringLiteral("Velmar-Software            Version 3.3b"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setFont(Arial(11, false));
  QPalette colors = Label3->palette();
  colors.setColor(QPalette::WindowText, MakerColor);
  Label3->setPalette(colors);
  Label3->setCursor(artwork::ProgramCursor(100));
  Label3->adjustSize();
  Label3->move(caption.x() + 25, Label2->y() + Label2->height() + 12);
}

void TForm1::CreateLogo() {
  Image1 = new Picture(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->SetPicture(artwork::Logo());
  Image1->setCursor(artwork::ProgramCursor(105));
  Image1->move(8, 6);
  connect(Image1, &Picture::Pressed, this, &TForm1::Image1MouseDown);
}

// Created last, so that it lies over the pictures and labels.
void TForm1::CreateSnapshot() {
  std::vector<QWidget*> live = {lv};
  for (int row = 0; row < AmountEdit.RowsMade(); ++row) {
    live.push_back(AmountEdit.Made(row));
    live.push_back(CountEdit.Made(row));
  }
  snapshot_ = new InactiveSnapshot(
      {this, BackColor, Image1, lv->viewport(), std::move(live), [this] { StartWindowDrag(); }});
  Snapshot = snapshot_->Snapshot();
}

void TForm1::FitWidth() {
  setFixedWidth(2 * lv->x() + lv->width() + AmountEdit[0]->width() + CountEdit[0]->width() + 6);
}

void TForm1::CenterHorizontally() {
  move(CenteredStart(workArea_.left(), workArea_.width(), width()) + cascade_, y());
}

void TForm1::Cascade(int place) {
  // As far as a title bar is high, so that each window's logo stays in sight.
  constexpr int Step = 28;
  cascade_ = place * Step;
  CenterHorizontally();
  CenterVertically();
}

void TForm1::FitHeight() {
  workArea_ = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
  int h = (AmountEdit[0]->height() + RowGap) * (sheet_.RowLevel() + 1) * 10 + 85;
  if (sheet_.RowLevel() == 0) h += 125;
  if (h == height()) return;
  setFixedHeight(h);
  CenterVertically();
  const QRect rect(0, 0, width(), h);
  windowRegion_ = RoundedRegion(rect, 20);
  outline_ = OutlineOf(windowRegion_, rect);
  setMask(windowRegion_);
  update();
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

void TForm1::CenterVertically() {
  move(x(), CenteredStart(workArea_.top(), workArea_.height(), height()) + cascade_);
}

void TForm1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Each frame is a one-pixel line around the control, as a pen of width 1 would draw it, but
  // filled as four thin rectangles in one call: filling is far cheaper than stroking.
  QVarLengthArray<QRect, qsizetype{4} * (2 * PayoutSheet::RowCount + 8)> lines;
  const auto frame = [&lines](const QWidget* control) {
    const QRect around = control->geometry().adjusted(-1, -1, 0, 0);
    const int width = around.width() + 1;
    const int height = around.height() + 1;
    lines.append(QRect(around.left(), around.top(), width, 1));
    lines.append(QRect(around.left(), around.top() + around.height(), width, 1));
    lines.append(QRect(around.left(), around.top(), 1, height));
    lines.append(QRect(around.left() + around.width(), around.top(), 1, height));
  };
  for (int row = 0; row < AmountEdit.RowsMade(); ++row) {
    if (!AmountEdit.Made(row)->isVisibleTo(this)) continue;
    frame(AmountEdit.Made(row));
    frame(CountEdit.Made(row));
  }
  for (const QLabel* label : HeaderLabel) frame(label);
  frame(lv);
  frame(Label2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(OutlineColor);
  painter.drawRects(lines.constData(), static_cast<int>(lines.size()));
  for (const QRect& rim : outline_) painter.fillRect(rim, OutlineColor);
  if (AppActive()) ShowCaretOfFocusedField();
}

}  // namespace pavenzo
