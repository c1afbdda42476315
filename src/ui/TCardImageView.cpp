// TCardImageView: painting the card and passing the mouse and keys on.
#include "ui/TCardImageView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace tavomir {

// Stretches one image over the whole widget and hands mouse, key and wheel events to callbacks set
// by the owner; a callback may stay unset, as each is tested before its call. Releasing the left
// button reports the click first and then the mouse-up. The second press of a double click reaches
// only the double-click handler, not the mouse-down one.
TCardImageView::TCardImageView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dbiCard"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, and OnMouseMove would
    // miss plain hovering.
    setMouseTracking(true);
}

void TCardImageView::SetImage(QImage image) {
    FImage = std::move(image);
    update();
}

void TCardImageView::paintEvent(QPaintEvent*) {
    if (FImage.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), FImage);
}

void TCardImageView::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) OnMouseDown(event->button(), event->modifiers());
}

void TCardImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDoubleClick) OnDoubleClick();
}

void TCardImageView::mouseReleaseEvent(QMouseEvent* event) {
    // Focus is taken before the callbacks run, so one that moves it elsewhere has the last word.
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton && OnClick) OnClick();
    if (OnMouseUp) OnMouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void TCardImageView::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event->position().toPoint(), event->modifiers());
}

void TCardImageView::keyReleaseEvent(QKeyEvent* event) {
    // Releases generated by a key being held down are dropped.
    if (OnKeyUp && !event->isAutoRepeat()) OnKeyUp(event->key());
}

void TCardImageView::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event goes on to the parent widget, which can then scroll.
    if (OnWheel && OnWheel(event->angleDelta().y())) event->accept();
    else event->ignore();
}

}  // namespace tavomir
