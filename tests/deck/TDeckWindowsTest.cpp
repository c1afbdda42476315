// A deck's document flags, its card range and its own windows: the deck keeps them and shows or
// hides its windows, but tells no main window; whoever changes them refreshes the window.
#include <gtest/gtest.h>

#include <memory>

#include "deck/TDeck.h"
#include "deck/host/THeadlessDeckWindows.h"

namespace tavomir {
namespace {

class DeckWindowsTest : public ::testing::Test {
protected:
    TDeck Deck;

    THeadlessDeckWindows& Windows() { return dynamic_cast<THeadlessDeckWindows&>(*Deck.Windows()); }
};

TEST_F(DeckWindowsTest, AnEditClearsValidAndBuiltButSavingDoesNot) {
    Deck.SetValidAndBuilt(true, true);
    Deck.SetModified(false);
    EXPECT_TRUE(Deck.Document().Valid && Deck.Document().Built);
    EXPECT_FALSE(Deck.Document().SaveNeeded);
    Deck.SetModified(true);
    EXPECT_FALSE(Deck.Document().Valid || Deck.Document().Built);
    EXPECT_TRUE(Deck.Document().Modified && Deck.Document().SaveNeeded);
}

TEST_F(DeckWindowsTest, TheDecksOwnWindowsFollowTheirFlags) {
    Deck.SetPreviewVisible(true);
    Deck.SetLogVisible(true);
    Deck.SetLogVisible(false);
    EXPECT_TRUE(Windows().IsWindowVisible(TDeckWindow::Preview));
    EXPECT_FALSE(Windows().IsWindowVisible(TDeckWindow::Log));
    EXPECT_TRUE(Deck.Document().PreviewVisible);
    EXPECT_FALSE(Deck.Document().LogVisible);
}

TEST_F(DeckWindowsTest, AReleasedWindowOnlyUpdatesTheFlag) {
    Windows().ReleaseWindow(TDeckWindow::CanvasView);
    Deck.SetCanvasViewVisible(true);
    EXPECT_TRUE(Deck.Document().CanvasViewVisible);
    EXPECT_FALSE(Windows().IsWindowVisible(TDeckWindow::CanvasView));
}

TEST_F(DeckWindowsTest, AnUnboundDeckShowsNoWindow) {
    Deck.Document().UiBound = false;
    Deck.SetPreviewVisible(true);
    EXPECT_TRUE(Deck.Document().PreviewVisible);
    EXPECT_FALSE(Windows().IsWindowVisible(TDeckWindow::Preview));
}

// Windows a window of the program made take the place of the stand-ins, which are released.
TEST_F(DeckWindowsTest, AttachedWindowsReplaceTheStandIns) {
    Deck.SetPreviewVisible(true);
    auto attached = std::make_unique<THeadlessDeckWindows>();
    const THeadlessDeckWindows* windows = attached.get();
    Deck.AttachWindows(std::move(attached));
    EXPECT_EQ(Deck.Windows(), windows);
    Deck.SetCanvasViewVisible(true);
    EXPECT_TRUE(windows->IsWindowVisible(TDeckWindow::CanvasView));
    EXPECT_FALSE(windows->IsWindowVisible(TDeckWindow::Preview));
}

}  // namespace
}  // namespace tavomir
