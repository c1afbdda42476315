// The HTMLIMAGE tag dialog on a real X server: its five fields show the kept values. Skipped on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "platform/SettingsFile.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmInsertHTMLimg.h"

namespace tavomir {
namespace {

TEST(OnScreenInsertHTMLimgTest, TheFieldsShowTheirValues) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    QFile::remove(SettingsFileName());
    TfrmInsertHTMLimg dialog;
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("insert_htmlimage_dialog.png")));
    EXPECT_EQ(dialog.windowTitle(), "Insert HTMLIMAGE");
    for (const char* name : {"edtTagIni", "edtTagEnd", "edtWidth", "edtHeight", "edtFlags"}) {
        auto* field = dialog.findChild<QLineEdit*>(name);
        const QRect area = field->rect().translated(field->mapTo(&dialog, QPoint(0, 0))).adjusted(2, 2, -2, -2);
        EXPECT_GT(PixelsNear(screen, area, Qt::black), 3) << name;
    }
}

}  // namespace
}  // namespace tavomir
