// The checks of the line, curve, grid, track, fill and pen directives, run through the directive
// checker: the messages each bad value gives, in parameter order, and whether the line is
// disabled (a bad value) or kept (a missing brush image, a size of zero).
#include "engine/CheckCaseTable.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

class LineChecksTest : public TPassTest {
protected:
    LineChecksTest() { Deck.Run().Settings.UsePlaceholders = false; }
    void ExpectEach(const std::vector<TCheckCase>& cases) { ExpectCheckCases(Deck, cases); }
};

TEST_F(LineChecksTest, LinesAndCurves) {
    ExpectEach({
        {"LINE=1,0,0,1,1", {}, false},
        {"LINE=1,0,0,{[X]},100%,#000000|#FF0000,0.1,ODS,0.2,0.2,30,30,0.1", {}, false},
        // Arrows, angles and distance may be empty; an empty colour and pattern pass by
        // themselves, an empty thickness does not.
        {"LINE=1,0,0,1,1,,,,,,,,", {"Invalid expression <>"}, true},
        {"LINE=x,q,0,1,1,red,thick,ODX,z,,1%,,z",
         {"Wrong range <x>", "Invalid expression <q>", "Invalid color <red>", "Invalid expression <thick>",
          "Invalid pattern <ODX>, only O/D/S are accepted", "Invalid expression <z>", "Invalid expression <1%>",
          "Invalid expression <z>"},
         true},
        {"LINERECT=1,0,0,2,2,#000000,0.1,O,,,TRBL|hv", {}, false},
        {"LINERECT=1,0,0,2,2,#000000,0.1,O,,,TQ,,z,q",
         {"Invalid LINERECT flags <TQ>, only T/R/B/L/H/V/D/G are accepted", "Invalid expression <z>",
          "Invalid expression <q>"},
         true},
        {"BEZIER=1,0,0,1,1,2,2,3,3,#000000", {}, false},
        {"BEZIER=1,0,0,1,1,2,2,3,q,#000000,,,,z", {"Invalid expression <q>", "Invalid expression <z>"}, true},
        // The range alone continues a curve: nothing else is looked at.
        {"BEZIERS=1", {}, false},
        {"BEZIERS=x", {"Wrong range <x>"}, true},
        {"BEZIERS=1,0,0,1,q,blue,,,z",
         {"Invalid expression <q>", "Invalid color <blue>", "Invalid expression <z>"},
         true},
    });
}

TEST_F(LineChecksTest, GridsTracksAndFills) {
    ExpectEach({
        {"GRID=1,0,0,2,2,#000000,0.1,3,3", {}, false},
        {"GRID=1,0,0,0,2,#000000,0.1,3,3", {"Warning: The element width is zero"}, false},
        // The size is noted before the range is tested.
        {"GRID=x,0,0,2,0,#000000,0.1,3,many,P",
         {"Warning: The element height is zero", "Wrong range <x>", "Invalid expression <many>",
          "Invalid pattern <P>, only O/D/S are accepted"},
         true},
        {"HEXGRID=1,,,,,0.5,D|L,#000000,EMPTY,0.1", {}, false},
        // The inner colour takes EMPTY, but its warning is the plain colour one.
        {"HEXGRID=1,,,,,0.5,D,#000000,none", {"Invalid color <none>"}, true},
        {"HEXGRID=1,0,0,2,2,0.5|1,Q,#000000,,",
         {"Invalid expression <0.5|1>", "Invalid HEXGRID flags <Q>, only D/L/N/P/C/2/E/X/./-/_ are accepted",
          "Invalid expression <>"},
         true},
        {"TRACK=1,0,0,5,5,0.5,#000000", {}, false},
        {"TRACK=1,0,0,5,5,0.5,#000000,2,1,S|E,0.1,1,1,O,anything", {}, false},
        {"TRACKRECT=1,0,0,5,5,0.5,#000000,2,1,SQ,0.1,1%,1,X",
         {"Invalid TRACKRECT flags <SQ>, only S/E/H/L/C/R/F are accepted", "Invalid expression <1%>",
          "Invalid pattern <X>, only O/D/S are accepted"},
         true},
        {"FILL=1,1,1,#FF0000,#000000|#FFFFFF,B", {}, false},
        // The border colours are plain colours: no gradient signs.
        {"FILL=1,1,q,#FF0000,#000000@45,C",
         {"Invalid expression <q>", "Invalid color <#000000@45>", "Invalid FILL flags <C>, only B/A are accepted"},
         true},
        {"GRADIENTS=1,1", {}, false},
        {"GRADIENTS=1,1,1|2,X,0,0,#000000,q",
         {"Invalid expression <1|2>", "Invalid GRADIENTS flags <X>, only N/F/M/A/P/D are accepted",
          "Invalid expression <q>"},
         true},
        {"GRADIENTS=1,1,0,N,0,0,#000000,1,1,1,anything", {}, false},
        {"BUTTON=1,,,,,,I", {}, false},
        {"BUTTON=1,0,0,2,0,0.1,IZ,,,q,",
         {"Warning: The element height is zero", "Invalid BUTTON flags <IZ>, only I/O/G are accepted",
          "Invalid expression <q>"},
         true},
    });
}

TEST_F(LineChecksTest, PensAndBrushes) {
    ExpectEach({
        {"EDGE=1,solid", {}, false},
        {"EDGE=1,custom", {"You must specify a custom edge pattern"}, true},
        {"EDGE=1,CUSTOM,ODSX", {"Invalid pattern <ODSX>, only O/D/S are accepted"}, true},
        // Only a custom edge reads its pattern.
        {"EDGE=1,DOT,XYZ", {}, false},
        {"EDGE=1,dash,,,", {}, false},
        {"EDGE=1,thin", {"Invalid style <THIN>, only SOLID/INSIDE/DOT/DASH/DASHDOT/DASHDOTDOT/NULL/CUSTOM are accepted"}, true},
        {"EDGE=1,SOLID,,rounded,mitre",
         {"Invalid tip <ROUNDED>, only ROUND/SQUARE/FLAT are accepted",
          "Invalid join <MITRE>, only ROUND/BEVEL/MITER are accepted"},
         true},
        {"BRUSH=1,SOLID", {}, false},
        // A hatch ends the check: whatever follows is not looked at.
        {"BRUSH=1,cross,x,y,z,Q", {}, false},
        {"BRUSH=1,CUSTOM", {"You must specify a custom brush image, width and height"}, true},
        {"BRUSH=1,HATCH",
         {"Invalid style <HATCH>, only SOLID/DIAGLEFT/DIAGRIGHT/CROSS/SQUARE/HORIZONTAL/VERTICAL/CUSTOM are accepted"},
         true},
        {"BRUSH=1,custom,{[IMG]},q,1,RQ",
         {"Invalid expression <q>", "Invalid BRUSH flags <RQ>, only A/R/T/P are accepted"},
         true},
        // A missing brush image keeps the line, as a missing picture does.
        {"BRUSH=1,custom,missing.png,1,1,A",
         {"Missing image file <missing.png>", "Invalid image <missing.png>"},
         false},
        {"CORRECTION=1,on", {}, false},
        {"CORRECTION=1,yes", {"Invalid correction value <yes>, only ON/OFF are accepted"}, true},
    });
}

TEST_F(LineChecksTest, ABrushImageIsNotLookedForWhileTheScriptSavesImages) {
    Deck.Flow().HasSaveDirective = true;
    ExpectEach({{"BRUSH=1,custom,missing.png,1,1", {}, false}});
}

TEST_F(LineChecksTest, WithStopErrorsTheFirstBadValueIsTheErrorOfTheRun) {
    Deck.Run().Settings.StopErrors = true;
    SetScript({QStringLiteral("LINE=1,0,0,1,1"), QStringLiteral("EDGE=1,custom"), QStringLiteral("GRID=1,q,0,1,1,#000000,1,1,1")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("2: You must specify a custom edge pattern")});
    EXPECT_FALSE(Run.StillValid);
    EXPECT_EQ(Run.ErrorLine, 1);
}

}  // namespace
