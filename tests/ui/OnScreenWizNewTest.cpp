// The new-deck wizard on a real X server: the page setup shows its captions and a chosen border
// of "None" greys the colour field out; the Miscellaneous page shows the template combos.
// Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "ui/ScreenCapture.h"
#include "ui/TfrmWizNew.h"

namespace tavomir {
namespace {

QImage Grab(QWidget& dialog) { return Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage()); }

QRect AreaOf(QWidget& dialog, QWidget& control) { return control.rect().translated(control.mapTo(&dialog, QPoint(0, 0))); }

TEST(OnScreenWizNew, ThePagesShowTheirControlsAndTheEnabledStates) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmWizNew dialog(TWizNewCommands{});
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(400);
    const QImage pageSetup = Grab(dialog);
    ASSERT_FALSE(pageSetup.isNull());
    pageSetup.save(QDir::current().filePath(QStringLiteral("wiznew_page_setup.png")));

    // The caption of Confirm and the card width "6" are drawn in ink.
    auto* confirm = dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm"));
    EXPECT_GT(PixelsNear(pageSetup, AreaOf(dialog, *confirm).adjusted(4, 4, -4, -4), Qt::black), 20);
    auto* cardWidth = dialog.findChild<QLineEdit*>(QStringLiteral("edCardW"));
    EXPECT_GT(PixelsNear(pageSetup, AreaOf(dialog, *cardWidth).adjusted(2, 2, -2, -2), Qt::black), 5);

    // A border of "None" greys the colour field: its face is no longer the enabled one.
    auto* borderColor = dialog.findChild<QLineEdit*>(QStringLiteral("edBorderCol"));
    const QRect colorArea = AreaOf(dialog, *borderColor);
    dialog.findChild<QButtonGroup*>(QStringLiteral("rgBorder"))->button(3)->click();
    Settle(200);
    const QImage noBorder = Grab(dialog);
    noBorder.save(QDir::current().filePath(QStringLiteral("wiznew_no_border.png")));
    EXPECT_FALSE(borderColor->isEnabled());
    EXPECT_GT(DifferingPixels(pageSetup.copy(colorArea), noBorder.copy(colorArea)), 20);

    // The Miscellaneous page shows the four combos, each at "None".
    dialog.findChild<QTabWidget*>(QStringLiteral("pcWizard"))->setCurrentIndex(3);
    Settle(200);
    const QImage misc = Grab(dialog);
    misc.save(QDir::current().filePath(QStringLiteral("wiznew_misc.png")));
    auto* printAndPlay = dialog.findChild<QComboBox*>(QStringLiteral("cboPAPtemp"));
    ASSERT_TRUE(printAndPlay->isVisible());
    EXPECT_GT(PixelsNear(misc, AreaOf(dialog, *printAndPlay).adjusted(2, 2, -2, -2), Qt::black), 10);
    EXPECT_GT(DifferingPixels(pageSetup, misc), 1000);
}

}  // namespace
}  // namespace tavomir
