// TfrmSymbol: the font, the grid of characters, the preview and the two styles of "Insert".
#include "ui/TfrmSymbol.h"

#include <QFontComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/DialogButtons.h"

namespace tavomir {

namespace {

// In pixels rather than points, so the size doesn't follow the screen's DPI; the label it goes
// into reserves at least 120 by 120 pixels.
constexpr int PreviewPixelSize = 85;

QFont PreviewFont(const QString& family) {
    QFont font(family);
    font.setPixelSize(PreviewPixelSize);
    return font;
}

}  // namespace

// The dialog keeps no separate "current code": the text of labChar is the state, and the grid
// selection drives it. The grid is filled and the fonts are set before the signals are connected,
// so building the dialog doesn't run the handlers half way through.
TfrmSymbol::TfrmSymbol(const QString& symbolFont, TSymbolStyle style, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSymbol"));
    setWindowTitle(QStringLiteral("Insert symbol"));
    edFont = new QFontComboBox(this);
    edFont->setObjectName(QStringLiteral("edFont"));
    edFont->setEditable(false);
    stgSymbol = new QTableWidget(SymbolRows, SymbolColumns, this);
    stgSymbol->setObjectName(QStringLiteral("stgSymbol"));
    stgSymbol->horizontalHeader()->hide();
    stgSymbol->verticalHeader()->hide();
    stgSymbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgSymbol->setSelectionMode(QAbstractItemView::SingleSelection);
    stgSymbol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stgSymbol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The starting character, which ShownSymbol() reads back at the end of the constructor to
    // select its cell.
    labChar = new QLabel(QStringLiteral("A"), this);
    labChar->setObjectName(QStringLiteral("labChar"));
    labChar->setTextFormat(Qt::PlainText);
    labChar->setAlignment(Qt::AlignCenter);
    labChar->setMinimumSize(120, 120);
    labChar->setFont(PreviewFont(QStringLiteral("Arial")));

    auto* rgStyle = new QGroupBox(this);
    rgStyle->setObjectName(QStringLiteral("rgStyle"));
    rbSymbol = new QRadioButton(QStringLiteral("Symbol"), rgStyle);
    rbAsciiCode = new QRadioButton(QStringLiteral("ASCII code"), rgStyle);
    auto* styles = new QVBoxLayout(rgStyle);
    styles->addWidget(rbSymbol);
    styles->addWidget(rbAsciiCode);
    (style == TSymbolStyle::AsciiCode ? rbAsciiCode : rbSymbol)->setChecked(true);

    auto* side = new QVBoxLayout;
    side->addWidget(labChar);
    auto* upDown = new QHBoxLayout;
    for (const auto& [name, caption, handler] :
         {std::tuple{"btnCharUp", "Up", &TfrmSymbol::btnCharUpClick}, std::tuple{"btnCharDown", "Down", &TfrmSymbol::btnCharDownClick}}) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default, so without this Enter could step the
        // character instead of reaching the dialog's own default button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        upDown->addWidget(button);
    }
    side->addLayout(upDown);
    side->addWidget(rgStyle);
    side->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(stgSymbol, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edFont);
    layout->addLayout(body, 1);
    // The two connections below rely on the buttons coming back in the order of this list: 0
    // inserts, 1 cancels.
    const std::vector<QPushButton*> buttons =
        AddDialogButtons(*this, *layout, {{"btnInsert", "Insert"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmSymbol::btnInsertClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmSymbol::btnCancelClick);

    const QStringList families = QFontDatabase::families();
    // With no installed families to choose from, the requested name is kept, because first() on an
    // empty list is not allowed.
    const QString family = families.contains(symbolFont) || families.isEmpty() ? symbolFont : families.first();
    edFont->setCurrentFont(QFont(family));
    FillGrid();
    // Called by hand because setCurrentFont() ran before the signal was connected.
    edFontChange();
    connect(edFont, &QFontComboBox::currentFontChanged, this, &TfrmSymbol::edFontChange);
    connect(stgSymbol, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { stgSymbolSelectCell(row, column); });
    // Comes after the connection, so selecting the cell of "A" goes through stgSymbolSelectCell
    // like a click does.
    SelectCellOfCode(CodeOfSymbol(ShownSymbol()));
    resize(640, 480);
}

QString TfrmSymbol::SymbolFont() const { return edFont->currentFont().family(); }

TSymbolStyle TfrmSymbol::SymbolStyle() const {
    return rbAsciiCode->isChecked() ? TSymbolStyle::AsciiCode : TSymbolStyle::Symbol;
}

QString TfrmSymbol::ShownSymbol() const { return labChar->text(); }

// SymbolCodeOfCell takes the column first, while the table's own calls take the row first;
// swapping them would transpose the grid. The table owns the items set here.
void TfrmSymbol::FillGrid() {
    for (int row = 0; row < SymbolRows; ++row)
        for (int column = 0; column < SymbolColumns; ++column) {
            auto* cell = new QTableWidgetItem(SymbolOfCode(SymbolCodeOfCell(column, row)));
            cell->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            stgSymbol->setItem(row, column, cell);
        }
}

// The grid's font is copied and given a new family, which keeps the point size computed in
// resizeEvent. The preview font is built anew, as its size is fixed.
void TfrmSymbol::edFontChange() {
    const QString family = SymbolFont();
    QFont gridFont = stgSymbol->font();
    gridFont.setFamily(family);
    stgSymbol->setFont(gridFont);
    labChar->setFont(PreviewFont(family));
}

// The label shows its text as it is, so "&" needs no doubling to be seen.
void TfrmSymbol::stgSymbolSelectCell(int row, int column) {
    // Qt reports -1 when no cell is current; the preview then keeps its last character.
    if (row < 0 || column < 0) return;
    ShowCode(SymbolCodeOfCell(column, row));
}

void TfrmSymbol::ShowCode(int code) { labChar->setText(SymbolOfCode(code)); }

// Codes run along the rows from FirstSymbolCode. If that is 32 and a row held 16 cells, "A" (65)
// would have offset 33 and land in row 2, column 1. Codes outside the grid leave the selection as
// it is.
void TfrmSymbol::SelectCellOfCode(int code) {
    if (code < FirstSymbolCode || code > LastSymbolCode) return;
    const int offset = code - FirstSymbolCode;
    stgSymbol->setCurrentCell(offset / SymbolColumns, offset % SymbolColumns);
}

// "Up" means the next higher code, and it stops at the last one instead of wrapping round. It
// moves the selection and leaves the label to the signal that follows, so grid and preview stay in
// step.
void TfrmSymbol::btnCharUpClick() {
    const int code = CodeOfSymbol(ShownSymbol());
    if (code < FirstSymbolCode || code >= LastSymbolCode) return;
    SelectCellOfCode(code + 1);
}

void TfrmSymbol::btnCharDownClick() {
    const int code = CodeOfSymbol(ShownSymbol());
    if (code <= FirstSymbolCode || code > LastSymbolCode) return;
    SelectCellOfCode(code - 1);
}

// The text is stored before accept(), since the caller may read SymbolResult() as soon as the
// dialog ends.
void TfrmSymbol::btnInsertClick() {
    FSymbolResult = SymbolInsertText(ShownSymbol(), SymbolStyle());
    accept();
}

void TfrmSymbol::btnCancelClick() { reject(); }

// Esc and the window's close button also end here, so each way of cancelling leaves an empty
// result, even after an earlier insert with the same dialog.
void TfrmSymbol::reject() {
    FSymbolResult.clear();
    QDialog::reject();
}

// Cell sizes and the grid's font size follow the table's new size. Each is held to at least 1,
// because a very small window could yield 0 and QFont rejects a point size that isn't positive.
// The family set by edFontChange is kept.
void TfrmSymbol::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const TSymbolGridMeasures measures = SymbolGridMeasures(stgSymbol->width(), stgSymbol->height());
    for (int column = 0; column < SymbolColumns; ++column) stgSymbol->setColumnWidth(column, std::max(1, measures.ColumnWidth));
    for (int row = 0; row < SymbolRows; ++row) stgSymbol->setRowHeight(row, std::max(1, measures.RowHeight));
    QFont gridFont = stgSymbol->font();
    gridFont.setPointSize(std::max(1, measures.FontSize));
    stgSymbol->setFont(gridFont);
}

}  // namespace tavomir
