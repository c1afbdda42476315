// Journeys on the 1024 x 768 screen of a new user, where CTest runs them (the windows are then
// larger than half of the screen): "Tile windows" beside the virtual table leaves the main window
// narrower than its usual least width, and the windows a deck opens have little room beside the
// main window.
#include <QScreen>
#include <QTabBar>
#include <QToolButton>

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
    const TDeckWindows& windows = *dynamic_cast<TDeckWindows*>(window.CurrentDeck()->Windows());
    const struct {
        const char* Button;
        QWidget* Window;
    } opened[] = {{"btnCardPre", windows.Preview()}, {"btnCanvasPre", windows.CanvasView()}};
    const QTabWidget& tabs = window.Tabs();
    const QRect strip(tabs.mapToGlobal(QPoint(0, tabs.tabBar()->y())), QSize(tabs.width(), tabs.tabBar()->height()));
    for (const auto& each : opened) {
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

}  // namespace
}  // namespace tavomir
