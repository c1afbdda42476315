// The visual editor's tool box: one button per tool of VisualToolsTable in two columns of 21 rows,
// with the tool's glyph when the settings ask for images, each adding an object of its tool with
// the tool's default line at the next free place of the card.
#include "ui/TfrmVisual.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QToolButton>

#include "deck/TDMBase.h"
#include "ui/TVisualCommandsDelegate.h"
#include "visual/VisualToolDefaults.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// The tool box shows its buttons in this many rows.
constexpr int ToolRows = 21;
// The row and column of a tool button, and its glyph number.
constexpr const char* ToolRowProperty = "tag";
constexpr const char* ToolColumnProperty = "column";
constexpr const char* ToolGlyphProperty = "glyph";
constexpr int GlyphMargin = 2;
// Room of a button's frame round its caption.
constexpr int CaptionPaddingWidth = 10;
constexpr int CaptionPaddingHeight = 5;

bool ImageButtons() { return DMBase() != nullptr && DMBase()->ImageButtons(); }

std::vector<QToolButton*> ToolButtons(QWidget* panel) {
    const QList<QToolButton*> buttons = panel->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    return {buttons.begin(), buttons.end()};
}

}  // namespace

// Rows from the top, left button first; the two COMMENT rows of the table get no button.
void TfrmVisual::BuildToolButtons() {
    // The box has its size only once the window is laid out; its resizing places the buttons again.
    pnlTools->installEventFilter(this);
    const int buttonWidth = pnlTools->width() / 2;
    const int buttonHeight = pnlTools->height() / ToolRows;
    int row = -1;
    int column = 0;
    for (std::uint8_t tool = 0; tool < VisualToolsCount; ++tool) {
        const TVisualTools& entry = VisualToolsTable[tool];
        if (QStringView(entry.Directive) == u"COMMENT") continue;
        if (column == 0) ++row;
        auto* button = new QToolButton(pnlTools);
        button->setObjectName(QStringLiteral("btnTool") + QString::fromUtf16(entry.Caption));
        button->setFocusPolicy(Qt::NoFocus);
        button->setText(QString::fromUtf16(entry.Caption));
        button->setToolTip(QString::fromUtf16(entry.Directive));
        button->setProperty(ToolRowProperty, row);
        button->setProperty(ToolColumnProperty, column);
        button->setProperty(ToolGlyphProperty, entry.Tool);
        button->setGeometry(buttonWidth * column, buttonHeight * row, buttonWidth, buttonHeight);
        connect(button, &QToolButton::clicked, this, [this, tool] { ToolClick(tool); });
        column = 1 - column;
    }
    ShowToolGlyphs();
}

// The box is never so small that a button cannot show its caption whole.
void TfrmVisual::FitToolBoxToCaptions() {
    int widest = 0;
    int highest = 0;
    for (QToolButton* button : ToolButtons(pnlTools)) {
        const QFontMetrics metrics = button->fontMetrics();
        int width = metrics.horizontalAdvance(button->text()) + CaptionPaddingWidth;
        int height = metrics.height() + CaptionPaddingHeight;
        if (button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
            width += button->iconSize().width() + 2 * GlyphMargin;
            height = std::max(height, button->iconSize().height() + 2 * GlyphMargin);
        }
        widest = std::max(widest, width);
        highest = std::max(highest, height);
    }
    pnlTools->setMinimumSize(2 * widest, ToolRows * highest);
}

// Every button of the tool box is one row high, half the box wide, and stands in its row.
void TfrmVisual::FormResize() {
    if (pnlTools == nullptr) return;
    const int rowHeight = pnlTools->height() / ToolRows;
    const int buttonWidth = pnlTools->width() / 2;
    for (QToolButton* button : ToolButtons(pnlTools)) {
        const int row = button->property(ToolRowProperty).toInt();
        const int column = button->property(ToolColumnProperty).toInt();
        button->setGeometry(buttonWidth * column, rowHeight * row, buttonWidth, rowHeight);
    }
}

void TfrmVisual::SetToolGlyphs(const std::vector<QPixmap>& glyphs) {
    FToolGlyphs = glyphs;
    static_cast<TVisualCommandsDelegate*>(lstCommands->itemDelegate())->SetGlyphs(glyphs);
    lstCommands->viewport()->update();
    ShowToolGlyphs();
}

void TfrmVisual::ShowToolGlyphs() {
    for (QToolButton* button : ToolButtons(pnlTools)) SetToolGlyph(button, button->property(ToolGlyphProperty).toInt());
    FitToolBoxToCaptions();
}

// With "img_buttons" off, or without a picture of that number, the button shows its caption only.
void TfrmVisual::SetToolGlyph(QToolButton* button, int glyph) {
    const bool shown = ImageButtons() && glyph >= 0 && glyph < static_cast<int>(FToolGlyphs.size()) &&
                       !FToolGlyphs[static_cast<std::size_t>(glyph)].isNull();
    if (!shown) {
        button->setIcon(QIcon());
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    // The glyph without its alpha, as the buttons of the box show their pictures.
    const QImage picture = FToolGlyphs[static_cast<std::size_t>(glyph)].toImage().convertToFormat(QImage::Format_RGB888);
    // A glyph taller than the caption's line is drawn at the line's height, so that the 21 rows
    // of the box fit a small screen; pixels are dropped rather than blended, so that its lines
    // stay black.
    const int lineHeight = button->fontMetrics().height();
    QImage drawn = picture;
    if (drawn.height() > lineHeight)
        drawn = drawn.scaled(QSize(lineHeight * 2, lineHeight), Qt::KeepAspectRatio, Qt::FastTransformation);
    button->setIcon(QIcon(QPixmap::fromImage(drawn)));
    button->setIconSize(drawn.size());
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setContentsMargins(GlyphMargin, GlyphMargin, GlyphMargin, GlyphMargin);
}

// The new object is drawn as it looks on card 1 and selected, with its line at the list's end.
void TfrmVisual::ToolClick(std::uint8_t tool) {
    const int lastPosition = static_cast<int>(FState->Commands().size()) - 1;
    const std::optional<TVisualObjectRequest> request =
        ToolDefaultRequest(tool, FState->AllCardsRange(), lastPosition,
                           [this](int width, int height) { return FState->NextPlacement(width, height); });
    if (!request) return;
    TVisualObject& object = FState->AddObject(*request);
    FillCommandsList();
    ReindexObjects();
    RefreshCardChecks();
    lstCommands->setCurrentItem(CommandItemOf(&object));
    if (FState->Selected() == &object) OnStateSelection(&object);
    SetModified(true);
    ShowLayers();
}

}  // namespace tavomir
