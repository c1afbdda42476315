// The script tabs and the small dialogs on a real X server: what the screen shows of them, read
// from the screen itself. Run by CTest in a virtual X server; skipped on the offscreen platform.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "ui/MainWindowFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmGotoCard.h"
#include "ui/TfrmWait.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// The widget's part of a picture of its whole window.
QImage OnScreen(const QImage& screen, const QWidget& window, const QWidget& widget) {
    return screen.copy(QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
}

QImage GrabWindow(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

using OnScreenScriptTabs = MainWindowTest;

// Two scripts in two tabs: the tab bar on the screen is the one that carries their captions, and
// renaming a tab changes what the screen shows.
TEST_F(OnScreenScriptTabs, TwoTabsShowTheirCaptions) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
    window.actTabAddExecute();
    window.ScriptFiles().OpenScriptFile(WriteScript("second.tvm"));
    window.showNormal();
    window.resize(1000, 700);
    ASSERT_TRUE(WaitUntilExposed(window));
    Settle(300);
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcEdit"));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("first.tvm"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("second.tvm"));
    QTabBar* bar = tabs->tabBar();
    const QImage shown = OnScreen(GrabWindow(window), window, *bar);
    ASSERT_EQ(shown.width(), bar->width());
    // The tab bar draws on its window's background, so the window draws the comparison.
    const QRect barArea(bar->mapTo(&window, QPoint(0, 0)), bar->size());
    EXPECT_LE(DifferingPixels(shown, Rgb(window.grab(barArea).toImage())), 4);
    // Both captions take room of their own: each tab is wider than its caption's text.
    for (int tab = 0; tab < 2; ++tab)
        EXPECT_GT(bar->tabRect(tab).width(), bar->fontMetrics().horizontalAdvance(tabs->tabText(tab)));

    tabs->setTabText(1, QStringLiteral("x"));
    Settle(300);
    EXPECT_GT(DifferingPixels(shown, OnScreen(GrabWindow(window), window, *bar).copy(shown.rect())), 20);
}

// Shows the window and reads its label from the screen: it shows the text and not the other.
void ExpectLabelOnScreen(QWidget& window, const QString& labelName, const QString& text, const QString& other) {
    window.show();
    ASSERT_TRUE(WaitUntilExposed(window));
    Settle(300);
    const auto* label = window.findChild<QLabel*>(labelName);
    ASSERT_NE(label, nullptr);
    const QImage shown = OnScreen(GrabWindow(window), window, *label);
    EXPECT_LE(DifferingPixels(shown, LabelShowing(*label, text)), 4);
    EXPECT_GT(DifferingPixels(shown, LabelShowing(*label, other)), 20);
}

// "Go to card" from 1 to 12 labels itself "Card 1-12" on the screen.
TEST(OnScreenGotoCard, TheRangeLabelShowsTheCardsOneToTwelve) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmGotoCard dialog;
    dialog.SetMinCard(1);
    dialog.SetMaxCard(12);
    dialog.SetCard(3);
    ExpectLabelOnScreen(dialog, QStringLiteral("labCard"), QStringLiteral("Card 1-12"), QStringLiteral("Card x-y"));
}

// The wait box shows its text large and in the middle.
TEST(OnScreenWaitBox, TheWaitTextIsShown) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmWait wait;
    wait.SetWaitText(QStringLiteral("Saving..."));
    ExpectLabelOnScreen(wait, QStringLiteral("labWait"), QStringLiteral("Saving..."), QString());
}

}  // namespace
}  // namespace tavomir
