// The visual editor's commands that need no window: cards added and removed with the objects'
// card switches, the order moves and the shortcut file.
#include <gtest/gtest.h>

#include "deck/TDeck.h"
#include "visual/TVisualEditorState.h"
#include "visual/VisualCardCommands.h"
#include "visual/VisualCommandOrder.h"
#include "visual/VisualKeysFile.h"

namespace tavomir {
namespace {

// These tests run card removal and addition, order moves and shortcut text against fixed inputs
// and compare the outcome. The card tests share a fixture whose setup builds a three-card state
// with card 3 current and two rectangles, one on cards 1-3 and one on card 2 alone. They change
// the card count through free functions, then read it back together with each object's switch
// string. The move and shortcut tests need no state: they pass values in and check what is
// returned.
class VisualCardCommands : public ::testing::Test {
protected:
    void SetUp() override {
        State.SetCardSizePx(600, 900);
        State.SetCardArea(600, 900);
        State.CreateBackgroundObjects();
        State.SetCardCount(3);
        State.SetCurrentCard(3);
        State.LoadVisualBlock(QStringLiteral("RECTANGLE=1-3,0,0,50%,50%,#FF0000\r\nRECTANGLE=2,0,0,10%,10%,#00FF00\r\n"));
    }
    // One character per card, card 1 first. The line counts from 0 in the loaded block, and at()
    // throws for a line that does not exist.
    QString Flags(int line) const { return State.Commands().at(static_cast<std::size_t>(line)).Object->CardFlags(); }

    // Declared before State because State is constructed from it, and members are initialised in
    // declaration order.
    TDeck Deck;
    TVisualEditorState State{Deck};
};

TEST_F(VisualCardCommands, DeletingACardAtTheLastStepsBackAndShortensEverySwitchList) {
    ASSERT_EQ(Flags(0), "111");
    ASSERT_EQ(Flags(1), "010");
    ASSERT_TRUE(DeleteLastVisualCard(State));
    EXPECT_EQ(State.CurrentCard(), 2);
    EXPECT_EQ(State.CardCount(), 2);
    EXPECT_EQ(Flags(0), "11");
    EXPECT_EQ(Flags(1), "01");

    ASSERT_TRUE(DeleteLastVisualCard(State));
    // The single remaining card is refused, so the count stays at 1.
    EXPECT_FALSE(DeleteLastVisualCard(State));
    EXPECT_EQ(State.CardCount(), 1);
    // The second rectangle went from "010" to "01" to "0": it now shows on no card but keeps its
    // line.
    EXPECT_EQ(Flags(1), "0");
}

TEST_F(VisualCardCommands, AddedCardsShowEveryObject) {
    AddVisualCards(State, 2);
    EXPECT_EQ(State.CardCount(), 5);
    EXPECT_EQ(State.CurrentCard(), 3);
    EXPECT_EQ(Flags(0), "11111");
    // New cards are switched on at the end and the old switches stay: "010" plus two cards gives
    // "01011".
    EXPECT_EQ(Flags(1), "01011");
}

TEST(VisualCommandOrder, EachMoveTakesTheLineWhereItsTableSays) {
    struct TCase {
        TCommandMove Move;
        int Position;
        std::optional<int> Target;
    };
    const TCase cases[] = {
        {TCommandMove::First, 5, 0},      {TCommandMove::First, 0, std::nullopt},
        {TCommandMove::PageUp, 15, 5},    {TCommandMove::PageUp, 4, 0},
        {TCommandMove::PageUp, 0, std::nullopt},
        {TCommandMove::Up, 3, 2},         {TCommandMove::Up, 0, std::nullopt},
        {TCommandMove::Down, 3, 4},       {TCommandMove::Down, 19, std::nullopt},
        {TCommandMove::PageDown, 3, 13},  {TCommandMove::PageDown, 15, 19},
        {TCommandMove::PageDown, 19, std::nullopt},
        {TCommandMove::Last, 3, 19},      {TCommandMove::Last, 19, std::nullopt},
    };
    // Positions count from 0 in a list of 20, and a page is 10 lines cut off at the ends, so 15
    // goes down to 19. No target means the line is already at that end.
    for (const TCase& row : cases)
        EXPECT_EQ(CommandMoveTarget(row.Move, row.Position, 20), row.Target)
            << "move " << static_cast<int>(row.Move) << " from " << row.Position;
    EXPECT_EQ(CommandMoveTarget(TCommandMove::Down, 0, 0), std::nullopt);
}

TEST(VisualKeysFile, ShortcutsReadByTextAndByCodeWithNamesInAnyCase) {
    const auto keys = ParseVisualKeys(QStringLiteral("actUndo,Ctrl+Y\r\nACTREDO,16473\r\nno comma here\r\n"
                                                     "actFirst,nonsense\r\nactLast,Shift+Ctrl+Z\r\nactNext,8238\n"));
    // Six lines give five entries: the one without a comma is dropped, while an unreadable
    // shortcut keeps its name with an empty sequence.
    ASSERT_EQ(keys.size(), 5U);
    EXPECT_EQ(keys.at(QStringLiteral("ACTUNDO")), QKeySequence(QStringLiteral("Ctrl+Y")));
    EXPECT_EQ(keys.at(QStringLiteral("ACTREDO")), QKeySequence(QStringLiteral("Ctrl+Y")));
    EXPECT_TRUE(keys.at(QStringLiteral("ACTFIRST")).isEmpty());
    EXPECT_EQ(keys.at(QStringLiteral("ACTLAST")), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_EQ(keys.at(QStringLiteral("ACTNEXT")), QKeySequence(QStringLiteral("Shift+Del")));
}

TEST(VisualKeysFile, TheWrittenFileReadsBackTheSameShortcuts) {
    const std::vector<std::pair<QString, QKeySequence>> shortcuts = {
        {QStringLiteral("actUndo"), QKeySequence(QStringLiteral("Ctrl+Z"))},
        {QStringLiteral("actCancel"), QKeySequence()},
        {QStringLiteral("actCmdMovePUp"), QKeySequence(QStringLiteral("Alt+PgUp"))},
    };
    const QString text = VisualKeysText(shortcuts);
    // A command without a shortcut is not written, so it is also absent after reading back.
    EXPECT_EQ(text, "actUndo,Ctrl+Z\nactCmdMovePUp,Alt+PgUp\n");
    const auto keys = ParseVisualKeys(text);
    EXPECT_EQ(keys.at(QStringLiteral("ACTCMDMOVEPUP")), QKeySequence(QStringLiteral("Alt+PgUp")));
    EXPECT_FALSE(keys.contains(QStringLiteral("ACTCANCEL")));
}

}  // namespace
}  // namespace tavomir
