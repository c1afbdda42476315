// The dialog "Save deck as a GIF animated image" on a real X server: the transparent colour's
// field shows disabled while "Use a transparent color" is off, and enabled once it is on. Run by
// CTest in a virtual X server; skipped offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"
#include "ui/TfrmSaveGIF.h"
#include "ui/WidgetTwin.h"

namespace tavomir {
namespace {

class OnScreenSaveGIF : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }
};

TEST_F(OnScreenSaveGIF, TheColourFieldFollowsItsSwitch) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(WriteIniString(QStringLiteral("main"), QStringLiteral("output_giftranscolor"), QStringLiteral("#123456")));
    TDMBase module;
    TfrmSaveGIF dialog(module);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    auto* colour = dialog.findChild<QLineEdit*>(QStringLiteral("edtTransColor"));
    ASSERT_NE(colour, nullptr);
    const auto showing = [colour](bool enabled) {
        return TwinShowing<QLineEdit>(*colour, [enabled](QLineEdit& twin) {
            twin.setText(QStringLiteral("#123456"));
            twin.setEnabled(enabled);
        });
    };
    QImage screen = ScreenOf(dialog);
    ASSERT_EQ(screen.width(), dialog.width());
    EXPECT_LE(DifferingPixels(PartOfWindow(screen, dialog, *colour), showing(false)), 4);
    EXPECT_GT(DifferingPixels(PartOfWindow(screen, dialog, *colour), showing(true)), 4);

    dialog.findChild<QCheckBox*>(QStringLiteral("cboTrans"))->setChecked(true);
    Settle(300);
    screen = ScreenOf(dialog);
    EXPECT_LE(DifferingPixels(PartOfWindow(screen, dialog, *colour), showing(true)), 4);
    dialog.reject();
}

}  // namespace
}  // namespace tavomir
