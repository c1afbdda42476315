// TVisualCommandsDelegate: draws the lines of the visual editor's commands list, 24 pixels high,
// each with its check mark, the glyph of its object's tool when the setting "img_buttons" asks for
// it, and the object's caption on one line.
#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

#include <vector>

namespace tavomir {

class TVisualCommandsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int LineHeight = 24;
    // The line's glyph number, -1 for none.
    static constexpr int GlyphRole = Qt::UserRole + 1;

    void SetGlyphs(const std::vector<QPixmap>& glyphs) { FGlyphs = glyphs; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The glyph of the line, or a null pixmap when none is to be drawn.
    QPixmap GlyphOf(const QModelIndex& index) const;
    QRect PaintCheck(QPainter* painter, const QStyleOptionViewItem& option) const;

    std::vector<QPixmap> FGlyphs;
};

}  // namespace tavomir
