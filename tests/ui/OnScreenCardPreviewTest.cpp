// The card preview window on a real X server, read from the screen. Run by CTest in a virtual X
// server; skipped on the offscreen platform.
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

#include "ui/CardPreviewWindowFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TCardImageView.h"

namespace tavomir {
namespace {

using OnScreenCardPreview = CardPreviewWindowTest;

// Card 1 red, card 2 blue, each filling its 2 x 3 cm card.
constexpr const char* TwoColourDeck =
    "CARDSIZE=2,3\nRECTANGLE=\"1-2\", 0, 0, 2, 3, #FF0000\nRECTANGLE=\"2\", 0, 0, 2, 3, #0000FF\n";

QImage GrabWindow(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

QRect AreaIn(const QWidget& window, const QWidget& widget) { return {widget.mapTo(&window, QPoint(0, 0)), widget.size()}; }

// The screen shows the red first card pixel for pixel, and the blue second one after ">".
TEST_F(OnScreenCardPreview, TheScreenShowsTheCurrentCardAndFollowsTheButtons) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = BuiltWindow(TwoColourDeck);
    TfrmReport& preview = PreviewOf(window);
    preview.SetStretch(false);
    preview.SetZoom(1);
    preview.resize(400, 500);
    window.CurrentDeck()->SetPreviewVisible(true);
    ASSERT_TRUE(WaitUntilExposed(preview));
    Settle(300);
    auto* card = preview.findChild<TCardImageView*>("dbiPreview");
    const QRect shown = AreaIn(preview, *card);
    ASSERT_EQ(shown.size(), QSize(236, 354));
    const int cardPixels = shown.width() * shown.height();
    QImage screen = GrabWindow(preview);
    EXPECT_GT(PixelsNear(screen, shown, QColor(255, 0, 0)), cardPixels * 9 / 10);
    EXPECT_EQ(PixelsNear(screen, shown, QColor(0, 0, 255)), 0);

    preview.findChild<QToolButton*>("btnNext")->click();
    Settle(300);
    screen = GrabWindow(preview);
    EXPECT_GT(PixelsNear(screen, shown, QColor(0, 0, 255)), cardPixels * 9 / 10);
    EXPECT_EQ(PixelsNear(screen, shown, QColor(255, 0, 0)), 0);
    EXPECT_LE(DifferingPixels(screen.copy(shown), Rgb(card->grab().toImage())), 8);
}

}  // namespace
}  // namespace tavomir
