// The owner-drawn lines of the tag list.
#include "ui/TTagListDelegate.h"

#include <QPainter>

#include "ui/SidePanelRules.h"
#include "vocabulary/CardRanges.h"

namespace tavomir {

// Chooses the colours of each tag line and draws it by hand. A selected line takes the palette's
// highlight colours; for the others paint asks BackgroundOf, which also greys lines without a card
// number while a print range is set.
QColor TTagListDelegate::BackgroundOf(const QString& line, const QPalette& palette) const {
    if (FPrintRange.isEmpty()) return FBack;
    const std::optional<int> card = TagListCardNumber(line);
    if (card && RangeListContains(FPrintRange, *card)) return FBack;
    return palette.color(QPalette::Disabled, QPalette::Text);
}

void TTagListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString line = index.data(Qt::DisplayRole).toString();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // Font and pen are changed below, and the view uses the same painter for its other items, so
    // its state is saved and restored.
    painter->save();
    painter->fillRect(option.rect, selected ? option.palette.color(QPalette::Highlight) : BackgroundOf(line, option.palette));
    QFont font = option.font;
    font.setPointSize(FontSize);
    painter->setFont(font);
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : FFront);
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
    painter->restore();
}

QSize TTagListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Only the width depends on the line.
    return {QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight};
}

}  // namespace tavomir
