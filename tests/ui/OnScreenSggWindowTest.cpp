// The Screentop dialog on a real X server: where it opens and the JSON its memo shows after
// Create, read from the screen itself. Run by CTest in a virtual X server; skipped offscreen.
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ui/ScreenCapture.h"
#include "ui/SggWindowFixture.h"

namespace tavomir {
namespace {

using OnScreenTfrmModSGG = SggWindowTest;

TEST_F(OnScreenTfrmModSGG, CreateShowsTheJsonInTheMemoOnScreen) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmModSGG& dialog = OpenDialog();
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    const QRect available = dialog.screen()->availableGeometry();
    EXPECT_LE((ShownFrame(dialog).center() - available.center()).manhattanLength(), CentringTolerance(dialog));

    auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("meJson"));
    ASSERT_NE(memo, nullptr);
    const QImage emptyMemo = Rgb(memo->viewport()->grab().toImage());
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnTableRead")), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnCreate")), Qt::LeftButton);
    Settle(500);
    ASSERT_TRUE(memo->toPlainText().startsWith(QStringLiteral("{\n  \"1\": {")));

    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    ASSERT_EQ(screen.width(), dialog.width());
    QWidget* viewport = memo->viewport();
    const QImage memoOnScreen = screen.copy(QRect(viewport->mapTo(&dialog, QPoint(0, 0)), viewport->size()));
    EXPECT_LE(DifferingPixels(memoOnScreen, Rgb(viewport->grab().toImage())), 4);
    EXPECT_GT(DifferingPixels(memoOnScreen, emptyMemo), 200);
    EXPECT_GT(PixelsNear(memoOnScreen, memoOnScreen.rect(), QColor(0, 0, 0)), 200);
}

}  // namespace
}  // namespace tavomir
