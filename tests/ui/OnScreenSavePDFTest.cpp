// The dialog "Save deck as a PDF file" on a real X server: without the CMYK copy the Ghostscript
// field shows disabled, and checking the copy shows it enabled. Run by CTest in a virtual X
// server; skipped offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"
#include "ui/TfrmSavePDF.h"
#include "ui/WidgetTwin.h"

namespace tavomir {
namespace {

class OnScreenSavePDF : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }
};

TEST_F(OnScreenSavePDF, TheGhostscriptFieldFollowsTheCopySwitch) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TDMBase module;
    TfrmSavePDF dialog(module, nullptr);
    dialog.SetGhostscriptProgram(QStringLiteral("/usr/bin/gs"));
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    auto* program = dialog.findChild<QLineEdit*>(QStringLiteral("edtFileCIM"));
    ASSERT_NE(program, nullptr);
    const auto showing = [program](bool enabled) {
        return TwinShowing<QLineEdit>(*program, [enabled](QLineEdit& twin) {
            twin.setText(QStringLiteral("/usr/bin/gs"));
            twin.setEnabled(enabled);
        });
    };
    QImage screen = ScreenOf(dialog);
    ASSERT_EQ(screen.width(), dialog.width());
    EXPECT_LE(DifferingPixels(PartOfWindow(screen, dialog, *program), showing(false)), 4);
    EXPECT_GT(DifferingPixels(PartOfWindow(screen, dialog, *program), showing(true)), 4);

    dialog.findChild<QCheckBox*>(QStringLiteral("chkConvert"))->setChecked(true);
    Settle(300);
    screen = ScreenOf(dialog);
    EXPECT_LE(DifferingPixels(PartOfWindow(screen, dialog, *program), showing(true)), 4);
    dialog.reject();
}

}  // namespace
}  // namespace tavomir
