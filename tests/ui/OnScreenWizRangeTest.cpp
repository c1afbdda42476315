// The range editor on a real X server: the range built from a range and a single card is shown in
// the result field. Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "ui/ScreenCapture.h"
#include "ui/TfrmWizRange.h"

namespace tavomir {
namespace {

TEST(OnScreenWizRangeTest, TheResultFieldShowsTheRange) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmWizRange editor;
    editor.findChild<QLineEdit*>("edtFrom")->setText("1");
    editor.findChild<QLineEdit*>("edtTo")->setText("5");
    editor.btnAddRangeClick();
    editor.findChild<QLineEdit*>("edtSingle")->setText("7");
    editor.btnAddSingleClick();
    editor.findChild<QLineEdit*>("edtFrom")->clear();
    editor.findChild<QLineEdit*>("edtTo")->clear();
    editor.findChild<QLineEdit*>("edtSingle")->clear();
    editor.move(0, 0);
    editor.show();
    ASSERT_TRUE(WaitUntilExposed(editor));
    Settle(300);
    const QImage screen = Rgb(editor.screen()->grabWindow(editor.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("range_editor.png")));
    EXPECT_EQ(editor.GetRangeText(), "1-5,7");
    const auto inkIn = [&](const char* name) {
        auto* field = editor.findChild<QLineEdit*>(name);
        return PixelsNear(screen, field->rect().translated(field->mapTo(&editor, QPoint(0, 0))).adjusted(2, 2, -2, -2), Qt::black);
    };
    EXPECT_GT(inkIn("edtReturn"), 15);
    EXPECT_EQ(inkIn("edtFrom"), 0);
}

}  // namespace
}  // namespace tavomir
