// The main window on a real X server: what the screen shows after a script was opened and
// validated. Run by CTest in a virtual X server; skipped on the offscreen platform.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/TScriptEditor.h"

namespace tavomir {
namespace {

// How many pixels of the rectangle of the picture come close to the colour.
int PixelsNear(const QImage& picture, const QRect& area, QColor color) {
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
bool WaitUntilExposed(QWidget& window) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) return true;
        QThread::msleep(20);
    }
    return false;
}

void Settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

using OnScreenTest = MainWindowTest;

TEST_F(OnScreenTest, TheWindowShowsTheScriptAndTheValidStatus) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = StartWindow();
    window.OpenScriptFile(WriteScript("first.tvm"));
    window.showNormal();
    window.resize(1000, 700);
    ASSERT_TRUE(WaitUntilExposed(window));
    window.actValidateExecute();
    Settle(500);
    ASSERT_EQ(window.StatusText(), QStringLiteral("Deck valid"));

    const QImage screen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(screen.isNull());
    const qreal scale = screen.width() / qreal(window.width());
    const auto onScreen = [&](const QWidget* widget) {
        const QRect area(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        return QRect((area.topLeft() * scale), area.size() * scale);
    };
    const QRect editorArea = onScreen(window.CurrentEditor());
    // The directive names are drawn in the keyword colour (red unless set otherwise).
    EXPECT_GT(PixelsNear(screen, editorArea, QColor(255, 0, 0)), 20);
    // The status label shows its text in dark pixels on the window's background.
    QWidget* status = window.findChild<QWidget*>(QStringLiteral("labLog"));
    ASSERT_NE(status, nullptr);
    EXPECT_GT(PixelsNear(screen, onScreen(status), QColor(0, 0, 0)), 20);
    const QImage statusAlone = status->grab().toImage();
    EXPECT_GT(PixelsNear(statusAlone.convertToFormat(QImage::Format_RGB32), statusAlone.rect(), QColor(0, 0, 0)), 20);
    if (HasFailure()) screen.save(QStringLiteral("ui_screen_failure.png"));
}

}  // namespace
}  // namespace tavomir
