// TCardImageView: a built picture stretched over the control (the card of the main window's card
// panel, the card preview's card, the canvas view's canvas), which reports its clicks, pointer
// moves and keys.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace tavomir {

class TCardImageView : public QWidget {
    Q_OBJECT
public:
    explicit TCardImageView(QWidget* parent = nullptr);

    // A null image shows an empty control.
    void SetImage(QImage image);
    const QImage& Image() const { return FImage; }

    std::function<void()> OnClick;  // every left click, before the mouse-up handler
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers)> OnMouseDown;
    std::function<void()> OnDoubleClick;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnMouseUp;
    std::function<void(QPoint, Qt::KeyboardModifiers)> OnMouseMove;
    std::function<void(int key)> OnKeyUp;
    // A wheel turn: true when it was used.
    std::function<bool(int turn)> OnWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QImage FImage;
};

}  // namespace tavomir
