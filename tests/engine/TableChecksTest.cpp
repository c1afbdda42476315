// The checks of the virtual table and tag directives, run through the directive checker: the
// messages of bad values, the decks, tokens and draws the table is handed (a run without windows
// keeps them in the engine's records), the table settings of TABLE, and the deck's tag lists.
#include "engine/CheckCaseTable.h"
#include "engine/StubEngineWindows.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

class TableChecksTest : public TPassTest {
protected:
    void ExpectEach(const std::vector<TCheckCase>& cases) { ExpectCheckCases(Deck, cases); }
    void Check(const QStringList& lines) {
        SetScript(lines);
        Engine.CheckDirectiveParameters(Run);
    }
    const TTableRecords& Table() const { return Engine.TableRecords(); }
    QStringList DeckNames() const {
        QStringList names;
        for (const TDeckInfo& deck : Table().Decks) names.append(deck.Name);
        return names;
    }
};

TEST_F(TableChecksTest, BadValues) {
    ExpectEach({
        {"DECK=1-10,Main,#FF0000,3", {}, false},
        {"DECK=1-3|x|4-6,A|B|C,#FF0000|red|#00FF00,3", {"Wrong range <x>", "Invalid color <red>"}, true},
        {"DECK=1,A,#000000,q", {"Invalid expression <q>"}, true},
        {"DECK=1,A,#000000,", {"Invalid expression <>"}, true},
        {"DECK=1,A,#000000,3,nq", {"Invalid DECK flags <NQ>, only R/N/D/U/E are accepted"}, true},
        {"DECK=1,A,#000000,3,NU,back", {"Invalid card for deck back <back>"}, true},
        {"DECK=1,A,#000000,50%,,5,q,", {"Invalid expression <q>"}, true},
        {"DECK=1,A,#000000,3,,,,,anything,at,all,here,names,descriptions", {}, false},
        {"TOKEN=f,1,1,,", {}, false},
        {"TOKEN=f,q,1,red,#FFFFFF@1", {"Invalid expression <q>", "Invalid color <red>", "Invalid color <#FFFFFF@1>"}, true},
        // A number that is no whole number keeps the token off the table without a word.
        {"TOKEN=f,1,1,,,2.5", {}, false},
        {"TOKEN=f,1,1,,,1,q,1", {"Invalid expression <q>"}, true},
        {"TOKEN=f,1,1,,,1,,,,,,,,FX", {"Invalid TOKEN flags <FX>, only F/B/L/D/S are accepted"}, true},
        {"DRAW=Main,Hand,3", {}, false},
        {"DRAW=Main,Hand,three", {"Invalid number <three>"}, true},
        {"DRAW=Main,Hand,3,UZ", {"Invalid DRAW flags <UZ>, only D/U/X/K are accepted"}, true},
        {"DRAW=Main,Hand,3,U,q,", {"Invalid expression <q>", "Invalid expression <>"}, true},
        {"TABLE=5", {}, false},
        {"TABLE=five,rl", {}, false},
        {"TABLE=5,RZ", {"Invalid TABLE flags <RZ>, only R/L/U/B/O/P/N/A/C/I/S/T/F/M/H are accepted"}, true},
        {"TAG=1-5,power", {}, false},
        {"TAG=x,power,2", {"Wrong range <x>"}, true},
        {"TAGF=power,x,y", {}, false},
        {"TAGS=power,1|2|3", {}, false},
    });
}

// Each item of a sequence makes a deck of its own; a bad item keeps only its deck off the table.
TEST_F(TableChecksTest, ADeckLineWithSequencesHandsOverEachDeckThatPassed) {
    Check({QStringLiteral("DECK=1-3|4-6|7-9,A|B|C,#FF0000,3")});
    ASSERT_EQ(DeckNames(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(Table().Decks[1].Range, QStringLiteral("4-6"));
    for (const TDeckInfo& deck : Table().Decks) {
        EXPECT_EQ(deck.Color, Deck.Colors().ParseColor(QStringLiteral("#FF0000")));
        EXPECT_EQ(deck.Height, 3);
        EXPECT_FALSE(deck.HeightIsPercent);
        // Four parameters: random order, face down, no back, placed by the table, opaque.
        EXPECT_TRUE(deck.Shuffle);
        EXPECT_FALSE(deck.FaceUp);
        EXPECT_EQ(deck.BackCard, -1);
        EXPECT_EQ(deck.PosX, -999999.0);
        EXPECT_EQ(deck.PosY, -999999.0);
        EXPECT_EQ(deck.ChromaMode, ChromaNone);
    }
    Check({QStringLiteral("DECK=1-3|4-6|7-9,A|B|C,#FF0000|red|#00FF00,3")});
    EXPECT_EQ(Logged().last(), QStringLiteral("1: Invalid color <red>"));
    EXPECT_EQ(DeckNames(), (QStringList{"A", "B", "C", "A", "C"}));
}

TEST_F(TableChecksTest, DeckFlagsBacksAndPlaces) {
    Check({QStringLiteral("DECK=1-5,A,#000000,3,nu,5,1,50%"), QStringLiteral("DECK=1-5,B,#000000,3,E,1-3"),
           QStringLiteral("DECK=1-5,C|D,#000000,3,,,,,{1+1},f,\"keep\",,[N],[D]")});
    ASSERT_EQ(DeckNames(), (QStringList{"A", "B", "C", "D"}));
    const TDeckInfo& scriptOrder = Table().Decks[0];
    EXPECT_FALSE(scriptOrder.Shuffle);
    EXPECT_TRUE(scriptOrder.FaceUp);
    EXPECT_EQ(scriptOrder.BackCard, 5);
    EXPECT_TRUE(scriptOrder.BackRange.isEmpty());
    EXPECT_EQ(scriptOrder.PosX, 1.0);
    EXPECT_FALSE(scriptOrder.PosXIsPercent);
    EXPECT_EQ(scriptOrder.PosY, 50.0);
    EXPECT_TRUE(scriptOrder.PosYIsPercent);
    EXPECT_TRUE(Table().Decks[1].DeleteWhenEmpty);
    EXPECT_EQ(Table().Decks[1].BackCard, -1);
    EXPECT_EQ(Table().Decks[1].BackRange, QStringLiteral("1-3"));
    // Frames are worked out for the first card, rules lose their quotes; names and
    // descriptions go whole to every deck of the line.
    for (const TDeckInfo& deck : {Table().Decks[2], Table().Decks[3]}) {
        EXPECT_EQ(deck.StartFrames, QStringLiteral("2"));
        EXPECT_EQ(deck.Rules, QStringLiteral("KEEP"));
        EXPECT_EQ(deck.CardNames, QStringLiteral("[N]"));
        EXPECT_EQ(deck.Descriptions, QStringLiteral("[D]"));
    }
}

// A chroma colour stays the chroma colour of the lines below until another replaces it.
TEST_F(TableChecksTest, AChromaColourIsHandedWithTheLaterRecords) {
    Check({QStringLiteral("DECK=1,A,#000000,3,,,,,,,,#00FF00"), QStringLiteral("TOKEN=f,1,1,,"),
           QStringLiteral("DECK=1,B,#000000,3,,,,,,,,bottomright")});
    const TColor green = Deck.Colors().ParseColor(QStringLiteral("#00FF00"));
    ASSERT_EQ(Table().Decks.size(), 2U);
    ASSERT_EQ(Table().Tokens.size(), 1U);
    EXPECT_EQ(Table().Decks[0].ChromaMode, ChromaByColor);
    EXPECT_EQ(Table().Decks[0].ChromaColor, green);
    EXPECT_EQ(Table().Tokens[0].ChromaMode, ChromaNone);
    EXPECT_EQ(Table().Tokens[0].ChromaColor, green);
    EXPECT_EQ(Table().Decks[1].ChromaMode, ChromaBottomRight);
    EXPECT_EQ(Table().Decks[1].ChromaColor, green);
}

TEST_F(TableChecksTest, TokensTakeTheirDefaultsAndSwitches) {
    Check({QStringLiteral("TOKEN=[HP],1,1,,"), QStringLiteral("TOKEN=f,2,2,#FF0000,,3,0,0,1|2,,,,,fbl,\"m\",\"r\""),
           QStringLiteral("TOKEN=f,1,1,,,1,,,,,,,,FX"), QStringLiteral("TOKEN=f,1,1,,,2.5")});
    ASSERT_EQ(Table().Tokens.size(), 3U);
    const TTokenInfo& plain = Table().Tokens[0];
    EXPECT_EQ(plain.Formula, QStringLiteral("[HP]"));
    EXPECT_EQ(plain.FontColor, Deck.Colors().ParseColor(QStringLiteral("#000000")));
    EXPECT_EQ(plain.BackColor, Deck.Colors().ParseColor(QStringLiteral("#FFFFFF")));
    EXPECT_EQ(plain.Count, 1);
    EXPECT_EQ(plain.PosX, TableNotGiven);
    EXPECT_EQ(plain.PosY, TableNotGiven);
    const TTokenInfo& full = Table().Tokens[1];
    EXPECT_EQ(full.Count, 3);
    EXPECT_EQ(full.Width, 2);
    EXPECT_EQ(full.PosX, 0);
    EXPECT_EQ(full.Sequence, QStringLiteral("1|2"));
    EXPECT_TRUE(full.InFront && full.Behind && full.WheelLocked);
    EXPECT_FALSE(full.DblClickLocked || full.SixRotation);
    EXPECT_EQ(full.Map, QStringLiteral("m"));
    EXPECT_EQ(full.Rotation, QStringLiteral("r"));
    // Unknown flags warn, yet the token reaches the table with every switch off.
    const TTokenInfo& badFlags = Table().Tokens[2];
    EXPECT_FALSE(badFlags.InFront || badFlags.Behind || badFlags.WheelLocked || badFlags.DblClickLocked ||
                 badFlags.SixRotation);
    EXPECT_TRUE(Deck.ScriptLines()[2].Text.startsWith(u'\''));
}

// Kept frames (K) hand over one record of one card per card drawn.
TEST_F(TableChecksTest, DrawsTakeTheirNumberForTheFirstCard) {
    Check({QStringLiteral("DRAW=Main,Hand,{1+2},uk,1,20%,{1+3}"), QStringLiteral("DRAW=Main,,3,DX"),
           QStringLiteral("DRAW=Main,Hand,2.5")});
    ASSERT_EQ(Table().Draws.size(), 4U);
    for (int kept = 0; kept < 3; ++kept) {
        const TDrawInfo& draw = Table().Draws[kept];
        EXPECT_EQ(draw.DeckName, QStringLiteral("Main"));
        EXPECT_EQ(draw.NewDeckName, QStringLiteral("Hand"));
        EXPECT_EQ(draw.Count, 1);
        EXPECT_TRUE(draw.FaceUp);
        EXPECT_EQ(draw.PosX, 1);
        EXPECT_FALSE(draw.PosXIsPercent);
        EXPECT_EQ(draw.PosY, 20);
        EXPECT_TRUE(draw.PosYIsPercent);
        EXPECT_EQ(draw.StartFrames, QStringLiteral("4"));
    }
    const TDrawInfo& together = Table().Draws[3];
    EXPECT_EQ(together.Count, 3);
    EXPECT_FALSE(together.FaceUp);
    EXPECT_EQ(together.PosX, TableNotGiven);
    EXPECT_EQ(together.PosY, TableNotGiven);
}

// Heights and positions are worked out with the counters; a percent keeps its number and a flag.
TEST_F(TableChecksTest, SizesAndPositionsAreEvaluatedAndRounded) {
    Check({QStringLiteral("DECK=1-5,A,#000000,33.6%,,,{10*2},7.4"), QStringLiteral("DECK=1-5,B,#000000,50%"),
           QStringLiteral("TOKEN=f,10%,{2*3.3},,,1,2.6,40%")});
    ASSERT_EQ(Table().Decks.size(), 2U);
    const TDeckInfo& fraction = Table().Decks[0];
    EXPECT_DOUBLE_EQ(fraction.HeightValue, 33.6);
    EXPECT_EQ(fraction.Height, 34);
    EXPECT_TRUE(fraction.HeightIsPercent);
    EXPECT_DOUBLE_EQ(fraction.PosX, 20);
    EXPECT_DOUBLE_EQ(fraction.PosY, 7.4);
    EXPECT_EQ(Table().Decks[1].Height, 50);
    EXPECT_TRUE(Table().Decks[1].HeightIsPercent);
    ASSERT_EQ(Table().Tokens.size(), 1U);
    const TTokenInfo& token = Table().Tokens[0];
    EXPECT_EQ(token.Width, 10);
    EXPECT_TRUE(token.WidthIsPercent);
    EXPECT_EQ(token.Height, 7);
    EXPECT_FALSE(token.HeightIsPercent);
    EXPECT_EQ(token.PosX, 3);
    EXPECT_EQ(token.PosY, 40);
    EXPECT_TRUE(token.PosYIsPercent);
}

// What the Screentop export reads: one entry per deck, backs by range or card, and offsets only
// for decks whose ranges begin with a card number.
TEST_F(TableChecksTest, TheExportGettersJoinTheDecks) {
    Check({QStringLiteral("DECK=3-5,A,#000000,3,,5"), QStringLiteral("DECK=,B,#000000,3,,5-8"),
           QStringLiteral("DECK=7-9,C,#000000,3")});
    EXPECT_EQ(Table().GetDeckNames(), QStringLiteral("A|B|C"));
    EXPECT_EQ(Table().GetDeckRanges(), QStringLiteral("3-5||7-9"));
    EXPECT_EQ(Table().GetDeckBackRanges(), QStringLiteral("5|5-8|-1"));
    // The deck without range has no front offset and writes nothing.
    EXPECT_EQ(Table().GetDeckFrontOffsets(), QStringLiteral("-2|-6"));
    // No DISPLAY sheet names the decks: no back offsets.
    EXPECT_EQ(Table().GetDeckBackOffsets(), QString());
}

TEST_F(TableChecksTest, TableFlagsSetTheControls) {
    Check({QStringLiteral("TABLE=5,RLoh")});
    EXPECT_TRUE(Deck.Flow().HasTable);
    EXPECT_EQ(Table().DrawCount, 5);
    // L is read after R.
    EXPECT_EQ(Table().DrawPosition, TDrawPosition::Left);
    EXPECT_EQ(Table().Option(TTableOption::Rotate), true);
    EXPECT_EQ(Table().Option(TTableOption::HideHandles), true);
    EXPECT_EQ(Table().Option(TTableOption::ShowTags), false);
    // Bad flags change nothing more; a count that is no number is passed over.
    Check({QStringLiteral("TABLE=many,T|Q")});
    EXPECT_EQ(Table().DrawCount, 5);
    EXPECT_EQ(Table().Option(TTableOption::ShowTags), false);
}

// While the table is shown, validation leaves it alone.
TEST_F(TableChecksTest, AShownTableIsHandedNothing) {
    TStubEngineWindows windows;
    windows.VirtualTable.Shown = true;
    Engine.SetWindows(&windows);
    Check({QStringLiteral("DECK=1,A,#000000,3"), QStringLiteral("TOKEN=f,1,1,,"), QStringLiteral("DRAW=A,B,1"),
           QStringLiteral("TABLE=5,R")});
    EXPECT_TRUE(windows.VirtualTable.Decks.empty() && windows.VirtualTable.Tokens.empty() &&
                windows.VirtualTable.Draws.empty());
    EXPECT_FALSE(windows.VirtualTable.DrawCount.has_value() || windows.VirtualTable.DrawPosition.has_value());
    EXPECT_FALSE(Deck.Flow().HasTable);
    windows.VirtualTable.Shown = false;
    Check({QStringLiteral("DECK=1,A,#000000,3")});
    EXPECT_EQ(windows.VirtualTable.Decks.size(), 1U);
    // Shown again, a validation keeps the records the table lays out on its next reset.
    windows.VirtualTable.Shown = true;
    Engine.ValidateDeck(Deck, QStringLiteral("CARDS=2\nDECK=1,B,#000000,3"));
    ASSERT_EQ(windows.VirtualTable.Decks.size(), 1U);
    EXPECT_EQ(windows.VirtualTable.Decks[0].Name, QStringLiteral("A"));
}

TEST_F(TableChecksTest, TagFiltersAndSchemasFillTheDecksLists) {
    Check({QStringLiteral("TAGF=power,2.5,3"), QStringLiteral("TAGF=power,x,3"), QStringLiteral("TAGF=power,1,3.5"),
           QStringLiteral("TAGF=speed,1,4"), QStringLiteral("TAGS=power,1|2|3"), QStringLiteral("TAGS=power,a,b")});
    ASSERT_EQ(Deck.Tags().Filters().Count(), 2);
    EXPECT_EQ(Deck.Tags().Filters().Key(0), QStringLiteral("POWER"));
    EXPECT_EQ(Deck.Tags().Filters().Object(0)->Value, 3);
    EXPECT_EQ(Deck.Tags().Filters().Object(0)->Amount, 2.5);
    EXPECT_EQ(Deck.Tags().Filters().Key(1), QStringLiteral("SPEED"));
    ASSERT_EQ(Deck.Tags().GetRuleCount(), 2);
    EXPECT_EQ(Deck.Tags().GetRule(0, 1), QStringLiteral("POWER"));
    EXPECT_EQ(Deck.Tags().GetRule(0, 3), QStringLiteral("1|2|3"));
    EXPECT_EQ(Deck.Tags().GetRule(1, 3), QStringLiteral("b"));
}

// TAG ranges count for the cards of the deck; the ranges of the table's decks do not.
TEST_F(TableChecksTest, OnlyTagRangesRaiseTheCardTotal) {
    Deck.ResetDeckSettings();
    Check({QStringLiteral("DECK=1-20,A,#000000,3"), QStringLiteral("TAG=1-7,power")});
    EXPECT_EQ(Deck.Cards().CardTotal, 7);
}

TEST_F(TableChecksTest, WithStopErrorsTheFirstBadValueIsTheErrorOfTheRun) {
    Deck.Run().Settings.StopErrors = true;
    Check({QStringLiteral("TAG=1,a"), QStringLiteral("DRAW=A,B,x"), QStringLiteral("DECK=x,A,#000000,3")});
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("2: Invalid number <x>")});
    EXPECT_FALSE(Run.StillValid);
    EXPECT_EQ(Run.ErrorLine, 1);
}

}  // namespace
