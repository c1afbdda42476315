// The colour dialog on a real X server: the screen picker takes the colour under the mouse, and
// the swatch on the screen shows it. Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "ui/ScreenCapture.h"
#include "ui/TfrmColor.h"

namespace tavomir {
namespace {

TEST(OnScreenColorDialogTest, ThePickerTakesTheColourUnderTheMouse) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    const QColor patchColor(0x20, 0x80, 0xC0);
    // A patch that takes no focus, so that the dialog keeps it while the picker runs.
    QLabel patch(nullptr, Qt::ToolTip);
    patch.setAutoFillBackground(true);
    QPalette palette = patch.palette();
    palette.setColor(QPalette::Window, patchColor);
    patch.setPalette(palette);
    patch.setGeometry(700, 100, 120, 120);
    patch.show();

    TfrmColor dialog;
    dialog.move(0, 0);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    ASSERT_TRUE(WaitUntilExposed(patch));
    Settle(300);
    QCursor::setPos(760, 160);
    dialog.actPickerExecute();
    Settle(3 * TfrmColor::PickerInterval + 200);
    EXPECT_EQ(dialog.GetColorText(), QStringLiteral("#2080C0"));

    Settle(200);
    const QImage screen = Rgb(dialog.screen()->grabWindow(0).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("color_dialog.png")));
    auto* swatch = dialog.findChild<QLabel*>(QStringLiteral("shaColor"));
    const QRect onScreen(swatch->mapToGlobal(QPoint(0, 0)), swatch->size());
    EXPECT_GT(PixelsNear(screen, onScreen.adjusted(4, 4, -4, -4), patchColor), onScreen.width() * onScreen.height() / 2);
}

}  // namespace
}  // namespace tavomir
