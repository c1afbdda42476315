// TfrmColor: the screen picker, which takes the colour of the pixel under the mouse until the
// dialog or the application loses the focus.
#include "ui/TfrmColor.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace tavomir {

namespace {

// The platforms that draw into memory have no desktop behind the windows to read.
bool HasDesktop() {
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

// The colour of one pixel of the desktop; nothing where no screen can be read (a run without a
// display, say).
std::optional<QRgb> DesktopPixel(const QPoint& position) {
    if (!HasDesktop()) return std::nullopt;
    QScreen* screen = QGuiApplication::screenAt(position);
    if (screen == nullptr) return std::nullopt;
    const QPoint onScreen = position - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1) return std::nullopt;
    return pixel.pixel(0, 0);
}

}  // namespace

void TfrmColor::actPickerExecute() {
    if (IsPicking()) return;
    timPicker->start();
    FApplicationWatch = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                                &TfrmColor::ApplicationStateChanged);
}

void TfrmColor::timPickerTimer() {
    if (const std::optional<QRgb> pixel = DesktopPixel(QCursor::pos())) SetColorText(ColorToHex(PixelToColor(*pixel)));
}

bool TfrmColor::IsPicking() const { return timPicker->isActive(); }

void TfrmColor::StopPicker() {
    timPicker->stop();
    disconnect(FApplicationWatch);
}

void TfrmColor::ApplicationStateChanged(Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) StopPicker();
}

void TfrmColor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) StopPicker();
    QDialog::changeEvent(event);
}

}  // namespace tavomir
