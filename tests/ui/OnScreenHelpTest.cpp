// The help window on a real X server: the help of a directive is shown as text. Skipped on the
// offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>

#include "platform/SettingsFile.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmHelp.h"

namespace tavomir {
namespace {

TEST(OnScreenHelpTest, TheHelpOfUnitIsShown) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    QFile::remove(SettingsFileName());
    TfrmHelp help;
    help.move(0, 0);
    help.resize(500, 400);
    help.ShowDirectiveHelp("UNIT");
    ASSERT_TRUE(WaitUntilExposed(help));
    Settle(400);
    const QImage screen = Rgb(help.screen()->grabWindow(help.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("help_window.png")));
    EXPECT_EQ(help.windowTitle(), "Help: UNIT");
    auto* text = help.findChild<QTextEdit*>("redHelp");
    const QRect area = text->viewport()->rect().translated(text->viewport()->mapTo(&help, QPoint(0, 0)));
    // The bold heading at the top, the syntax and the parameter below it.
    EXPECT_GT(PixelsNear(screen, QRect(area.left(), area.top(), area.width(), 30), Qt::black), 30);
    EXPECT_GT(PixelsNear(screen, QRect(area.left(), area.top() + 30, area.width(), 120), Qt::black), 60);
}

}  // namespace
}  // namespace tavomir
