// The deck comparison window: its columns, their zoom and the linked navigation.
#include "ui/TfrmDeckCompare.h"

#include "deck/TDeck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tavomir {

namespace {

// Lays out one view per deck side by side on a panel inside a scroll area. Adding, resizing and
// clearing columns all end by fitting the panel to them, since the panel's size decides how far
// the window scrolls. A column is known by its index in FColumns, which its navigator callback
// also carries; columns are appended or cleared together, so an index keeps its meaning. Hiding
// through HideWindow discards the columns, and they must be added again before the next showing.
constexpr double ZoomStep = 1.1;

// Rounds to the nearest pixel where a plain cast would cut off: 241.8 becomes 242, not 241.
int Rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

TfrmDeckCompare::TfrmDeckCompare(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmDeckCompare"));
    setWindowTitle(QStringLiteral("Compare decks"));
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    btnInc = new QPushButton(QStringLiteral("+"), this);
    btnInc->setObjectName(QStringLiteral("btnInc"));
    btnDec = new QPushButton(QStringLiteral("-"), this);
    btnDec->setObjectName(QStringLiteral("btnDec"));
    chkLinked = new QCheckBox(QStringLiteral("Linked"), this);
    chkLinked->setObjectName(QStringLiteral("chkLinked"));
    chkLinked->setChecked(true);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnInc, &QPushButton::clicked, this, &TfrmDeckCompare::btnIncClick);
    connect(btnDec, &QPushButton::clicked, this, &TfrmDeckCompare::btnDecClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget* control : {static_cast<QWidget*>(btnInc), static_cast<QWidget*>(btnDec), static_cast<QWidget*>(chkLinked)})
        bar->addWidget(control);
    bar->addStretch(1);
    bar->addWidget(btnClose);
    layout->addLayout(bar);
    sbxColumns = new QScrollArea(this);
    sbxColumns->setObjectName(QStringLiteral("sbxColumns"));
    pnColumns = new QWidget;
    pnColumns->setObjectName(QStringLiteral("pnColumns"));
    // The panel is made without a parent because the scroll area takes ownership of it here.
    sbxColumns->setWidget(pnColumns);
    layout->addWidget(sbxColumns, 1);
}

// The views go while the panel they were built on still exists; QWidget's destructor deletes the
// child widgets later.
TfrmDeckCompare::~TfrmDeckCompare() { ClearColumns(); }

void TfrmDeckCompare::AddDeckColumn(TDMData& store, double heightRatio) {
    const int columnIndex = ColumnCount();
    // The index is captured by value, so the callback still names this column after the method has
    // returned.
    auto column = std::make_unique<TDeckView>(*pnColumns, store, columnIndex,
                                              [this, columnIndex](TNavigatorMove move) { NavigatorClick(columnIndex, move); });
    // The third column has index 2 and starts at 400; a height ratio of 1.4 makes its image 200 by
    // 280.
    column->Place(ColumnWidth * columnIndex, ColumnWidth, Rounded(heightRatio * ColumnWidth));
    column->Refresh();
    FColumns.push_back(std::move(column));
    FitContentsToColumns();
}

void TfrmDeckCompare::ClearColumns() {
    FColumns.clear();
    FitContentsToColumns();
}

void TfrmDeckCompare::ResizeColumn(int columnIndex, int width, int height) {
    if (columnIndex < 0 || columnIndex >= ColumnCount()) return;
    TDeckView& resized = *FColumns[static_cast<std::size_t>(columnIndex)];
    resized.Place(resized.Left(), width, height);
    // Runs left to right, because each column starts where the one before it now ends. With three
    // columns of 200, widening the first to 220 moves the others to 220 and 420; their own sizes
    // stay.
    for (std::size_t later = static_cast<std::size_t>(columnIndex) + 1; later < FColumns.size(); ++later) {
        const TDeckView& before = *FColumns[later - 1];
        TDeckView& column = *FColumns[later];
        column.Place(before.Left() + before.ImageWidth(), column.ImageWidth(), column.ImageHeight());
    }
    FitContentsToColumns();
}

void TfrmDeckCompare::RefreshColumns() {
    for (const auto& column : FColumns) column->Refresh();
}

void TfrmDeckCompare::btnIncClick() { Zoom(ZoomStep); }
void TfrmDeckCompare::btnDecClick() { Zoom(1.0 / ZoomStep); }

// Each step starts from the sizes already rounded: a width of 200 grows to 220, then 242, and one
// step back gives 220 again. ResizeColumn moves the later columns each time, so they lie edge to
// edge when the loop ends.
void TfrmDeckCompare::Zoom(double factor) {
    for (int columnIndex = 0; columnIndex < ColumnCount(); ++columnIndex) {
        const TDeckView& column = Column(columnIndex);
        ResizeColumn(columnIndex, Rounded(column.ImageWidth() * factor), Rounded(column.ImageHeight() * factor));
    }
}

void TfrmDeckCompare::NavigatorClick(int columnIndex, TNavigatorMove move) {
    for (int other = 0; other < ColumnCount(); ++other)
        if (other == columnIndex || chkLinked->isChecked()) FColumns[static_cast<std::size_t>(other)]->Move(move);
}

// The columns lie side by side on a panel as large as they are together; the window scrolls it.
void TfrmDeckCompare::FitContentsToColumns() {
    int width = 0;
    int height = 0;
    for (const auto& column : FColumns) {
        width = std::max(width, column->Left() + column->ImageWidth());
        // The image height leaves out the number and navigator strips, so both are added for the
        // panel to show the whole column.
        height = std::max(height, column->ImageHeight() + TDeckView::NumberHeight + TDeckView::NavigatorHeight);
    }
    // Without columns the panel shrinks to nothing. The scroll area is not set to resize its
    // widget, so the size given here stands and the scroll bars follow it.
    pnColumns->resize(width, height);
}

void TfrmDeckCompare::showEvent(QShowEvent* event) {
    // The stores may have moved to other cards while the window was hidden.
    RefreshColumns();
    QWidget::showEvent(event);
}

void TfrmDeckCompare::AddDeckColumn(TDeck& deck, double heightPerWidth) {
    AddDeckColumn(deck.CardStore(), heightPerWidth);
}

void TfrmDeckCompare::ShowWindow() {
    show();
    raise();
}

void TfrmDeckCompare::HideWindow() {
    // hide() raises no close event, so FClosed is not called on this path and the caller gets no
    // echo of its own request.
    hide();
    ClearColumns();
}

void TfrmDeckCompare::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Reports only a close that was accepted. The handler may be unset, and calling an empty
    // std::function would throw.
    if (event->isAccepted() && FClosed) FClosed();
}

}  // namespace tavomir
