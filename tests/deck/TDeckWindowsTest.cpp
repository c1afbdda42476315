// What a deck shows in the main window: status bar, tab, range boxes, tool buttons, actions, the
// card panel and the editor, all only while the deck is bound to its tab.
#include <gtest/gtest.h>

#include "deck/TDeck.h"
#include "deck/host/THeadlessDeckWindows.h"
#include "support/TRecordingMainWindow.h"

namespace tavomir {
namespace {

class DeckWindowsTest : public ::testing::Test {
protected:
    TRecordingMainWindow MainWindow;
    TDeck Deck{TWindowRoles::Of(MainWindow)};

    void SetUp() override { MainWindow.Calls.clear(); }

    THeadlessDeckWindows& Windows() { return dynamic_cast<THeadlessDeckWindows&>(*Deck.Windows()); }
};

TEST_F(DeckWindowsTest, TheFileNameGoesToTheStatusBarAndTheTab) {
    Deck.SetFileName(QStringLiteral("/home/ann/games/deck.tvm"));
    Deck.SetFileName(QString());
    Deck.SetStatusText(QStringLiteral("Deck valid"));
    EXPECT_EQ(MainWindow.Calls,
              QStringList({"SetStatusPanel(0, Open folder)", "SetStatusPanel(1, /home/ann/games/deck.tvm)",
                           "SetTabCaption(deck, deck.tvm)", "SetStatusPanel(0, )", "SetStatusPanel(1, )",
                           "SetTabCaption(deck, )", "SetStatusPanel(2, Deck valid)"}));
    EXPECT_EQ(Deck.Document().StatusText, "Deck valid");
}

TEST_F(DeckWindowsTest, AnEditClearsValidAndBuiltButSavingDoesNot) {
    Deck.SetValidAndBuilt(true, true);
    Deck.SetModified(false);
    EXPECT_TRUE(Deck.Document().Valid && Deck.Document().Built);
    EXPECT_FALSE(Deck.Document().SaveNeeded);
    Deck.SetModified(true);
    EXPECT_FALSE(Deck.Document().Valid || Deck.Document().Built);
    EXPECT_TRUE(Deck.Document().Modified && Deck.Document().SaveNeeded);
    // Every change of the three flags reaches the main window's actions.
    EXPECT_EQ(MainWindow.Calls.count(QStringLiteral("UpdateDeckActions(deck)")), 6);
    EXPECT_EQ(MainWindow.UpdatedDecks.back(), &Deck);
}

TEST_F(DeckWindowsTest, AnUnboundDeckOnlyStoresItsValues) {
    Deck.Document().UiBound = false;
    Deck.SetFileName(QStringLiteral("a.tvm"));
    Deck.SetModified(true);
    Deck.SetFirstCard(4);
    Deck.SetPreviewVisible(true);
    Deck.FitPreviewPanel();
    Deck.ApplyEditorAppearance(TEditorAppearance{});
    EXPECT_TRUE(MainWindow.Calls.isEmpty());
    EXPECT_EQ(Deck.Document().FileName, "a.tvm");
    EXPECT_TRUE(Deck.Document().SaveNeeded);
    EXPECT_EQ(Deck.Cards().FirstCard, 4);
    EXPECT_TRUE(Deck.Document().PreviewVisible);
}

TEST_F(DeckWindowsTest, AWindowAndItsButtonFollowTheFlag) {
    Deck.SetPreviewVisible(true);
    EXPECT_TRUE(Windows().IsWindowVisible(TDeckWindow::Preview));
    EXPECT_TRUE(MainWindow.IsWindowButtonDown(TDeckWindow::Preview));
    // The button is already down: it is not pressed again.
    Deck.SetPreviewVisible(true);
    Deck.SetLogVisible(true);
    Deck.SetLogVisible(false);
    EXPECT_EQ(MainWindow.Calls, QStringList({"SetWindowButtonDown(Preview, true)", "SetWindowButtonDown(Log, true)",
                                             "SetWindowButtonDown(Log, false)"}));
    EXPECT_FALSE(Windows().IsWindowVisible(TDeckWindow::Log));
}

TEST_F(DeckWindowsTest, AReleasedWindowOnlyUpdatesTheFlagAndTheButton) {
    Windows().ReleaseWindow(TDeckWindow::CanvasView);
    Deck.SetCanvasViewVisible(true);
    EXPECT_TRUE(Deck.Document().CanvasViewVisible);
    EXPECT_TRUE(MainWindow.IsWindowButtonDown(TDeckWindow::CanvasView));
    EXPECT_FALSE(Windows().IsWindowVisible(TDeckWindow::CanvasView));
}

TEST_F(DeckWindowsTest, TheCardRangeGoesToTheRangeBoxes) {
    Deck.SetFirstCard(3);
    Deck.SetLastCard(12);
    EXPECT_EQ(MainWindow.Calls, QStringList({"SetRangeStart(3)", "SetRangeEnd(12)"}));
    EXPECT_EQ(Deck.Cards().LastCard, 12);
}

TEST_F(DeckWindowsTest, TheCardPanelTakesTheCardsProportionsWithinTheWindow) {
    Deck.ResetDeckSettings();  // a 6 x 9 cm card
    MainWindow.PanelWidth = 400;
    MainWindow.WindowHeight = 2000;
    Deck.FitPreviewPanel();
    MainWindow.WindowHeight = 700;
    Deck.FitPreviewPanel();
    EXPECT_EQ(MainWindow.Calls, QStringList({"SetCardPanelHeight(600)", "SetCardPanelHeight(400)"}));
}

TEST_F(DeckWindowsTest, TheEditorsAppearanceIsPassedOn) {
    TEditorAppearance appearance;
    appearance.FontSize = 14;
    Deck.ApplyEditorAppearance(appearance);
    EXPECT_EQ(MainWindow.Calls, QStringList{"ApplyEditorAppearance(deck, 14)"});
}

}  // namespace
}  // namespace tavomir
