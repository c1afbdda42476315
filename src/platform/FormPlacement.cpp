// Windows remember their size, position and maximized state in a section of the settings file
// ("form_main", "form_log" and the others), with a window that would come back off screen centred.
#include "platform/FormPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

#include "platform/SettingsFile.h"

namespace tavomir {

namespace {

const QString KeyWidth = QStringLiteral("win_width");
const QString KeyHeight = QStringLiteral("win_height");
const QString KeyLeft = QStringLiteral("win_left");
const QString KeyTop = QStringLiteral("win_top");
const QString KeyMaximized = QStringLiteral("maximized");

// What a window manager's borders and title bar usually add to a window's own size.
constexpr int FrameAllowanceWidth = 8;
constexpr int FrameAllowanceHeight = 32;

// A size beyond the room shrinks to it; true when it did.
bool FitIntoRoom(int& width, int& height, const TScreenLayout& screens) {
    const QSize largest = LargestWindowSize(screens);
    if (largest.isEmpty() || (width <= largest.width() && height <= largest.height())) return false;
    width = qMin(width, largest.width());
    height = qMin(height, largest.height());
    return true;
}

bool LiesOnSomeMonitor(const TFormPlacement& placement, const TScreenLayout& screens) {
    // Without any known monitor there is nothing to test against.
    if (screens.Monitors.isEmpty()) return true;
    const QRect bounds(placement.Left, placement.Top, placement.Width, placement.Height);
    return std::any_of(screens.Monitors.begin(), screens.Monitors.end(),
                       [&bounds](const QRect& monitor) { return monitor.intersects(bounds); });
}

// Only the primary screen counts: a window on a second monitor to its right is off screen.
bool IsOffScreen(const TFormPlacement& placement, const TScreenLayout& screens) {
    return placement.Left + placement.Width < 0 || placement.Left > screens.Screen.width()
           || placement.Top + placement.Height < 0 || placement.Top > screens.Screen.height()
           || !LiesOnSomeMonitor(placement, screens);
}

// Where a window of the size lies centred with its frame, in the screen's room or, where the room
// is not known, on the whole screen. The sizes are the window's own: the manager's frame comes
// round them, and a window centred by its own size alone reached past the screen's bottom.
QPoint CentredPlace(int width, int height, const TScreenLayout& screens) {
    const QRect area = screens.Room.isEmpty() ? QRect(QPoint(0, 0), screens.Screen) : screens.Room;
    // No frame given is no frame: an empty QSize is -1 by -1.
    const QSize frame = screens.FrameAllowance.expandedTo(QSize(0, 0));
    // Integer division drops the fraction toward zero.
    return {area.left() + (area.width() - width - frame.width()) / 2, area.top() + (area.height() - height - frame.height()) / 2};
}

}  // namespace

QSize LargestWindowSize(const TScreenLayout& screens) {
    if (screens.Room.isEmpty()) return {};
    return {qMax(1, screens.Room.width() - screens.FrameAllowance.width()),
            qMax(1, screens.Room.height() - screens.FrameAllowance.height())};
}

TScreenLayout TScreenLayout::Current() {
    TScreenLayout layout;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return layout;
    // The offscreen platform draws no frames round its windows.
    if (QGuiApplication::platformName() != u"offscreen") layout.FrameAllowance = QSize(FrameAllowanceWidth, FrameAllowanceHeight);
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        layout.Screen = primary->size();
        layout.Room = primary->availableGeometry();
    }
    for (const QScreen* screen : QGuiApplication::screens()) layout.Monitors.append(screen->geometry());
    return layout;
}

TFormPlacement CentredPlacement(int width, int height, const TScreenLayout& screens) {
    FitIntoRoom(width, height, screens);
    const QPoint place = CentredPlace(width, height, screens);
    return {place.x(), place.y(), width, height, false};
}

TFormPlacement RestoreFormPlacement(const QString& section, int defaultWidth, int defaultHeight,
                                    bool defaultMaximized, const TScreenLayout& screens) {
    const TFormPlacement centred = CentredPlacement(defaultWidth, defaultHeight, screens);
    TFormPlacement placement;
    placement.Width = ReadIniInteger(section, KeyWidth, centred.Width);
    placement.Height = ReadIniInteger(section, KeyHeight, centred.Height);
    placement.Left = ReadIniInteger(section, KeyLeft, centred.Left);
    placement.Top = ReadIniInteger(section, KeyTop, centred.Top);
    if (FitIntoRoom(placement.Width, placement.Height, screens)) {
        const QSize largest = LargestWindowSize(screens);
        placement.Left = qBound(screens.Room.left(), placement.Left, screens.Room.left() + largest.width() - placement.Width);
        placement.Top = qBound(screens.Room.top(), placement.Top, screens.Room.top() + largest.height() - placement.Height);
    }
    if (IsOffScreen(placement, screens)) {
        placement.Left = centred.Left;
        placement.Top = centred.Top;
    }
    placement.Maximized = ReadIniBool(section, KeyMaximized, defaultMaximized);
    return placement;
}

bool HasFormPlacement(const QString& section) {
    constexpr int Missing = std::numeric_limits<int>::min();
    return ReadIniInteger(section, KeyLeft, Missing) != Missing;
}

TFileResult SaveFormPlacement(const QString& section, const TFormPlacement& placement) {
    const TFileResult results[] = {
        WriteIniInteger(section, KeyWidth, placement.Width),
        WriteIniInteger(section, KeyHeight, placement.Height),
        WriteIniInteger(section, KeyLeft, placement.Left),
        WriteIniInteger(section, KeyTop, placement.Top),
        WriteIniBool(section, KeyMaximized, placement.Maximized),
    };
    for (const TFileResult& result : results)
        if (!result) return result;
    return {};
}

}  // namespace tavomir
