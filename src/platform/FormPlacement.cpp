// Windows remember their size, position and maximized state in a section of the settings file
// ("form_main", "form_log" and the others), with a window that would come back off screen centred.
#include "platform/FormPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "platform/SettingsFile.h"

namespace tavomir {

namespace {

const QString KeyWidth = QStringLiteral("win_width");
const QString KeyHeight = QStringLiteral("win_height");
const QString KeyLeft = QStringLiteral("win_left");
const QString KeyTop = QStringLiteral("win_top");
const QString KeyMaximized = QStringLiteral("maximized");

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

}  // namespace

TScreenLayout TScreenLayout::Current() {
    TScreenLayout layout;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return layout;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) layout.Screen = primary->size();
    for (const QScreen* screen : QGuiApplication::screens()) layout.Monitors.append(screen->geometry());
    return layout;
}

TFormPlacement RestoreFormPlacement(const QString& section, int defaultWidth, int defaultHeight,
                                    bool defaultMaximized, const TScreenLayout& screens) {
    // Integer division drops the fraction toward zero, also for a default wider than the screen.
    const int centredLeft = (screens.Screen.width() - defaultWidth) / 2;
    const int centredTop = (screens.Screen.height() - defaultHeight) / 2;
    TFormPlacement placement;
    placement.Width = ReadIniInteger(section, KeyWidth, defaultWidth);
    placement.Height = ReadIniInteger(section, KeyHeight, defaultHeight);
    placement.Left = ReadIniInteger(section, KeyLeft, centredLeft);
    placement.Top = ReadIniInteger(section, KeyTop, centredTop);
    if (IsOffScreen(placement, screens)) {
        placement.Left = centredLeft;
        placement.Top = centredTop;
    }
    placement.Maximized = ReadIniBool(section, KeyMaximized, defaultMaximized);
    return placement;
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
