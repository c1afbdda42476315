// TPickerRectShape: the rectangle of the rectangle picker, drawn as a black outline over the
// card; dragged inside it moves, dragged by its right or bottom edge it resizes, and it reports
// each release of the mouse.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>

namespace tavomir {

class TPickerRectShape : public QWidget {
    Q_OBJECT
public:
    explicit TPickerRectShape(QWidget* parent);

    // Runs after every mouse release on the shape, with its bounds in the parent.
    void SetReleased(std::function<void()> handler) { FReleased = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class TDrag { None, Move, Right, Bottom, Corner };
    TDrag DragAt(QPoint position) const;

    std::function<void()> FReleased;
    TDrag FDrag = TDrag::None;
    QPoint FPressInParent;
    QRect FPressGeometry;
};

}  // namespace tavomir
