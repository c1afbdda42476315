// The dialog "Save deck as a TIFF multipage image" on a real X server: the remembered CMYK choice
// is the checked one on the screen. Run by CTest in a virtual X server; skipped offscreen.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"
#include "ui/TfrmSaveTIFF.h"
#include "ui/WidgetTwin.h"

namespace tavomir {
namespace {

class OnScreenSaveTIFF : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }
};

TEST_F(OnScreenSaveTIFF, TheRememberedCmykChoiceIsChecked) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(WriteIniBool(QStringLiteral("main"), QStringLiteral("output_tiff_rgb"), false));
    TDMBase module;
    TfrmSaveTIFF dialog(module);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    const QImage screen = ScreenOf(dialog);
    ASSERT_EQ(screen.width(), dialog.width());
    const QList<QRadioButton*> choices = dialog.findChildren<QRadioButton*>();
    ASSERT_EQ(choices.size(), 2);
    for (QRadioButton* choice : choices) {
        const bool cmyk = choice->text() == u"CMYK";
        const QImage expected = TwinShowing<QRadioButton>(*choice, [choice, cmyk](QRadioButton& twin) {
            twin.setText(choice->text());
            twin.setChecked(cmyk);
        });
        EXPECT_LE(DifferingPixels(PartOfWindow(screen, dialog, *choice), expected), 4) << choice->text().toStdString();
    }
    dialog.reject();
}

}  // namespace
}  // namespace tavomir
