// TPickerRectShape: moving and resizing the picker's rectangle with the mouse.
#include "ui/TPickerRectShape.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tavomir {

namespace {

// How near the right or bottom edge a press grabs the edge rather than the whole rectangle.
constexpr int EdgeGrip = 6;
// Lower limit for both sides, so that dragging an edge past the opposite one cannot give an empty
// or negative size.
constexpr int SmallestSide = 2;

}  // namespace

TPickerRectShape::TPickerRectShape(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shRect"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, Qt sends moves only while a button is held, and the hover cursor would not
    // change.
    setMouseTracking(true);
}

void TPickerRectShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so a shape 100 wide is
    // drawn with 99 to keep its right line at x 99, inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TPickerRectShape::TDrag TPickerRectShape::DragAt(QPoint position) const {
    // With a width of 100, x from 94 on grabs the right edge.
    const bool right = position.x() >= width() - EdgeGrip;
    const bool bottom = position.y() >= height() - EdgeGrip;
    if (right && bottom) return TDrag::Corner;
    if (right) return TDrag::Right;
    if (bottom) return TDrag::Bottom;
    return TDrag::Move;
}

void TPickerRectShape::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    FDrag = DragAt(event->position().toPoint());
    // Kept in the parent's coordinates, because the shape's own origin shifts while it is being
    // moved.
    FPressInParent = mapToParent(event->position().toPoint());
    FPressGeometry = geometry();
}

void TPickerRectShape::mouseMoveEvent(QMouseEvent* event) {
    if (FDrag == TDrag::None) {
        const TDrag hover = DragAt(event->position().toPoint());
        setCursor(hover == TDrag::Corner ? Qt::SizeFDiagCursor
                  : hover == TDrag::Right ? Qt::SizeHorCursor
                  : hover == TDrag::Bottom ? Qt::SizeVerCursor
                                           : Qt::SizeAllCursor);
        return;
    }
    // The whole distance since the press is applied to the geometry at the press, so clamping
    // leaves no drift: a width of 50 dragged by -60 stops at 2, and back at -10 it is 40 again.
    const QPoint moved = mapToParent(event->position().toPoint()) - FPressInParent;
    QRect bounds = FPressGeometry;
    if (FDrag == TDrag::Move) bounds.translate(moved);
    if (FDrag == TDrag::Right || FDrag == TDrag::Corner) bounds.setWidth(std::max(SmallestSide, FPressGeometry.width() + moved.x()));
    if (FDrag == TDrag::Bottom || FDrag == TDrag::Corner)
        bounds.setHeight(std::max(SmallestSide, FPressGeometry.height() + moved.y()));
    setGeometry(bounds);
}

void TPickerRectShape::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    // Reset before the handler runs, so the drag is already over for it and later moves only set
    // the cursor.
    FDrag = TDrag::None;
    if (FReleased) FReleased();
}

}  // namespace tavomir
