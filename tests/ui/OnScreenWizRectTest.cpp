// The rectangle picker on a real X server: a landscape card drawn white with its rectangle's
// black outline where the preset put it. Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/SettingsFile.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmWizRect.h"

namespace tavomir {
namespace {

TEST(OnScreenWizRectTest, TheCardAndTheRectangleAreDrawn) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    QFile::remove(SettingsFileName());
    TfrmWizRect picker;
    picker.move(0, 0);
    picker.resize(800, 600);
    picker.SetCardWidth(9);
    picker.SetCardHeight(6);
    picker.SetMode(TfrmWizRect::PickRectangle);
    picker.LayoutCard();
    picker.findChild<QPushButton*>("btnPresetCC")->click();
    picker.show();
    ASSERT_TRUE(WaitUntilExposed(picker));
    Settle(400);
    const QImage screen = Rgb(picker.screen()->grabWindow(picker.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("rect_picker.png")));

    QWidget* work = picker.findChild<QWidget*>("pnWork");
    const QRect card = picker.CardDrawing().translated(work->mapTo(&picker, QPoint(0, 0)));
    EXPECT_GT(card.width(), card.height());
    // The middle third of the card is outlined: black on its left edge, white within.
    const QRect third(card.left() + card.width() / 3, card.top() + card.height() / 3, card.width() / 3, card.height() / 3);
    EXPECT_GT(PixelsNear(screen, QRect(third.left(), third.top() + 5, 1, third.height() - 10), Qt::black), third.height() / 2);
    EXPECT_EQ(PixelsNear(screen, third.adjusted(6, 6, -6, -6), Qt::black), 0);
    EXPECT_GT(PixelsNear(screen, QRect(card.left() + 4, card.top() + 4, 20, 20), Qt::white), 300);
    EXPECT_EQ(picker.findChild<QLabel*>("lab1")->text(), "X = 003.00");
}

}  // namespace
}  // namespace tavomir
