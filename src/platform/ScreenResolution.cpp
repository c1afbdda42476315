// ScreenPixelsPerInch: the display's logical resolution.
#include "platform/ScreenResolution.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <atomic>

namespace tavomir {

namespace {

constexpr double HeadlessPixelsPerInch = 96;

// The screens belong to the application's thread: threads that draw cards take what that thread
// read last.
std::atomic<double> LastReadPixelsPerInch{HeadlessPixelsPerInch};

}  // namespace

double ScreenPixelsPerInch() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (qobject_cast<const QGuiApplication*>(application) == nullptr) return HeadlessPixelsPerInch;
    if (QThread::currentThread() != application->thread()) return LastReadPixelsPerInch.load();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double pixelsPerInch = screen ? screen->logicalDotsPerInch() : HeadlessPixelsPerInch;
    LastReadPixelsPerInch.store(pixelsPerInch);
    return pixelsPerInch;
}

}  // namespace tavomir
