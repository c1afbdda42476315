// FRAMEBOX, FRAMEHEX and FRAMEPATTERN: the frames of the grids in order with their names and
// coordinates, naming and padding, chessboards, percentages of the area, the edge tolerance,
// zoom, the three hexagon layouts, and the sizes that would never end a grid.
#include "FrameFunctionTestDeck.h"

#include <cmath>

namespace tavomir {
namespace {

using FrameGridTest = FrameFunctionTestDeck;

TEST_F(FrameGridTest, BoxFramesComeRowByRowAndTheCallGivesTheirCoordinates) {
    EXPECT_EQ(Evaluate("[box]", "FRAMEBOX(0, 0, 2, 2, 1, 1, C_)"), "\"0,0,1,1|1,0,1,1|0,1,1,1|1,1,1,1\"");
    EXPECT_EQ(Frames(), (std::vector<std::string>{"BOX1_1=0,0,1,1", "BOX2_1=1,0,1,1", "BOX1_2=0,1,1,1",
                                                   "BOX2_2=1,1,1,1"}));
    EXPECT_EQ(Deck.Frames().GroupOf("BOX2_2"), "BOX");
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Engine.Valid());
}

TEST_F(FrameGridTest, BoxNamesByEveryNamingLetter) {
    const struct {
        const char* Call;
        std::vector<std::string> Names;
    } cases[] = {
        {"FRAMEBOX(0, 0, 4, 3, 1, 1, C_)",
         {"G1_1", "G2_1", "G3_1", "G4_1", "G1_2", "G2_2", "G3_2", "G4_2", "G1_3", "G2_3", "G3_3", "G4_3"}},
        // Round(4 + 1) and Round(3 + 1) have one digit each.
        {"FRAMEBOX(0, 0, 4, 3, 1, 1, C)",
         {"G11", "G21", "G31", "G41", "G12", "G22", "G32", "G42", "G13", "G23", "G33", "G43"}},
        {"FRAMEBOX(0, 0, 3, 1, 1, 1, L)", {"GA", "GB", "GC"}},
        {"FRAMEBOX(0, 0, 3, 1, 1, 1, N)", {"G1", "G2", "G3"}},
        // Round((3 + 1) * (3 + 1)) has two digits.
        {"FRAMEBOX(0, 0, 3, 3, 1, 1, P)", {"G01", "G02", "G03", "G04", "G05", "G06", "G07", "G08", "G09"}},
        {"FRAMEBOX(0, 0, 2, 2, 1, 1, E)", {"GA1", "GB1", "GA2", "GB2"}},
        // R counts the rows from the bottom.
        {"FRAMEBOX(0, 0, 2, 2, 1, 1, R)", {"GA2", "GB2", "GA1", "GB1"}},
        // The first letter in naming order wins, and the first separator.
        {"FRAMEBOX(0, 0, 2, 1, 1, 1, EN-.)", {"G1", "G2"}},
        {"FRAMEBOX(0, 0, 2, 1, 1, 1, C-.)", {"G1.1", "G2.1"}},
        {"FRAMEBOX(0, 0, 2, 1, 1, 1)", {"G", "G"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Deck.ClearFrames();
        Evaluate("[g]", testCase.Call);
        EXPECT_EQ(FrameNames(), testCase.Names);
    }
}

TEST_F(FrameGridTest, TwoDigitColumnsPadBothCoordinates) {
    Evaluate("[g]", "FRAMEBOX(0, 0, 12, 3, 1, 1, C)");
    const std::vector<std::string> names = FrameNames();
    ASSERT_EQ(names.size(), 36u);
    EXPECT_EQ(names.front(), "G0101");
    EXPECT_EQ(names[12], "G0102");
    EXPECT_EQ(names.back(), "G1203");
}

TEST_F(FrameGridTest, ChessboardKeepsTheWhiteOrTheBlackSquares) {
    Evaluate("[w]", "FRAMEBOX(0, 0, 4, 4, 1, 1, W)");
    EXPECT_EQ(Frames("W"), (std::vector<std::string>{"W=0,0,1,1", "W=2,0,1,1", "W=1,1,1,1", "W=3,1,1,1", "W=0,2,1,1",
                                                      "W=2,2,1,1", "W=1,3,1,1", "W=3,3,1,1"}));
    Evaluate("[b]", "FRAMEBOX(0, 0, 4, 4, 1, 1, B)");
    EXPECT_EQ(Frames("B"), (std::vector<std::string>{"B=1,0,1,1", "B=3,0,1,1", "B=0,1,1,1", "B=2,1,1,1", "B=1,2,1,1",
                                                      "B=3,2,1,1", "B=0,3,1,1", "B=2,3,1,1"}));
    // Squares left out still count: with N the white squares are 1, 3, 6, 8 ...
    Evaluate("[n]", "FRAMEBOX(0, 0, 4, 2, 1, 1, WN)");
    EXPECT_EQ(Frames("N2"), std::vector<std::string>{});
    EXPECT_EQ(Frames("N6"), std::vector<std::string>{"N6=1,1,1,1"});
}

TEST_F(FrameGridTest, FrameSizesInPercentOfTheAreaOrOfTheCard) {
    // The card is 6 x 9: "50%" is half the card, "50%%" half the area.
    const struct {
        const char* Call;
        const char* FirstFrame;
    } cases[] = {
        {"FRAMEBOX(0, 0, 4, 2, 50%%, 50%%, N)", "G1=0,0,2,1"},
        {"FRAMEBOX(0, 0, 4, 2, 50%, 1, N)", "G1=0,0,3,1"},
        {"FRAMEBOX(0, 0, 4, 9, 1, 10%, N)", "G1=0,0,1,0.9"},
        // Braces are expanded first.
        {"FRAMEBOX({1+1}, 0, 4, 2, {2*1}, 1, N)", "G1=2,0,2,1"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Deck.ClearFrames();
        Evaluate("[g]", testCase.Call);
        ASSERT_FALSE(Frames().empty());
        EXPECT_EQ(Frames().front(), testCase.FirstFrame);
    }
}

TEST_F(FrameGridTest, TheEdgeToleranceKeepsAColumnThatSumsDriftPast) {
    Evaluate("[g]", "FRAMEBOX(0, 0, 3.9999999995, 1, 1, 1, N)");
    EXPECT_EQ(FrameNames(), (std::vector<std::string>{"G1", "G2", "G3", "G4"}));
    Deck.ClearFrames();
    Evaluate("[g]", "FRAMEBOX(0, 0, 3.99, 1, 1, 1, N)");
    EXPECT_EQ(FrameNames(), (std::vector<std::string>{"G1", "G2", "G3"}));
    // The first frame of a row is made even when it is wider than the area.
    Deck.ClearFrames();
    Evaluate("[g]", "FRAMEBOX(0, 0, 1, 1, 2, 2, N)");
    EXPECT_EQ(Frames(), std::vector<std::string>{"G1=0,0,2,2"});
}

TEST_F(FrameGridTest, ZoomScalesFramesAboutTheirCentres) {
    Evaluate("[g]", "FRAMEBOX(0, 0, 4, 1, 1, 1, N, 50|100)");
    EXPECT_EQ(Frames(), (std::vector<std::string>{"G1=0.25,0.25,0.5,0.5", "G2=1,0,1,1", "G3=2.25,0.25,0.5,0.5",
                                                   "G4=3,0,1,1"}));
    Deck.ClearFrames();
    Evaluate("[g]", "FRAMEBOX(0, 0, 1, 1, 1, 1, N, 50, 100)");
    EXPECT_EQ(Frames(), std::vector<std::string>{"G1=0.25,0,0.5,1"});
}

TEST_F(FrameGridTest, BoxAnswersBadFlagsAndStopsOnFramesOfNoSize) {
    EXPECT_EQ(Evaluate("[g]", "FRAMEBOX(0, 0, 4, 1, 1, 1, Q)"), "004111Q");
    EXPECT_EQ(Messages(), std::vector<std::string>{"7: Invalid FRAMEBOX flags <Q>, only L/N/P/C/E/R/./-/_/W/B are accepted"});
    EXPECT_FALSE(Engine.Valid());
    EXPECT_TRUE(Frames().empty());
    for (const char* call : {"FRAMEBOX(0, 0, 4, 1, 0, 1)", "FRAMEBOX(0, 0, 4, 1, 1, -1)"}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(Evaluate("[g]", call), "");
        EXPECT_TRUE(Frames().empty());
    }
}

// A mistyped size or count would make billions of frames and exhaust memory: the call makes
// none and says so, quickly.
TEST_F(FrameGridTest, CallsThatWouldMakeTooManyFramesMakeNone) {
    const struct {
        const char* Call;
        const char* Message;
    } cases[] = {
        {"FRAMEBOX(0, 0, 100, 100, 0.001, 0.001)",
         "7: FRAMEBOX would make more than 1000000 frames: FRAMEBOX(0, 0, 100, 100, 0.001, 0.001)"},
        {"FRAMEHEX(0, 0, 100, 100, 0.0001)", "7: FRAMEHEX would make more than 1000000 frames: FRAMEHEX(0, 0, 100, 100, 0.0001)"},
        {"FRAMECLOCK(0, 0, 5, 5, 1, 1, 2000000000)",
         "7: FRAMECLOCK would make more than 1000000 frames: FRAMECLOCK(0, 0, 5, 5, 1, 1, 2000000000)"},
        {"FRAMEBAR(0, 0, 5, 5, 1, 1, 1000001)", "7: FRAMEBAR would make more than 1000000 frames: FRAMEBAR(0, 0, 5, 5, 1, 1, 1000001)"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Engine.SetValid(true);
        Evaluate("[g]", testCase.Call);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), testCase.Message);
        EXPECT_FALSE(Engine.Valid());
        EXPECT_TRUE(Frames().empty());
    }
}

constexpr double Sqrt3 = 1.7320508075688772935;

TEST_F(FrameGridTest, HexagonsInColumnsRowsAndTheTrihexagonalTiling) {
    const double off = 1 - Sqrt3 / 2, half = Sqrt3 / 2;
    const struct {
        const char* Call;
        std::vector<std::array<double, 4>> Frames;
    } cases[] = {
        // Flat-topped columns 1.5 apart, every second one half a row lower.
        {"FRAMEHEX(0, 0, 4, 4, 1)", {{0, -off, 2, 2}, {1.5, -off + half, 2, 2}, {0, -off + Sqrt3, 2, 2},
                                      {1.5, -off + Sqrt3 + half, 2, 2}}},
        // S shifts the first column instead; T then drops the last hexagon of each shifted column.
        {"FRAMEHEX(0, 0, 4, 4, 1, ST)", {{0, -off + half, 2, 2}, {1.5, -off, 2, 2}, {1.5, -off + Sqrt3, 2, 2}}},
        // Pointy-topped rows Sqrt3 apart, every second row half a column to the right.
        {"FRAMEHEX(0, 0, 4, 4, 1, A)", {{-off, 0, 2, 2}, {-off + Sqrt3, 0, 2, 2}, {-off + half, 1.5, 2, 2},
                                         {-off + half + Sqrt3, 1.5, 2, 2}}},
        // Hexagons meeting at their corners: rows 2 apart, the even rows start one size to the right.
        {"FRAMEHEX(0, 0, 5, 4, 1, X)", {{0, -off, 2, 2}, {2, -off, 2, 2}, {1, -off + Sqrt3, 2, 2},
                                         {3, -off + Sqrt3, 2, 2}}},
        // X wins over A.
        {"FRAMEHEX(0, 0, 5, 4, 1, XA)", {{0, -off, 2, 2}, {2, -off, 2, 2}, {1, -off + Sqrt3, 2, 2},
                                          {3, -off + Sqrt3, 2, 2}}},
        // The inner frame is the square around the inscribed circle.
        {"FRAMEHEX(0, 0, 2, 2, 1, I)", {{off, -off + off, Sqrt3, Sqrt3}}},
        {"FRAMEHEX(0, 0, 2, 2, 1, IO)", {{0, -off, 2, 2}}},
        // M gives the distance between opposite sides.
        {"FRAMEHEX(0, 0, 2, 2, 1.7320508075688772935, M)", {{0, -off, 2, 2}}},
        // Scales move the hexagons closer together.
        {"FRAMEHEX(0, 0, 3, 2, 1, , 100, 100, 50, 100)", {{0, -off, 2, 2}, {0.75, -off + half, 2, 2}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Deck.ClearFrames();
        Evaluate("[hex]", testCase.Call);
        ExpectRectsNear(FrameRects("HEX"), testCase.Frames);
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(FrameGridTest, HexagonNamesAndPadding) {
    const struct {
        const char* Call;
        std::vector<std::string> Names;
    } cases[] = {
        {"FRAMEHEX(0, 0, 4, 4, 1, C_)", {"H1_1", "H2_1", "H1_2", "H2_2"}},
        // "2" doubles the line number across the columns: shifted columns take the odd ones.
        {"FRAMEHEX(0, 0, 4, 4, 1, 2_)", {"H1_2", "H2_3", "H1_4", "H2_5"}},
        {"FRAMEHEX(0, 0, 4, 4, 1, A2_)", {"H2_1", "H4_1", "H3_2", "H5_2"}},
        {"FRAMEHEX(0, 0, 5, 4, 1, X2_)", {"H2_1", "H4_1", "H3_2", "H5_2"}},
        {"FRAMEHEX(0, 0, 4, 4, 1, E)", {"HA1", "HB1", "HA2", "HB2"}},
        // A single row counts as no row: P pads to the digits of 0, and T leaves nothing out.
        {"FRAMEHEX(0, 0, 5, 2, 1, PT)", {"H1", "H2", "H3"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Deck.ClearFrames();
        Evaluate("[h]", testCase.Call);
        EXPECT_EQ(FrameNames(), testCase.Names);
    }
}

TEST_F(FrameGridTest, HexSizeFromTheCountOfHexagonsDownAColumn) {
    // F: 2 hexagons down an area 4 high give size 4 / (2.5 * Sqrt3).
    Evaluate("[h]", "FRAMEHEX(0, 0, 2, 4, 2, FN)");
    const double size = 4 / (2.5 * Sqrt3);
    const std::vector<std::array<double, 4>> frames = FrameRects("H1");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NEAR(frames[0][2], 2 * size, 1e-9);
}

TEST_F(FrameGridTest, HexAnswersABadSizeAndBadFlags) {
    for (const auto& [call, joined] : {std::pair{"FRAMEHEX(0, 0, 4, 4, 0)", "00440"}, {"FRAMEHEX(0, 0, 4, 4, -1)", "0044-1"}}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(Evaluate("[h]", call), joined);
        EXPECT_EQ(Messages().back(), "7: The hex size must be greater than zero");
    }
    Evaluate("[h]", "FRAMEHEX(0, 0, 4, 4, 1, W)");
    EXPECT_EQ(Messages().back(), "7: Invalid FRAMEHEX flags <W>, only L/N/P/C/2/E/O/I/./-/_/X/S/A/M/F/T are accepted");
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_TRUE(Frames().empty());
    // Scales of 0 would never step on: no frames.
    EXPECT_EQ(Evaluate("[h]", "FRAMEHEX(0, 0, 4, 4, 1, , 100, 100, 0)"), "");
    EXPECT_TRUE(Frames().empty());
}

TEST_F(FrameGridTest, PatternCopiesNameTheirFramesAndCountThemselves) {
    Evaluate("[cell]", "FRAMEBOX(0, 0, 6, 6, 1, 1, C)");
    Evaluate("[base]", "FRAMEBOX(0, 0, 2, 2, 1, 1)");
    DefineFrame("KEEP", "0,0,1,1");
    EXPECT_EQ(Evaluate("[p]", "FRAMEPATTERN(cell*, base, keep, N)"), "cell*basekeepN");
    EXPECT_EQ(Label("[p_COUNT]"), "9");
    const std::vector<std::string> names = FrameNames();
    std::vector<std::string> pattern(names.begin() + 36 + 4 + 1, names.end());
    EXPECT_EQ(pattern, (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}));
    EXPECT_EQ(Frames("P1"), std::vector<std::string>{"P1=0,0,1,1"});
    EXPECT_EQ(Frames("P2"), std::vector<std::string>{"P2=2,0,1,1"});
    // FRAMEPATTERN keeps the case of the label's name; each copy is a group of its own.
    EXPECT_EQ(Deck.Frames().GroupOf("P2"), "p2");
    EXPECT_TRUE(Engine.Valid());
}

}  // namespace
}  // namespace tavomir
