// The checks of the shape directives, run through the directive checker: the warnings of bad
// values with the line's origin, the lines they disable, and the zero-size notes that keep them.
#include "engine/PassTestSupport.h"
#include "vocabulary/Vocabulary.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Each row pairs one directive line with the messages and the disabling it must cause. ExpectCase
// runs a row through a log, engine and run of its own but on the fixture's one deck, whose script
// it replaces each time, so messages of one row can't show up in the next. Check uses the
// fixture's own log and run instead, for tests that look at what a whole script leaves behind. The
// checker marks bad lines in the deck itself, so the script is set before the check and read back
// after it.
struct TShapeCase {
    const char* Line;
    // Compared as a whole list, so order counts and an empty list demands silence.
    QStringList Logged;
    bool Disabled;
};

class ShapeChecksTest : public TPassTest {
protected:
    // The deck is a member of the base class and already exists here; the reset comes before a
    // test sets its script.
    ShapeChecksTest() { Deck.ResetDeckSettings(); }
    void Check(const QStringList& lines) {
        SetScript(lines);
        Engine.CheckDirectiveParameters(Run);
    }
    // The case's line second in a script of its own, checked with a log of its own.
    void ExpectCase(const TShapeCase& test) {
        TSeparateRun separate(Deck);
        const QString line = QString::fromUtf8(test.Line);
        // The filler line moves the tested line to origin "2" and index 1, which is why the
        // expected messages begin with "2:" and the text is read back at [1].
        SetScript({QStringLiteral("[X]=1"), line});
        separate.Engine.CheckDirectiveParameters(separate.Run);
        EXPECT_EQ(separate.Logged(), test.Logged) << test.Line << " logs " << separate.Logged().join(" | ").toStdString();
        // Each warning puts its own mark in front of the line.
        const QString text = Deck.ScriptLines()[1].Text;
        // Only the first mark and the unchanged ending are tested, since a line with two bad
        // values, such as CIRCLE=1,x,y,..., carries more than one mark.
        EXPECT_EQ(text.startsWith(u'\'') && text.endsWith(line), test.Disabled) << test.Line;
        // A kept line must be unchanged to the letter, which the test above alone would not show.
        EXPECT_TRUE(text == line || test.Disabled) << test.Line;
        // StopErrors is not set for these rows, so even a disabled line leaves the run valid.
        EXPECT_TRUE(separate.Run.StillValid) << test.Line;
    }
};

// Similar rows pin down where the directives differ: an empty x is an error for CIRCLE but not for
// ELLIPSE, 5% passes as a position but 90% fails as a PIE angle, and a bad POLY item is reported
// with its whole list.
TEST_F(ShapeChecksTest, BadValuesAreReportedInParameterOrderWithTheLineOrigin) {
    const TShapeCase cases[] = {
        {"CIRCLE=1,,1,2,2,#FF0000", {"2: Invalid expression <>"}, true},
        {"ELLIPSE=1,,1,2,2,#FF0000", {}, false},
        {"RECTANGLE=1,,,,,#FF0000", {}, false},
        {"RHOMBUS=1,0,,2,2,#FF0000", {"2: Invalid expression <>"}, true},
        {"CIRCLE=1,{[x]},5%,2,2,#FF0000", {}, false},
        {"CIRCLE=1,3mm,0,2,2,#FF0000", {"2: Invalid expression <3mm>"}, true},
        {"CIRCLE=1,0,0,2,2,red", {"2: Invalid color <red>"}, true},
        {"CIRCLE=1,0,0,2,2,,empty,0.1", {}, false},
        {"CIRCLE=1,0,0,2,2,EMPTY", {"2: Invalid color <EMPTY>"}, true},
        {"CIRCLE=1,0,0,2,2,#000000,none", {"2: Invalid color | keyword <none>"}, true},
        {"CIRCLE=1,0,0,2,2,#000000,#FFFFFF,thick", {"2: Invalid expression <thick>"}, true},
        {"CIRCLE=1,x,y,2,2,#FF0000", {"2: Invalid expression <x>", "2: Invalid expression <y>"}, true},
        {"CIRCLE=1-x,0,0,2,2,#FF0000", {"2: Wrong range <1-x>"}, true},
        {"ROUNDRECT=1,0,0,2,2,#000000,#FFFFFF,1,0.2,0.2,F|R", {}, false},
        {"ROUNDRECT=1,0,0,2,2,#000000,#FFFFFF,1,0.2,0.2,X",
         {"2: Invalid ROUNDRECT flags <X>, only F/R are accepted"}, true},
        {"ROUNDRECT=1,0,0,2,2,#000000,#FFFFFF,1,0.2,round", {"2: Invalid expression <round>"}, true},
        {"PIE=1,,,,,0,90%,#000000", {"2: Invalid expression <90%>"}, true},
        {"PIE=1,0,0,2,2,0,90,#000000,#FFFFFF,x", {"2: Invalid expression <x>"}, true},
        {"POLY=1,0|1|1,0|0|1,#000000,EMPTY,0.1", {}, false},
        {"POLY=1,0|1|1,0|0|q", {"2: Invalid expression <0|0|q>"}, true},
        {"POLYGON=1,0,0,2,2,6,0,#000000,#FFFFFF,,,,,,,,,anything,at all", {}, false},
        {"POLYGON=1,0,0,2,2,6,0,#000000,#FFFFFF,1,1,6,huge", {"2: Zoom not valid: huge"}, true},
        {"POLYGON=1,0,0,2,2,6%,0,#000000", {"2: Invalid expression <6%>"}, true},
        {"POLYGON=1,0,0,2,2,6,0,#000000,#FFFFFF,1,1,6,1,1,x,1,y",
         {"2: Invalid expression <x>", "2: Invalid expression <y>"}, true},
        {"STAR=1,0,0,2,2,5,0,0.5,#000000,#FFFFFF,1,30,x,y", {}, false},
        {"STAR=1,0,0,2,2,5,0,small,#000000", {"2: Invalid expression <small>"}, true},
        {"STAR=1,0,0,2,2,5,0,0.5,#000000,#FFFFFF,1,%", {"2: Invalid expression <%>"}, true},
        {"TRIANGLE=1,0,0,1,1,2,s,#000000", {"2: Invalid expression <s>"}, true},
        {"SYMBOL=1,anything,0,0,2,2,#000000", {}, false},
        {"SYMBOL=1,abc,0,0,2,2,#000000,#FFFFFF,thick", {"2: Invalid expression <thick>"}, true},
    };
    for (const TShapeCase& test : cases) ExpectCase(test);
}

// CIRCLE takes eight values in the fullest rows above; here there are nine, and although x and red
// would fail on their own, the count is the only message.
TEST_F(ShapeChecksTest, AWrongCountStopsTheCheckBeforeAnyValueIsTested) {
    const QString line = QStringLiteral("CIRCLE=x,y,z,w,h,red,blue,thick,nine");
    Check({line});
    const QString syntax = DirectiveSyntaxText(FindKeywordIndex(u"CIRCLE"));
    EXPECT_EQ(Logged(), QStringList{"1: Incorrect directive syntax <" + syntax + "> : " + line});
}

// A plain 0 or 0.0 is noted, while 0% and {0} pass in silence, as do the zeros of a TRIANGLE.
TEST_F(ShapeChecksTest, ZeroSizesAreNotedAndTheLineIsKept) {
    const TShapeCase cases[] = {
        {"RECTANGLE=1,0,0,0,2,#000000", {"2: Warning: The element width is zero"}, false},
        {"CIRCLE=1,0,0,1,0.0,#000000", {"2: Warning: The element height is zero"}, false},
        {"RECTANGLE=1,0,0,0%,{0},#000000", {}, false},
        {"SYMBOL=1,a,0,0,0,1,#000000", {"2: Warning: The element width is zero"}, false},
        {"TRIANGLE=1,0,0,0,0,0,0,#000000", {}, false},
        // The range comes first for a rectangle, after the size for a circle.
        {"RECTANGLE=x,0,0,0,2,#000000", {"2: Wrong range <x>", "2: Warning: The element width is zero"}, true},
        {"CIRCLE=x,0,0,0,2,#000000", {"2: Warning: The element width is zero", "2: Wrong range <x>"}, true},
    };
    for (const TShapeCase& test : cases) ExpectCase(test);
}

TEST_F(ShapeChecksTest, ShapeRangesRaiseTheCardTotal) {
    Check({QStringLiteral("CIRCLE=1-12,0,0,1,1,#000000"), QStringLiteral("STAR=3,0,0,1,1,5,0,0.5,#000000")});
    // The highest card named counts: 12, neither the sum 13 nor the 3 of the last line.
    EXPECT_EQ(Deck.Cards().CardTotal, 12);
}

TEST_F(ShapeChecksTest, StopErrorsMakesTheFirstBadValueTheErrorOfTheRun) {
    Deck.Run().Settings.StopErrors = true;
    Check({QStringLiteral("CIRCLE=1,x,0,2,2,#000000"), QStringLiteral("PIE=1,0,0,2,2,0,a,#000000")});
    EXPECT_EQ(Logged(), QStringList{"1: Invalid expression <x>"});
    EXPECT_FALSE(Run.StillValid);
    // ErrorLine counts from zero, while the origin in the message for the same line is "1"; the
    // bad angle of the PIE line is not logged.
    EXPECT_EQ(Run.ErrorLine, 0);
}

}  // namespace
