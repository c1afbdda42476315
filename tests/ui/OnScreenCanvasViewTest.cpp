// The canvas view on a real X server, read from the screen. Run by CTest in a virtual X server;
// skipped on the offscreen platform.
#include <QGuiApplication>
#include <QScreen>

#include "ui/CardPreviewWindowFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TCardImageView.h"

namespace tavomir {
namespace {

using OnScreenCanvasView = CardPreviewWindowTest;

// A canvas left teal above and orange below, drawn with OVERSAMPLE 2.
constexpr const char* HalvedCanvas = "CARDSIZE=2,2\nCANVASSIZE=4,4\nDPI=150\nOVERSAMPLE=2\n";

QImage GrabWindow(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

QRect AreaIn(const QWidget& window, const QWidget& widget) { return {widget.mapTo(&window, QPoint(0, 0)), widget.size()}; }

// The canvas bitmap shown at half its pixels at zoom 1, its colours where they were drawn.
TEST_F(OnScreenCanvasView, TheScreenShowsTheCanvasAtTheZoom) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = BuiltWindow(HalvedCanvas);
    TDeck& deck = *window.CurrentDeck();
    QImage& bitmap = deck.CardState().Work.Bitmap(1);
    ASSERT_FALSE(bitmap.isNull());
    bitmap.fill(QColor(0, 128, 128));
    for (int y = bitmap.height() / 2; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) bitmap.setPixelColor(x, y, QColor(255, 140, 0));
    TfrmCanvas& canvas = CanvasOf(window);
    canvas.SetStretch(false);
    canvas.SetZoom(1);
    canvas.resize(500, 500);
    deck.SetCanvasViewVisible(true);
    ASSERT_TRUE(WaitUntilExposed(canvas));
    Settle(300);
    auto* picture = canvas.findChild<TCardImageView*>("imgCard");
    const QRect shown = AreaIn(canvas, *picture);
    ASSERT_EQ(shown.size(), QSize(bitmap.width() / 2, bitmap.height() / 2));
    const QImage screen = GrabWindow(canvas);
    const QRect upper(shown.topLeft(), QSize(shown.width(), shown.height() / 2 - 2));
    const QRect lower(QPoint(shown.left(), shown.top() + shown.height() / 2 + 2), upper.size());
    const int halfPixels = upper.width() * upper.height();
    EXPECT_GT(PixelsNear(screen, upper, QColor(0, 128, 128)), halfPixels * 9 / 10);
    EXPECT_GT(PixelsNear(screen, lower, QColor(255, 140, 0)), halfPixels * 9 / 10);
    EXPECT_EQ(PixelsNear(screen, upper, QColor(255, 140, 0)), 0);
    EXPECT_LE(DifferingPixels(screen.copy(shown), Rgb(picture->grab().toImage())), 8);
}

}  // namespace
}  // namespace tavomir
