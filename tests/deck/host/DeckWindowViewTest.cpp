// What the main window shows of a deck: the file in the status bar and on the tab, the card
// range in the range boxes and the card panel in the card's proportions.
#include <gtest/gtest.h>

#include "deck/TDeck.h"
#include "deck/host/DeckWindowView.h"
#include "support/TRecordingMainWindow.h"

namespace tavomir {
namespace {

class DeckWindowViewTest : public ::testing::Test {
protected:
    TRecordingMainWindow MainWindow;
    TDeck Deck;
};

TEST_F(DeckWindowViewTest, TheFileNameGoesToTheStatusBarAndTheTab) {
    Deck.SetFileName(QStringLiteral("/home/ann/games/deck.tvm"));
    ShowDeckFileName(&MainWindow, Deck);
    Deck.SetFileName(QString());
    ShowDeckFileName(&MainWindow, Deck);
    EXPECT_EQ(MainWindow.Calls,
              QStringList({"SetStatusPanel(0, Open folder)", "SetStatusPanel(1, /home/ann/games/deck.tvm)",
                           "SetTabCaption(deck, deck.tvm)", "SetStatusPanel(0, )", "SetStatusPanel(1, )",
                           "SetTabCaption(deck, )"}));
}

TEST_F(DeckWindowViewTest, TheCardRangeGoesToTheRangeBoxes) {
    Deck.SetFirstCard(3);
    Deck.SetLastCard(12);
    ShowFirstCard(&MainWindow, Deck);
    ShowLastCard(&MainWindow, Deck);
    EXPECT_EQ(MainWindow.Calls, QStringList({"SetRangeStart(3)", "SetRangeEnd(12)"}));
}

TEST_F(DeckWindowViewTest, TheCardPanelTakesTheCardsProportionsWithinTheWindow) {
    Deck.ResetDeckSettings();  // a 6 x 9 cm card
    MainWindow.PanelWidth = 400;
    MainWindow.WindowHeight = 2000;
    FitCardPanel(&MainWindow, Deck);
    MainWindow.WindowHeight = 700;
    FitCardPanel(&MainWindow, Deck);
    EXPECT_EQ(MainWindow.Calls, QStringList({"SetCardPanelHeight(600)", "SetCardPanelHeight(400)"}));
}

// Without a window, or for a deck without a card size yet, nothing is shown.
TEST_F(DeckWindowViewTest, NothingToShowIn) {
    ShowDeckFileName(nullptr, Deck);
    ShowFirstCard(nullptr, Deck);
    FitCardPanel(nullptr, Deck);
    FitCardPanel(&MainWindow, Deck);
    EXPECT_TRUE(MainWindow.Calls.isEmpty());
}

}  // namespace
}  // namespace tavomir
