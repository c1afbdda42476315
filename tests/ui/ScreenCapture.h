// Helpers for tests that read what a real X server shows: waiting for a window to appear and
// comparing pictures taken from the screen.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace tavomir {

// How many pixels of the rectangle of the picture come close to the colour.
inline int PixelsNear(const QImage& picture, const QRect& area, QColor color) {
    int count = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) < 60 && std::abs(pixel.green() - color.green()) < 60 &&
                std::abs(pixel.blue() - color.blue()) < 60)
                ++count;
        }
    return count;
}

// Lets the window system show and paint the window; false when it never became visible.
inline bool WaitUntilExposed(QWidget& window) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) return true;
        QThread::msleep(20);
    }
    return false;
}

// The window's rectangle with the window manager's frame. Qt reads the frame's margins from the X
// server when it first needs them; read while the manager is still reparenting the window they
// come out negative, and the "frame" is smaller than the window it frames (seen as 1 x 1 around a
// 738 x 445 dialog). Such a reading is no frame at all, so the window's own rectangle stands.
inline QRect ShownFrame(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return frame.contains(inside) ? frame : inside;
}

// How far the middle of a window centred on the screen may lie from the screen's middle: a few
// pixels of rounding, and half the frame a window manager adds once the window is shown (the
// window was centred before the manager framed it).
inline int CentringTolerance(const QWidget& window) {
    const QRect frame = ShownFrame(window);
    const QRect inside = window.geometry();
    return 4 + (frame.width() - inside.width() + 1) / 2 + (frame.height() - inside.height() + 1) / 2;
}

inline void Settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// How many pixels of two pictures of the same size differ by more than a rounding.
inline int DifferingPixels(const QImage& first, const QImage& second) {
    if (first.size() != second.size()) return first.width() * first.height() + 1;
    int count = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 || std::abs(qBlue(a) - qBlue(b)) > 8)
                ++count;
        }
    return count;
}

inline QImage Rgb(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

// A label of the kind, look and size of the one shown, showing the text, drawn offscreen: what
// the screen should hold where the label is.
template <typename TLabel = QLabel>
QImage LabelShowing(const QLabel& shown, const QString& text) {
    TLabel label;
    label.setPalette(shown.palette());
    label.setFont(shown.font());
    label.setAlignment(shown.alignment());
    label.setMargin(shown.margin());
    label.setIndent(shown.indent());
    label.setFrameStyle(shown.frameStyle());
    label.setAutoFillBackground(shown.autoFillBackground());
    label.setText(text);
    label.resize(shown.size());
    return Rgb(label.grab().toImage());
}

}  // namespace tavomir
