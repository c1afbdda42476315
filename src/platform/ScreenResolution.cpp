// ScreenPixelsPerInch: the display's logical resolution.
#include "platform/ScreenResolution.h"

#include <QGuiApplication>
#include <QScreen>

namespace tavomir {

double ScreenPixelsPerInch() {
    constexpr double HeadlessPixelsPerInch = 96;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return HeadlessPixelsPerInch;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : HeadlessPixelsPerInch;
}

}  // namespace tavomir
