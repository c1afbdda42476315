// Windows that open in the middle of the screen.
#include "ui/ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tavomir {

// Works on outer frames, title bar and borders included: CentreOnScreen moves the window itself,
// while PlaceClearOf only computes a rectangle and leaves the move to its caller.
void CentreOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

QRect PlaceClearOf(const QRect& frame, const QRect& kept, const QRect& area) {
    if (!frame.intersects(kept)) return frame;
    // QRect's bottom is inclusive, hence the 1: a kept bottom of 199 puts the frame's top at 200.
    const QRect below = frame.translated(0, kept.bottom() + 1 - frame.top());
    if (below.bottom() <= area.bottom()) return below;
    const QRect above = frame.translated(0, kept.top() - 1 - frame.bottom());
    if (above.top() >= area.top()) return above;
    return frame;
}

}  // namespace tavomir
