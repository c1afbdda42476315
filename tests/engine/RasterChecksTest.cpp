// The checks of the raster-effect and board directives, run through the directive checker: the
// messages each bad value gives, in parameter order, the lines they disable, the zero-size notes
// that keep them, and the several card ranges of COPY.
#include "engine/CheckCaseTable.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

class RasterChecksTest : public TPassTest {
protected:
    void ExpectEach(const std::vector<TCheckCase>& cases) { ExpectCheckCases(Deck, cases); }
};

TEST_F(RasterChecksTest, EffectsOnTheCard) {
    ExpectEach({
        {"BACKGROUND=1,0,0,6,9,<a>|<b>", {}, false},
        {"BACKGROUND=1,0,0,0,9,anything,E|M,0.1,1,2,3", {"Warning: The element width is zero"}, false},
        {"BACKGROUND=x,0,0,6,9,f,EQ,1%|2,q,1,1",
         {"Wrong range <x>", "Invalid BACKGROUND flags <EQ>, only E/M/K/S/I/N/O are accepted",
          "Invalid expression <q>"},
         true},
        {"BLEED=1,0,0,6,9", {}, false},
        {"BLEED=1,0,0,6,9,-0.3,-0.3,6.6,q", {"Invalid expression <q>"}, true},
        {"COLORCHANGE=1,0,0,6,9,#FF0000|#00FF00,#0000FF", {}, false},
        // The source colours may be a sequence without gradient signs; the levels are integer
        // expressions without "|".
        {"COLORCHANGE=1,0,0,6,9,#FF0000@1,#0000FF,1|2,SQ,mask.png,anything,1|2,q",
         {"Invalid color <#FF0000@1>", "Invalid integer expression <1|2>",
          "Invalid COLORCHANGE flags <SQ>, only S/V/H/R/L/B/I/N/C/A/P/O/D are accepted", "Invalid expression <1|2>",
          "Invalid integer expression <q>"},
         true},
        {"COLORCHANGE=1,0,0,6,9,,,10,S,,,,5", {}, false},
        {"CONTOUR=1,0,0,6,9,#000000,,,,,,CL,,", {}, false},
        // A contour takes one colour only.
        {"CONTOUR=1,0,0,6,9,#000000|#FF0000,q,X,,,,Z",
         {"Invalid color <#000000|#FF0000>", "Invalid expression <q>", "Invalid pattern <X>, only O/D/S are accepted",
          "Invalid CONTOUR flags <Z>, only C/L are accepted"},
         true},
    });
}

TEST_F(RasterChecksTest, CopiesAndBoards) {
    ExpectEach({
        {"COPY=1-5|6-10,0,0,3,3", {}, false},
        {"COPY=1-5|x,0,0,3,3", {"Wrong range <x>"}, true},
        {"COPY=y|x,0,0,3,3", {"Wrong range <y>", "Wrong range <x>"}, true},
        // The destination's size is noted only when there is a destination.
        {"COPY=1,0,0,3,3,1,1,0,3", {"Warning: The element width is zero"}, false},
        {"COPY=1,0,0,0,3,1,1,3,3,90%,HV",
         {"Warning: The element width is zero", "Invalid expression <90%>"},
         true},
        {"COPY=1,0,0,3,3,1,1,3,3,0,HQ", {"Invalid COPY flags <HQ>, only H/V are accepted"}, true},
        {"MANDALA=1,0,0,6,6,,,,,,,,#000000,,,", {}, false},
        {"MANDALA=1,0,0,6,6,3,4,5,0.1,0.2,0.5,1,#000000|#FF0000,1|2,q,",
         {"Invalid color <#000000|#FF0000>", "Invalid integer expression <1|2>", "Invalid integer expression <q>"},
         true},
        {"VORONOI=1,0,0,6,9,cells,E|H,0.1", {}, false},
        {"VORONOI=1,0,0,6,9,cells,EX,", {"Invalid VORONOI flags <EX>, only E/M/K/R/H/D/G are accepted", "Invalid expression <>"}, true},
    });
}

// Every range of a COPY line counts for the cards of the deck.
TEST_F(RasterChecksTest, CopyRangesRaiseTheCardTotal) {
    Deck.ResetDeckSettings();
    SetScript({QStringLiteral("COPY=1-5|6-14,0,0,3,3")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Deck.Cards().CardTotal, 14);
}

TEST_F(RasterChecksTest, WithStopErrorsTheFirstBadValueIsTheErrorOfTheRun) {
    Deck.Run().Settings.StopErrors = true;
    SetScript({QStringLiteral("BLEED=1,0,0,6,9"), QStringLiteral("VORONOI=1,0,0,6,9,c,Q"), QStringLiteral("COPY=x,0,0,1,1")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("2: Invalid VORONOI flags <Q>, only E/M/K/R/H/D/G are accepted")});
    EXPECT_FALSE(Run.StillValid);
    EXPECT_EQ(Run.ErrorLine, 1);
}

}  // namespace
