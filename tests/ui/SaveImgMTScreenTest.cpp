// The dialog of the multi-process image save on a real X server: what the screen shows of its
// remembered choices, read from the screen itself. Run by CTest in a virtual X server; skipped on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include "platform/SettingsFile.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmSaveImgMT.h"

namespace tavomir {
namespace {

class OnScreenSaveImgMT : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }
};

TEST_F(OnScreenSaveImgMT, TheDialogShowsTheRememberedCopiesAndOversampling) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(WriteIniInteger(QStringLiteral("main"), QStringLiteral("output_threads"), 3));
    ASSERT_TRUE(WriteIniInteger(QStringLiteral("main"), QStringLiteral("output_oversample"), 2));
    ASSERT_TRUE(WriteIniInteger(QStringLiteral("main"), QStringLiteral("output_images"), 2));
    TfrmSaveImgMT dialog;
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save images - multi threaded"));

    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    ASSERT_EQ(screen.width(), dialog.width());  // the comparisons below are pixel for pixel
    const auto onScreen = [&](const QWidget* widget) {
        return screen.copy(QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size()));
    };

    // "Threads: 3" and "Oversamp.: 2" are on the screen, not their start values.
    const auto* threads = dialog.findChild<QLabel*>(QStringLiteral("labThread"));
    const auto* oversample = dialog.findChild<QLabel*>(QStringLiteral("labOverSample"));
    ASSERT_NE(threads, nullptr);
    ASSERT_NE(oversample, nullptr);
    EXPECT_LE(DifferingPixels(onScreen(threads), LabelShowing<QLabel>(*threads, QStringLiteral("Threads: 3"))), 4);
    EXPECT_GT(DifferingPixels(onScreen(threads), LabelShowing<QLabel>(*threads, QStringLiteral("Threads: 1"))), 4);
    EXPECT_LE(DifferingPixels(onScreen(oversample), LabelShowing<QLabel>(*oversample, QStringLiteral("Oversamp.: 2"))), 4);
    EXPECT_GT(DifferingPixels(onScreen(oversample), LabelShowing<QLabel>(*oversample, QStringLiteral("Oversamp.: 1"))), 4);

    // The PNG choice is the checked one of the eight formats.
    const QList<QRadioButton*> formats = dialog.findChildren<QRadioButton*>();
    ASSERT_EQ(formats.size(), 8);
    EXPECT_EQ(formats[2]->text(), QStringLiteral("PNG"));
    EXPECT_TRUE(formats[2]->isChecked());
    EXPECT_GT(DifferingPixels(onScreen(formats[2]), onScreen(formats[1])), 4);
    dialog.reject();
}

}  // namespace
}  // namespace tavomir
