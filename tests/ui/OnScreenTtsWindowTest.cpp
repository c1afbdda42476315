// The Tabletop Simulator dialog on a real X server: where it opens and what its log shows after an
// export, read from the screen itself. Run by CTest in a virtual X server; skipped offscreen.
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "ui/ScreenCapture.h"
#include "ui/TtsWindowFixture.h"

namespace tavomir {
namespace {

using OnScreenTfrmModTTS = TtsWindowTest;

// The dialog opens in the middle of the screen on its export page; after Execute the screen shows
// the log with the two decks' lines, as the log draws them and unlike the empty log it had.
TEST_F(OnScreenTfrmModTTS, ExecuteShowsTheResultInTheLogOnScreen) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmModTTS& dialog = OpenDialog();
    dialog.findChild<QLineEdit*>(QStringLiteral("edtTTSfile"))->setText(SaveFile);
    dialog.findChild<QLineEdit*>(QStringLiteral("edtFolder"))->setText(Folder.path());
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    const QRect available = dialog.screen()->availableGeometry();
    EXPECT_LE((ShownFrame(dialog).center() - available.center()).manhattanLength(), CentringTolerance(dialog));

    auto* log = dialog.findChild<QPlainTextEdit*>(QStringLiteral("meLog"));
    ASSERT_NE(log, nullptr);
    const QImage emptyLog = Rgb(log->viewport()->grab().toImage());
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnExport")), Qt::LeftButton);
    Settle(500);
    ASSERT_EQ(log->toPlainText(), QStringLiteral("Added deck Heroes in TTS file.\nAdded deck Villains in TTS file."));

    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    ASSERT_EQ(screen.width(), dialog.width());  // the comparisons below are pixel for pixel
    QWidget* viewport = log->viewport();
    const QImage logOnScreen = screen.copy(QRect(viewport->mapTo(&dialog, QPoint(0, 0)), viewport->size()));
    EXPECT_LE(DifferingPixels(logOnScreen, Rgb(viewport->grab().toImage())), 4);
    EXPECT_GT(DifferingPixels(logOnScreen, emptyLog), 100);
    // Two lines of dark text on the log's light background.
    EXPECT_GT(PixelsNear(logOnScreen, logOnScreen.rect(), QColor(0, 0, 0)), 100);
}

}  // namespace
}  // namespace tavomir
