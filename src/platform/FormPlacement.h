// Windows remember their size, position and maximized state in a section of the settings file
// ("form_main", "form_log" and the others), with a window that would come back off screen centred.
#pragma once

#include <QList>

#include <algorithm>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/TIniFile.h"

namespace tavomir {

struct TFormPlacement {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Maximized = false;
};

// The primary screen's size, the geometry of every monitor, the room the primary screen leaves
// to windows (without its task bars; an empty room limits nothing) and what a window manager's
// frame adds to a window's size (its borders and title bar; nothing on the offscreen platform).
struct TScreenLayout {
    QSize Screen;
    QList<QRect> Monitors;
    QRect Room;
    QSize FrameAllowance;

    // The layout of the running application's screens (empty without a GUI application).
    static TScreenLayout Current();
};

// Reads "win_width", "win_height", "win_left", "win_top" and "maximized" of the section. No
// window comes back larger than the screen's room (less a title bar's height): a
// stored or default size beyond it shrinks to it, and a shrunk window lies inside the room. A
// window with nothing stored, or that would lie off the primary screen or on no monitor, is
// centred by its default size, frame included, in the primary screen's room (on the whole screen
// when the room is not known).
TFormPlacement RestoreFormPlacement(const QString& section, int defaultWidth, int defaultHeight,
                                    bool defaultMaximized, const TScreenLayout& screens);
// A window of the size, shrunk into the screen's room when larger, centred with its frame in the
// room (on the whole screen when the room is not known): for a window that remembers no place.
TFormPlacement CentredPlacement(int width, int height, const TScreenLayout& screens);
// The largest size a window may take so that it and its frame lie in the room; empty when the
// room limits nothing.
QSize LargestWindowSize(const TScreenLayout& screens);
// Whether the section holds a window's place: a window that has been closed once has stored it.
bool HasFormPlacement(const QString& section);
// Writes the five keys; a maximized window stores its maximized bounds.
TFileResult SaveFormPlacement(const QString& section, const TFormPlacement& placement);

// The same on a window object with the usual widget members (resize, move, setWindowState,
// windowState, x, y, width, height, isMaximized, minimumSizeHint), so that the window layers can
// call it directly and the core needs no widget header. The window never opens smaller than its
// controls need.
template <typename TWindow>
void RestoreFormPlacement(TWindow& window, const QString& section, int defaultWidth, int defaultHeight,
                          bool defaultMaximized = false) {
    const QSize least = window.minimumSizeHint();
    if (least.isValid()) {
        defaultWidth = std::max(defaultWidth, least.width());
        defaultHeight = std::max(defaultHeight, least.height());
    }
    TFormPlacement placement = RestoreFormPlacement(section, defaultWidth, defaultHeight,
                                                    defaultMaximized, TScreenLayout::Current());
    if (least.isValid()) {
        placement.Width = std::max(placement.Width, least.width());
        placement.Height = std::max(placement.Height, least.height());
    }
    window.resize(placement.Width, placement.Height);
    window.move(placement.Left, placement.Top);
    if (placement.Maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
    else window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
}

template <typename TWindow>
TFileResult SaveFormPlacement(const TWindow& window, const QString& section) {
    return SaveFormPlacement(section, TFormPlacement{window.x(), window.y(), window.width(), window.height(),
                                                     window.isMaximized()});
}

}  // namespace tavomir
