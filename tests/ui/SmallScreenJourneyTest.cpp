// Journeys on the 1024 x 768 screen of a new user, where CTest runs them (the windows are then
// larger than half of the screen): "Tile windows" beside the virtual table leaves the main window
// narrower than its usual least width, and the windows a deck opens have little room beside the
// main window.
#include <QScreen>
#include <QTabBar>
#include <QToolButton>

#include <vector>

#include "ui/JourneyFixture.h"
#include "ui/TDeckWindows.h"
#include "ui/TfrmCanvas.h"
#include "ui/TfrmReport.h"

namespace tavomir {
namespace {

using SmallScreenJourneyTest = JourneyTest;

QString Described(const QRect& place) {
    return QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

// The editor's tab strip, its tabs and "+" button, where it lies on the screen now.
QRect TabStripOnScreen(const TfrmMain& window) {
    const QTabWidget& tabs = window.Tabs();
    return {tabs.mapToGlobal(QPoint(0, tabs.tabBar()->y())), QSize(tabs.width(), tabs.tabBar()->height())};
}

// The deck's card preview and canvas, each by the button that shows it.
struct TPictureWindow {
    const char* Button;
    QWidget* Window;
};
std::vector<TPictureWindow> PictureWindowsOf(const TDeck& deck) {
    const TDeckWindows& windows = *dynamic_cast<TDeckWindows*>(deck.Windows());
    return {{"btnCardPre", windows.Preview()}, {"btnCanvasPre", windows.CanvasView()}};
}

// The window shown, its frame within the screen's free area and clear of the tab strip, once the
// window manager has put it in its place.
void ExpectShownClearOfTheTabStrip(const TfrmMain& window, const QWidget& shown) {
    const auto clear = [&] {
        const QRect frame = ShownFrame(shown);
        return shown.isVisible() && !frame.intersects(TabStripOnScreen(window)) && window.screen()->availableGeometry().contains(frame);
    };
    EXPECT_TRUE(QTest::qWaitFor(clear, 3000)) << Described(ShownFrame(shown)).toStdString() << " with the tab strip at "
                                              << Described(TabStripOnScreen(window)).toStdString();
}

// The table opened from its button under the card, "Tile windows" from the File menu, then the
// main window maximised: it fills the work area at once, not only at a second request.
TEST_F(SmallScreenJourneyTest, TheMainWindowMaximisedFromItsTileBesideTheTableFillsTheWorkArea) {
    const QString script = WriteScript("tiles.tvm", "CARDS=10\nCARDSIZE=6,9\nRECTANGLE=\"1-10\", 0, 0, 6, 9, #00FF00\n"
                                                    "DECK=1-10,Main,#FF0000,300\n");
    TfrmMain& window = StartWithScript(script);
    const QRect area = window.screen()->availableGeometry();
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    QWidget* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(TileBesideTheTable(window, table));
    const QRect left(area.left(), area.top(), area.width() / 2, area.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownFrame(window) == left; }, 3000)) << Described(ShownFrame(window)).toStdString();

    window.showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMaximized() && ShownFrame(window) == area; }, 3000))
        << (window.isMaximized() ? "maximised " : "not maximised ") << Described(ShownFrame(window)).toStdString();
    table->hide();
}

// The example deck built, then its card preview and its canvas opened from their buttons: neither
// lies over the editor's tab strip, so that the tabs and their "+" button take the mouse as they
// are.
TEST_F(SmallScreenJourneyTest, TheCardPreviewAndTheCanvasOpenClearOfTheTabStrip) {
    ASSERT_NO_FATAL_FAILURE(CopyExample());
    TfrmMain& window = StartWithScript(ExampleScript());
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }, 3000));
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    const QRect strip = TabStripOnScreen(window);
    for (const TPictureWindow& each : PictureWindowsOf(*window.CurrentDeck())) {
        SCOPED_TRACE(each.Button);
        ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, each.Button));
        ASSERT_TRUE(WaitUntilExposed(*each.Window));
        Settle(200);
        EXPECT_FALSE(ShownFrame(*each.Window).intersects(strip))
            << Described(ShownFrame(*each.Window)).toStdString() << " over the tab strip " << Described(strip).toStdString();
        EXPECT_TRUE(window.screen()->availableGeometry().contains(ShownFrame(*each.Window)))
            << Described(ShownFrame(*each.Window)).toStdString();
    }
}

// A new user's first build brings a hint above the editor, which moves the tab strip down. The
// card preview, opened before the build, is shown as the strip moves; the canvas, opened and hidden
// again, is shown after it moved. Neither then lies over the strip.
TEST_F(SmallScreenJourneyTest, TheCardPreviewAndTheCanvasStayClearOfTheTabStripAsTheBuildsHintMovesIt) {
    ASSERT_NO_FATAL_FAILURE(CopyExample());
    TfrmMain& window = StartWithScript(ExampleScript());
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }, 3000));
    const std::vector<TPictureWindow> opened = PictureWindowsOf(*window.CurrentDeck());
    for (const TPictureWindow& each : opened) {
        ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, each.Button));
        ASSERT_TRUE(WaitUntilExposed(*each.Window)) << each.Button;
    }
    const TPictureWindow& canvas = opened.back();
    ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, canvas.Button));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas.Window->isVisible(); }, 3000));
    const int firstTop = TabStripOnScreen(window).top();

    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    ASSERT_TRUE(QTest::qWaitFor([&] { return TabStripOnScreen(window).top() > firstTop; }, 3000)) << "no hint came with the build";
    ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, canvas.Button));
    for (const TPictureWindow& each : opened) {
        SCOPED_TRACE(each.Button);
        ExpectShownClearOfTheTabStrip(window, *each.Window);
    }
}

}  // namespace
}  // namespace tavomir
