// The visual editor's commands list drawn line by line.
#include "ui/TVisualCommandsDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "deck/TDMBase.h"

namespace tavomir {

namespace {

// Paints a list line in two parts: the style's check indicator first, then background, optional
// glyph and caption by hand in the rectangle that is left. paint() lets the base class fill a copy
// of the option from the index, PaintCheck() draws from that copy and returns the remaining
// rectangle, and GlyphOf() decides whether a pixmap moves the caption to the right. Glyph numbers
// come from the model but the pixmaps from SetGlyphs(), so each number is checked against the list
// before use.
constexpr int GlyphWidth = 24;
constexpr int CaptionPointSize = 8;

}  // namespace

QSize TVisualCommandsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), LineHeight};
}

QPixmap TVisualCommandsDelegate::GlyphOf(const QModelIndex& index) const {
    if (DMBase() == nullptr || !DMBase()->ImageButtons()) return {};
    bool known = false;
    // A line without the role would convert to 0, so the flag keeps it from being drawn with the
    // first glyph.
    const int glyph = index.data(GlyphRole).toInt(&known);
    if (!known || glyph < 0 || glyph >= static_cast<int>(FGlyphs.size())) return {};
    return FGlyphs[static_cast<std::size_t>(glyph)];
}

// The check mark where the style puts it; the rest of the line lies to its right.
QRect TVisualCommandsDelegate::PaintCheck(QPainter* painter, const QStyleOptionViewItem& option) const {
    QStyleOptionViewItem check = option;
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    if (!check.features.testFlag(QStyleOptionViewItem::HasCheckIndicator)) return option.rect;
    check.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, option.widget);
    // The state flags are separate bits, so the old ones are cleared before one is set. A
    // partially checked line is drawn as unchecked.
    check.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
    check.state |= option.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, option.widget);
    QRect rest = option.rect;
    // QRect::right() is the last column inside: an indicator at 3 with width 13 ends at 15, so the
    // rest starts at 16.
    rest.setLeft(check.rect.right() + 1);
    return rest;
}

void TVisualCommandsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem line = option;
    // PaintCheck() needs the check feature and check state that this call fills in from the index.
    initStyleOption(&line, index);
    painter->save();
    const QRect rest = PaintCheck(painter, line);
    const bool selected = line.state.testFlag(QStyle::State_Selected);
    painter->fillRect(rest, line.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    int textLeft = rest.left() + 1;
    if (const QPixmap glyph = GlyphOf(index); !glyph.isNull()) {
        painter->drawPixmap(QRect(rest.left(), rest.top(), GlyphWidth, rest.height()), glyph);
        textLeft = rest.left() + GlyphWidth + 1;
    }
    QFont font = line.font;
    font.setPointSize(CaptionPointSize);
    painter->setFont(font);
    painter->setPen(line.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect textRect(textLeft, rest.top(), rest.right() - textLeft, rest.height());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

}  // namespace tavomir
