// FRAMECLOCK, FRAMEBAR and FRAMEBEZIER: frames centred on points of a circle, an arc, a spiral,
// a spirograph curve, a bar and a Bezier curve, their names, the angle labels, the zoom, and the
// messages for a bad number.
#include "FrameFunctionTestDeck.h"

namespace tavomir {
namespace {

using FrameCurveTest = FrameFunctionTestDeck;

TEST_F(FrameCurveTest, ClockFacesArcsSpiralsAndSpirographs) {
    // The dial is centred on (2, 2) with radius 2; angles grow clockwise from the top.
    const struct {
        const char* Call;
        std::vector<std::string> Frames;  // in list order
        const char* Angles;
    } cases[] = {
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, 4)",
         {"C1=3.5,1.5,1,1", "C2=1.5,3.5,1,1", "C3=-0.5,1.5,1,1", "C4=1.5,-0.5,1,1"}, "90|180|270|360"},
        // An arc from the top: the top position is frame 1 and comes first.
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, 4, 0, 100, 0, 90)", {"C1=1.5,-0.5,1,1", "C2=3.5,1.5,1,1"}, "90|360"},
        // An arc that wraps past the top numbers its frames in order.
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, 4, 0, 100, 270, 90)",
         {"C1=3.5,1.5,1,1", "C3=-0.5,1.5,1,1", "C4=1.5,-0.5,1,1"}, "90|270|360"},
        // The angle turns the whole dial.
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, 2, 90)", {"C1=-0.5,1.5,1,1", "C2=3.5,1.5,1,1"}, "180|360"},
        // I: the radius grows with the position, up to the whole radius at the last one.
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, 4, 0, 100, 0, 360, 1, I)",
         {"C1=2,1.5,1,1", "C2=1.5,2.5,1,1", "C3=0,1.5,1,1", "C4=1.5,-0.5,1,1"}, "90|180|270|360"},
        // L starts at the centre, R at the whole radius.
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, 2, 0, 100, 0, 360, 1, L)", {"C1=1.5,1.5,1,1", "C2=1.5,-0.5,1,1"}, "180|360"},
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, 2, 0, 100, 0, 360, 1, R)", {"C1=1.5,3.5,1,1", "C2=1.5,1.5,1,1"}, "180|360"},
        // Spirograph: fixed radius 2, rolling radius 1, pen at 1: 3 - 1 from the centre at the ends
        // of the turn, -3 + 1 half-way.
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, 2, 0, 100, 2, 1, 1, S)", {"C1=-0.5,1.5,1,1", "C2=3.5,1.5,1,1"}, "180|360"},
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, 0)", {}, ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Deck.ClearFrames();
        Evaluate("[c]", testCase.Call);
        EXPECT_EQ(Frames(), testCase.Frames);
        EXPECT_EQ(Label("[C_ANG]"), testCase.Angles);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FrameCurveTest, ClockWithTwelvePositionsOnAQuarterArc) {
    EXPECT_EQ(Evaluate("[clock]", "FRAMECLOCK(0, 0, 4, 4, 1, 1, 12, 0, 100, 0, 90)").substr(0, 1), "\"");
    EXPECT_EQ(FrameNames(), (std::vector<std::string>{"CLOCK1", "CLOCK2", "CLOCK3", "CLOCK4"}));
    EXPECT_EQ(Frames("CLOCK1"), std::vector<std::string>{"CLOCK1=1.5,-0.5,1,1"});
    EXPECT_EQ(Label("[CLOCK_ANG]"), "30|60|90|360");
    // From 300 round to 60.
    Deck.ClearFrames();
    Evaluate("[clock]", "FRAMECLOCK(0, 0, 4, 4, 1, 1, 12, 0, 100, 300, 60)");
    EXPECT_EQ(Label("[CLOCK_ANG]"), "30|60|300|330|360");
    EXPECT_EQ(FrameNames(), (std::vector<std::string>{"CLOCK1", "CLOCK2", "CLOCK10", "CLOCK11", "CLOCK12"}));
}

TEST_F(FrameCurveTest, BarsSpaceTheirFramesEvenlyAndAlternateTheZoom) {
    const struct {
        const char* Call;
        std::vector<std::string> Frames;
    } cases[] = {
        {"FRAMEBAR(0, 0, 6, 6, 1, 1, 5)",
         {"B1=-0.5,-0.5,1,1", "B2=1,1,1,1", "B3=2.5,2.5,1,1", "B4=4,4,1,1", "B5=5.5,5.5,1,1"}},
        {"FRAMEBAR(0, 0, 6, 6, 1, 1, 1)", {"B1=-0.5,-0.5,1,1"}},
        {"FRAMEBAR(0, 0, 3, 0, 1, 1, 4, 100|50)",
         {"B1=-0.5,-0.5,1,1", "B2=0.75,-0.25,0.5,0.5", "B3=1.5,-0.5,1,1", "B4=2.75,-0.25,0.5,0.5"}},
        {"FRAMEBAR(0, 0, 6, 6, 1, 1, {1+1})", {"B1=-0.5,-0.5,1,1", "B2=5.5,5.5,1,1"}},
        {"FRAMEBAR(0, 0, 6, 6, 1, 1, -1)", {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Deck.ClearFrames();
        Evaluate("[b]", testCase.Call);
        EXPECT_EQ(Frames(), testCase.Frames);
    }
}

TEST_F(FrameCurveTest, BezierFramesAlongTheCurveOrAtItsPercentages) {
    // A straight curve from (0, 0) to (6, 0) with its handles on the line.
    const QString curve = QStringLiteral("FRAMEBEZIER(0, 0, 2, 0, 4, 0, 6, 0, 1, 1, ");
    Evaluate("[bz]", curve + "3, 100, 100-0-50)");
    // In increasing percentage whatever the schema's order.
    ExpectRectsNear(FrameRects("BZ1"), {{-0.5, -0.5, 1, 1}});
    const auto middle = FrameRects("BZ2");
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_NEAR(middle[0][0], 2.5, 0.1);
    ExpectRectsNear(FrameRects("BZ3"), {{5.5, -0.5, 1, 1}});
    EXPECT_EQ(Label("[BZ_ANG]"), "-180|-180|-180");

    const struct {
        const char* Arguments;
        std::vector<std::array<double, 4>> Frames;
    } single[] = {
        // Without a schema one frame sits on the end point; "AUTO" for one frame is "0", the start.
        {"1)", {{5.5, -0.5, 1, 1}}},
        {"1, 100, auto)", {{-0.5, -0.5, 1, 1}}},
        {"2, 50)", {{-0.25, -0.25, 0.5, 0.5}, {5.75, -0.25, 0.5, 0.5}}},
    };
    for (const auto& testCase : single) {
        SCOPED_TRACE(testCase.Arguments);
        Deck.ClearFrames();
        Evaluate("[one]", curve + testCase.Arguments);
        std::vector<std::array<double, 4>> frames;
        for (const QString name : {"ONE1", "ONE2"})
            for (const auto& frame : FrameRects(name)) frames.push_back(frame);
        ExpectRectsNear(frames, testCase.Frames);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FrameCurveTest, BezierCurvesThatGiveNoTolerance) {
    // No frame to place, and a curve whose ends meet: both end.
    Evaluate("[z]", "FRAMEBEZIER(0, 0, 2, 0, 4, 0, 6, 0, 1, 1, 0)");
    EXPECT_TRUE(Frames().empty());
    Evaluate("[z]", "FRAMEBEZIER(1, 1, 3, 0, 3, 2, 1, 1, 1, 1, 3)");
    EXPECT_EQ(FrameRects("Z").size(), 0u);
    EXPECT_EQ(FrameNames(), (std::vector<std::string>{"Z1", "Z2", "Z3"}));
    Deck.ClearFrames();
    Evaluate("[p]", "FRAMEBEZIER(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2)");
    EXPECT_EQ(Frames(), (std::vector<std::string>{"P1=0.5,0.5,1,1", "P2=0.5,0.5,1,1"}));
}

TEST_F(FrameCurveTest, NumbersThatAreNoIntegersAndWrongArgumentCounts) {
    const struct {
        const char* Call;
        const char* Message;
    } cases[] = {
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, x)", "7: Invalid FRAMECLOCK number parameter: x"},
        {"FRAMEBAR(0, 0, 6, 6, 1, 1, 2.5)", "7: Invalid FRAMEBAR number parameter: 2.5"},
        {"FRAMEBEZIER(0, 0, 2, 0, 4, 0, 6, 0, 1, 1, three)", "7: Invalid FRAMEBEZIER number parameter: three"},
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, 4, 0, 100, 0)",
         "7: Incorrect function  syntax <FRAMECLOCK(pos x, pos y, width, height, frame width, frame height, number{, "
         "angle, zoom, start, end, factor, flags ILRSP})> : FRAMECLOCK(0, 0, 4, 4, 1, 1, 4, 0, 100, 0)"},
        {"FRAMECLOCK(0, 0, 4, 4, 1, 1, 4, 0, 100, 0, 360, 0, Q)",
         "7: Invalid FRAMECLOCK flags <Q>, only I/L/R/S/P are accepted"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Engine.SetValid(true);
        Evaluate("[n]", testCase.Call);
        EXPECT_EQ(Messages().back(), testCase.Message);
        EXPECT_FALSE(Engine.Valid());
    }
    EXPECT_TRUE(Frames().empty());
}

}  // namespace
}  // namespace tavomir
