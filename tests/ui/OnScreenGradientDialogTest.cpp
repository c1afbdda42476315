// The gradient dialog on a real X server: the preview shows the deck's fill of the gradient,
// red at one end and blue at the other. Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "deck/TDeck.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmGradient.h"

namespace tavomir {
namespace {

TEST(OnScreenGradientDialogTest, ThePreviewShowsTheGradient) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TDeck deck;
    TfrmGradient dialog(&deck);
    dialog.LoadGradientText(QStringLiteral("#0000FF#FF0000@0"));
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(400);
    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("gradient_dialog.png")));
    auto* preview = dialog.findChild<QLabel*>(QStringLiteral("imGradient"));
    const QRect area(preview->mapTo(&dialog, QPoint(0, 0)), preview->size());
    const int strip = area.width() / 10;
    const QRect leftEnd(area.left(), area.top(), strip, area.height());
    const QRect rightEnd(area.right() - strip, area.top(), strip, area.height());
    const int half = strip * area.height() / 2;
    const bool redToBlue = PixelsNear(screen, leftEnd, Qt::red) > half && PixelsNear(screen, rightEnd, Qt::blue) > half;
    const bool blueToRed = PixelsNear(screen, leftEnd, Qt::blue) > half && PixelsNear(screen, rightEnd, Qt::red) > half;
    EXPECT_TRUE(redToBlue || blueToRed);
}

}  // namespace
}  // namespace tavomir
