// The Game Crafter window on a real X server, logged in to a server of the test's own: the lists
// and the log it shows, read from the screen itself. Run by CTest in a virtual X server; skipped
// offscreen.
#include <QComboBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

#include "ui/ScreenCapture.h"
#include "ui/TgcWindowFixture.h"

namespace tavomir {
namespace {

using OnScreenTfrmModTGC = TgcWindowTest;

TEST_F(OnScreenTfrmModTGC, ALoggedInWindowShowsItsListsAndLogOnScreen) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmModTGC& dialog = OpenDialog();
    auto* memo = Child<QPlainTextEdit>("meLog");
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    const QImage emptyLog = Rgb(memo->viewport()->grab().toImage());
    LogIn();
    Click("btnGetGames");
    Click("btnGetDecks");
    Settle(500);
    ASSERT_TRUE(dialog.LoggedIn());
    ASSERT_EQ(Child<QComboBox>("cbGame")->currentText(), QStringLiteral("Alpha"));

    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    ASSERT_EQ(screen.width(), dialog.width());
    // The log on screen is the memo's own picture, and it has lines of dark text.
    QWidget* viewport = memo->viewport();
    const QImage logOnScreen = screen.copy(QRect(viewport->mapTo(&dialog, QPoint(0, 0)), viewport->size()));
    EXPECT_LE(DifferingPixels(logOnScreen, Rgb(viewport->grab().toImage())), 4);
    EXPECT_GT(DifferingPixels(logOnScreen, emptyLog), 200);
    EXPECT_GT(PixelsNear(logOnScreen, logOnScreen.rect(), QColor(0, 0, 0)), 100);
    // The game list shows the chosen game's name.
    auto* games = Child<QComboBox>("cbGame");
    const QImage gameOnScreen = screen.copy(QRect(games->mapTo(&dialog, QPoint(0, 0)), games->size()));
    EXPECT_LE(DifferingPixels(gameOnScreen, Rgb(games->grab().toImage())), 40);
    EXPECT_GT(PixelsNear(gameOnScreen, gameOnScreen.rect(), QColor(0, 0, 0)), 20);
}

}  // namespace
}  // namespace tavomir
