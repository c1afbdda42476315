// What the screen should hold where a control is shown: a control of the same kind, look and
// size, set up by the test, drawn offscreen.
#pragma once

#include <QImage>
#include <QScreen>
#include <QWidget>

#include <functional>

#include "ui/ScreenCapture.h"

namespace tavomir {

template <typename TControl>
QImage TwinShowing(const TControl& shown, const std::function<void(TControl&)>& setUp) {
    TControl twin;
    twin.setPalette(shown.palette());
    twin.setFont(shown.font());
    twin.resize(shown.size());
    setUp(twin);
    return Rgb(twin.grab().toImage());
}

// The control's rectangle of a picture of the whole window.
inline QImage PartOfWindow(const QImage& window, const QWidget& top, const QWidget& control) {
    return window.copy(QRect(control.mapTo(&top, QPoint(0, 0)), control.size()));
}

// The window as the screen shows it; null when the grab failed.
inline QImage ScreenOf(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

}  // namespace tavomir
