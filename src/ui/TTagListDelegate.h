// Paints the lines of the tag list: the settings' text colours, grey for a card outside the card
// store's print range, the system's highlight for the selected line.
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace tavomir {

class TTagListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int ItemHeight = 13;
    static constexpr int FontSize = 8;

    explicit TTagListDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void SetColors(QColor front, QColor back) {
        FFront = front;
        FBack = back;
    }
    QColor Front() const { return FFront; }
    QColor Back() const { return FBack; }
    // An empty range lets every card through.
    void SetPrintRange(const QString& range) { FPrintRange = range; }
    // The background of an unselected line: grey while a print range leaves its card out.
    QColor BackgroundOf(const QString& line, const QPalette& palette) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QColor FFront = Qt::black;
    QColor FBack = Qt::white;
    QString FPrintRange;
};

}  // namespace tavomir
