// The log window and the deck comparison window on a real X server, read from the screen. Run
// by CTest in a virtual X server; skipped on the offscreen platform.
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>

#include "deck/TDeck.h"
#include "ui/CardStoreFixture.h"
#include "ui/MainWindowFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmDeckCompare.h"
#include "ui/TfrmLog.h"

namespace tavomir {
namespace {

QImage GrabWindow(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

QRect AreaIn(const QWidget& window, const QWidget& widget) { return {widget.mapTo(&window, QPoint(0, 0)), widget.size()}; }

using OnScreenLogWindow = MainWindowTest;

// The log window's COUNTER tab on the screen shows the counter trace it was given, and a new
// trace changes what the screen shows.
TEST_F(OnScreenLogWindow, TheCounterTabShowsTheCounterTrace) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = StartWindow();
    TDeck& deck = *window.CurrentDeck();
    TTraceTexts traces;
    for (int card = 1; card <= 12; ++card) traces.Counters += QStringLiteral("%1) A+1 ==> %2\n").arg(card).arg(card + 1);
    deck.Windows()->ShowTraces(traces);
    deck.SetLogVisible(true);
    auto* log = window.findChild<TfrmLog*>();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(WaitUntilExposed(*log));
    Settle(300);
    EXPECT_EQ(log->findChild<QTabWidget*>(QStringLiteral("pcLog"))->currentIndex(), 0);
    auto* memo = log->findChild<QPlainTextEdit*>(QStringLiteral("memCounter"));
    const QImage shown = GrabWindow(*log).copy(AreaIn(*log, *memo));
    ASSERT_EQ(shown.size(), memo->size());
    EXPECT_LE(DifferingPixels(shown, Rgb(memo->grab().toImage())), 8);
    // Twelve lines of dark text on the memo's light ground.
    EXPECT_GT(PixelsNear(shown, shown.rect(), Qt::black), 200);

    traces.Counters = QStringLiteral("1) B ==> 0\n");
    deck.Windows()->ShowTraces(traces);
    Settle(300);
    EXPECT_GT(DifferingPixels(shown, GrabWindow(*log).copy(AreaIn(*log, *memo))), 200);
}

// Two decks side by side: the red deck's card in the first column, the blue deck's in the second.
TEST(OnScreenDeckCompare, TwoDecksStandSideBySide) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    const auto red = testing::FilledCardStore(1, 3, QColor(220, 0, 0));
    const auto blue = testing::FilledCardStore(2, 3, QColor(0, 0, 220));
    TfrmDeckCompare compare;
    compare.AddDeckColumn(*red, 1.5);
    compare.AddDeckColumn(*blue, 1.5);
    compare.resize(500, 450);
    compare.show();
    ASSERT_TRUE(WaitUntilExposed(compare));
    Settle(300);
    const QImage screen = GrabWindow(compare);
    const QRect first = AreaIn(compare, *compare.findChild<QLabel*>(QStringLiteral("dbiCard0")));
    const QRect second = AreaIn(compare, *compare.findChild<QLabel*>(QStringLiteral("dbiCard1")));
    ASSERT_EQ(first.size(), QSize(200, 300));
    EXPECT_EQ(second.left(), first.right() + 1);
    const int cardPixels = 200 * 300;
    EXPECT_GT(PixelsNear(screen, first, QColor(220, 0, 0)), cardPixels * 9 / 10);
    EXPECT_GT(PixelsNear(screen, second, QColor(0, 0, 220)), cardPixels * 9 / 10);
    EXPECT_EQ(PixelsNear(screen, first, QColor(0, 0, 220)), 0);
}

}  // namespace
}  // namespace tavomir
