// The dialog "Save images" on a real X server: the remembered format and numbering are the
// checked choices on the screen. Run by CTest in a virtual X server; skipped offscreen.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

#include "platform/SettingsFile.h"
#include "ui/TfrmSaveImg.h"
#include "ui/WidgetTwin.h"

namespace tavomir {
namespace {

class OnScreenSaveImg : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }
};

TEST_F(OnScreenSaveImg, TheRememberedFormatAndNumberingAreChecked) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(WriteIniInteger(QStringLiteral("main"), QStringLiteral("output_images"), 7));
    ASSERT_TRUE(WriteIniInteger(QStringLiteral("main"), QStringLiteral("output_imagecount"), 1));
    TfrmSaveImg dialog;
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    const QImage screen = ScreenOf(dialog);
    ASSERT_EQ(screen.width(), dialog.width());
    const QList<QRadioButton*> choices = dialog.findChildren<QRadioButton*>();
    ASSERT_EQ(choices.size(), 8);
    // PDF/A of the multi-process dialog shows as the last format here, and "Use card count".
    for (const int checked : {5, 7}) {
        const QRadioButton& choice = *choices[checked];
        const auto showing = [&choice](bool on) {
            return TwinShowing<QRadioButton>(choice, [&choice, on](QRadioButton& twin) {
                twin.setText(choice.text());
                twin.setChecked(on);
            });
        };
        EXPECT_LE(DifferingPixels(PartOfWindow(screen, dialog, choice), showing(true)), 4) << checked;
        EXPECT_GT(DifferingPixels(PartOfWindow(screen, dialog, choice), showing(false)), 4) << checked;
    }
    EXPECT_EQ(choices[5]->text(), QStringLiteral("TIF  (CMYK)"));
    EXPECT_EQ(choices[7]->text(), QStringLiteral("Use card count"));
    dialog.reject();
}

}  // namespace
}  // namespace tavomir
