// The checks of the card order and range directives: the messages of bad ranges and values, the
// copies DUPLEX counts, the ranges FOLD collects, the offset RANGE gives later ranges, and the
// first and last card and the renderings RENDER records.
#include "engine/CheckCaseTable.h"
#include "engine/StubEngineWindows.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Tests drive the checks in two ways: RunOneCheck hands Checker a single line, and
// CheckDirectiveParameters runs a whole script through the pass. Checker keeps its state from one
// line to the next within a test, so a test that needs a fresh count resets it.
class OrderChecksTest : public TPassTest {
protected:
    void ExpectEach(const std::vector<TCheckCase>& cases) { ExpectCheckCases(Deck, cases); }

    TDirectiveChecker Checker{Engine, Run};
};

// A bad value doesn't end the check of its line: the later parameters are still judged, and the
// messages come in parameter order. In these rows the flag is true exactly where messages are
// expected.
TEST_F(OrderChecksTest, BadRangesAndValues) {
    ExpectEach({
        {"COPYCARD=1-5,6-10", {}, false},
        {"COPYCARD=1-5,6-10,F", {}, false},
        {"COPYCARD= ,6", {"Invalid empty range"}, true},
        // The flags are one flag, not a sequence of them.
        {"COPYCARD=1,x,F|F", {"Wrong range <x>", "Invalid COPYCARD flags <F|F>, only F are accepted"}, true},
        {"DUPLEX=1-10,21", {}, false},
        {"DUPLEX=1-3,4,q", {"Invalid expression <q>"}, true},
        {"DUPLEX=1-3,4,{2*3}", {}, false},
        {"RANGE=10", {}, false},
        {"RANGE=q", {"Invalid expression <q>"}, true},
        {"RENDER=5,8", {}, false},
        {"RENDER=5,8,,x", {"Wrong range <x>"}, true},
        {"BASERANGE=1-3,on", {}, false},
        {"BASERANGE=x,maybe", {"Wrong range <x>", "Invalid BASERANGE  value <maybe>, only ON/OFF are accepted"}, true},
        {"SEEDRANGE=1-3,42", {}, false},
        {"SEEDRANGE=1-3,4.5", {"Invalid integer value <4.5>"}, true},
    });
}

struct TDuplexCase {
    const char* Line;
    int FrontCopies;
    int BackCopies;
};

// Both sides get the size of the larger range times the copies: 1-10 against 21 gives 10 and 10,
// and with 2 copies 20 and 20. A back of 0 means no back cards, so the front keeps its 5. A bad
// range or a bad copy count adds nothing to either side.
TEST_F(OrderChecksTest, DuplexCountsTheCopiesOfTheLargerRange) {
    const TDuplexCase cases[] = {
        {"DUPLEX=1-10,21", 10, 10},
        {"DUPLEX=1-10,21,2", 20, 20},
        {"DUPLEX=1-5,0", 5, 0},
        {"DUPLEX=1-2,5-9", 5, 5},
        // Each range in its own quotes, joined by bars: one front and one back sequence.
        {"DUPLEX=\"1-2\"|\"5\",\"11-12\"|\"15\"", 3, 3},
        {"DUPLEX=1-3,x", 0, 0},
        {"DUPLEX=1-3,4,q", 0, 0},
    };
    for (const TDuplexCase& each : cases) {
        // Without a fresh state a row could show the counts of the row before, such as its 3 and 3
        // where a bad line expects zeros.
        Checker.State() = TCheckerState{};
        RunOneCheck(Checker, QString::fromUtf8(each.Line));
        EXPECT_EQ(Checker.State().DuplexFrontCopies, each.FrontCopies) << each.Line;
        EXPECT_EQ(Checker.State().DuplexBackCopies, each.BackCopies) << each.Line;
    }
}

// The three lists grow in step, so the entries at one position belong to one FOLD line. The second
// line gives no copies and still adds a 1 to keep them aligned; the flags are a single value,
// where V replaces H.
TEST_F(OrderChecksTest, FoldLinesCollectTheirRangesAndTheLastFlags) {
    Deck.ClearFold();
    RunOneCheck(Checker, QStringLiteral("FOLD=1-10,21,1,H"));
    RunOneCheck(Checker, QStringLiteral("FOLD=\"11-20\",22"));
    RunOneCheck(Checker, QStringLiteral("FOLD=23,24,2,V"));
    EXPECT_EQ(Deck.Fold().FoldFrontRange, QStringLiteral("1-10|11-20|23"));
    EXPECT_EQ(Deck.Fold().FoldBackRange, QStringLiteral("21|22|24"));
    EXPECT_EQ(Deck.Fold().FoldCopies, QStringLiteral("1|1|2"));
    EXPECT_EQ(Deck.Fold().FoldFlags, QStringLiteral("V"));
    EXPECT_EQ(Logged(), QStringList());
}

// The COUNTER after RANGE=10 reaches card 5 + 10 = 15, which becomes the total.
TEST_F(OrderChecksTest, RangeRaisesTheCardsOfEveryLaterRange) {
    Deck.ResetDeckSettings();
    SetScript({QStringLiteral("COUNTER=4,A,1"), QStringLiteral("RANGE=10"), QStringLiteral("COUNTER=5,A,1")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Deck.Cards().CardTotal, 15);
}

TEST_F(OrderChecksTest, RenderKeepsItsCardsOnlyWhenBothAreWholeNumbers) {
    Deck.ResetDeckSettings();
    SetScript({QStringLiteral("COUNTER=1-20,A,1"), QStringLiteral("RENDER=5,8")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Deck.Cards().FirstCard, 5);
    EXPECT_EQ(Deck.Cards().LastCard, 8);
    EXPECT_TRUE(Deck.Cards().RenderGiven);

    // No reset comes before this second pass, so it also shows that the 5 and 8 of the first one
    // don't linger. One bad end discards both, and the cards go back to the full 1 to 20.
    SetScript({QStringLiteral("COUNTER=1-20,A,1"), QStringLiteral("RENDER=5,last")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Deck.Cards().FirstCard, 1);
    EXPECT_EQ(Deck.Cards().LastCard, 20);
}

// Names are compared and listed in capitals, so backs and Backs share one entry. The line with the
// range 2-3 isn't listed by itself; its range stays recorded and appears with the later cards 5
// and 6.
TEST_F(OrderChecksTest, ANamedRenderingWithoutRangeIsListedAtOnce) {
    TStubEngineWindows windows;
    Engine.SetWindows(&windows);
    Deck.ResetDeckSettings();
    SetScript({QStringLiteral("RENDER=1,4,Fronts"), QStringLiteral("RENDER=2,{1+2},backs,2-3"),
               QStringLiteral("RENDER=5,6,Backs")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(windows.Renderings, (QStringList{QStringLiteral("FRONTS (1, 4)"), QStringLiteral("BACKS (5, 6) 2-3")}));
    EXPECT_EQ(Deck.Cards().RenderRange, QStringLiteral("2-3"));
    EXPECT_FALSE(Deck.GetRenderName(1).isEmpty());
    EXPECT_TRUE(Deck.GetRenderName(2).isEmpty()) << "two entries";
    // The stub is a local that ends before the fixture's Engine does, so the pointer must be
    // cleared here.
    Engine.SetWindows(nullptr);
}

TEST_F(OrderChecksTest, WithStopErrorsTheFirstBadValueIsTheErrorOfTheRun) {
    Deck.Run().Settings.StopErrors = true;
    SetScript({QStringLiteral("DUPLEX=1,2"), QStringLiteral("SEEDRANGE=1,x"), QStringLiteral("RANGE=q")});
    Engine.CheckDirectiveParameters(Run);
    // The pass ends at the second line, so RANGE=q is never reported. The message counts lines
    // from 1 and ErrorLine from 0.
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("2: Invalid integer value <x>")});
    EXPECT_FALSE(Run.StillValid);
    EXPECT_EQ(Run.ErrorLine, 1);
}

}  // namespace
