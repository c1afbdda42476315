// The ICON tag dialog on a real X server: the width field shows its kept value. Skipped on the
// offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "platform/SettingsFile.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmInsertICONimg.h"

namespace tavomir {
namespace {

TEST(OnScreenInsertICONimgTest, TheWidthFieldShowsTheKeptWidth) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    QFile::remove(SettingsFileName());
    ASSERT_TRUE(WriteIniString("main", "hti_htmiwid", "12345"));
    TfrmInsertICONimg dialog;
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("insert_icon_dialog.png")));
    EXPECT_EQ(dialog.windowTitle(), "Insert ICON");
    auto* width = dialog.findChild<QLineEdit*>("edtWidth");
    EXPECT_EQ(width->text(), "12345");
    const QRect field = width->rect().translated(width->mapTo(&dialog, QPoint(0, 0))).adjusted(2, 2, -2, -2);
    EXPECT_GT(PixelsNear(screen, field, Qt::black), 10);
    // The dialog keeps its size.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    QFile::remove(SettingsFileName());
}

}  // namespace
}  // namespace tavomir
