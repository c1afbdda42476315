// The frame list: selection by masks, references with position codes, sizes and snaps, and the
// geometry of frames.
#include "deck/TListFrame.h"

#include <gtest/gtest.h>

#include <set>

#include "vocabulary/TScriptContext.h"

namespace tavomir {
namespace {

class TListFrameTest : public ::testing::Test {
protected:
    // Coordinates are passed as text, because a frame may hold formulas or something that is no
    // number, as the frame "BAD" does further down.
    void AddFrame(const QString& name, const QString& x, const QString& y, const QString& w, const QString& h,
                  const QString& group = QString()) {
        Frames.Add(TFrame(name, x, y, w, h, group));
    }
    // Counters and Script are members of the fixture, so a test can set the card number or seed
    // the random numbers before it selects.
    std::vector<int> Select(const QString& mask) { return Frames.SelectByMask(mask, Counters, {}, Script); }
    // The entries joined by "|", as a standard string so that failures print readably.
    std::string Expand(const QString& reference, bool withNames = false) {
        return Frames.ExpandReference(reference, withNames, Counters, {}, Script).join(u'|').toStdString();
    }

    TListFrame Frames;
    TarCounters Counters;
    TScriptContext Script;
};

TEST_F(TListFrameTest, MasksSelectByNameCountAndBraces) {
    AddFrame("A1", "0", "0", "1", "1");
    AddFrame("A2", "1", "0", "1", "1");
    AddFrame("B1", "2", "0", "1", "1");
    EXPECT_EQ(Select("A*"), std::vector<int>({0, 1}));
    EXPECT_EQ(Select("a?"), std::vector<int>({0, 1}));
    // The number before "!" limits how many matches are taken, from the front of the list. A limit
    // above the number of matches takes them all.
    EXPECT_EQ(Select("1!A*"), std::vector<int>({0}));
    EXPECT_EQ(Select("5!A*"), std::vector<int>({0, 1}));
    EXPECT_EQ(Select("[AB]1"), std::vector<int>({0, 2}));
    EXPECT_EQ(Select("A{§}"), std::vector<int>({0, 1}));
    // Braces are worked out before matching: 1+1 gives the mask "A2". In the same way "{3-2}!*"
    // becomes "1!*" and takes the first frame.
    EXPECT_EQ(Select("A{1+1}"), std::vector<int>({1}));
    EXPECT_EQ(Select("{3-2}!*"), std::vector<int>({0}));
    EXPECT_TRUE(Select("C*").empty());
    EXPECT_EQ(Frames.IndexOfName("b1"), 2);
    EXPECT_EQ(Frames.IndexOfName("C"), -1);
}

TEST_F(TListFrameTest, RandomCountPicksDistinctFramesInRandomOrder) {
    for (const char* name : {"A1", "A2", "A3"}) AddFrame(name, "0", "0", "1", "1");
    // A fixed seed makes the thirty rounds repeatable, so the test does not fail by chance on some
    // runs.
    Script.Random.Seed(11);
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 30; ++round) {
        const std::vector<int> picked = Select("2~A*");
        ASSERT_EQ(picked.size(), 2u);
        EXPECT_NE(picked[0], picked[1]);
        orders.insert(picked);
    }
    // Two of three frames in order can be picked in 3 * 2 = 6 ways; more than two of these have to
    // turn up.
    EXPECT_GT(orders.size(), 2u);
    // A random count above the number of matches is cut to the three frames there are.
    EXPECT_EQ(Select("9~A*").size(), 3u);
}

TEST_F(TListFrameTest, ReferencesWithPositionCodes) {
    AddFrame("A", "1", "2", "3", "4");
    // The frame lies at 1,2 and is 3 wide and 4 high. The results are formulas kept as text, not
    // worked out: "A,CC,1,2" means x = 1+(3-1)/2 = 2 and y = 2+(4-2)/2 = 3. An unknown code such
    // as XX leaves the plain frame, or an empty second point, and a size left out leaves its place
    // empty.
    const struct {
        const char* Reference;
        const char* Expected;
    } cases[] = {
        {"A", "1,2,3,4"},
        {"a%", "1%,2%,3%,4%"},
        {"A,XX,5,5", "1,2,3,4"},
        {"A,CC,1,2", "(1+(3-(1))/2),(2+(4-(2))/2),(1),(2)"},
        {"A,TL,1,2", "1,2,(1),(2)"},
        {"A,BR,1,2", "(1+3-(1)),(2+4-(2)),(1),(2)"},
        {"A,cw,2", "1,(2+(4-(2))/2),3,(2)"},
        {"A,HC,1", "(1+(3-(1))/2),2,(1),4"},
        {"A%,PTL", "1%,2%"},
        {"A,PBR", "(1+3),(2+4)"},
        {"A,PCC,PTL", "(1+3/2),(2+4/2),1,2"},
        {"A,PCC,XX", "(1+3/2),(2+4/2),"},
        {"A,ED", "1,2,(1+3),(2+4)"},
        {"A,TTC", "(1+3/2),2,(1+3),(2+4),1,(2+4)"},
        {"A,CC", "(1+(3-)/2),(2+(4-)/2),,"},
        {"<5,6,7,8>,TL,1,1", "5,6,(1),(1)"},
        {"NOSUCH", ""},
    };
    for (const auto& testCase : cases) {
        // The rows share one assertion, so the trace is what names the reference that failed.
        SCOPED_TRACE(testCase.Reference);
        EXPECT_EQ(Expand(testCase.Reference), testCase.Expected);
    }
}

TEST_F(TListFrameTest, SizesInPercentOfTheFrame) {
    AddFrame("A", "0", "0", "10", "10");
    // "50%%" is half of the frame's own width: 10*50/100 = 5, which puts the left edge at (10-5)/2
    // = 2.5.
    EXPECT_EQ(Expand("A,TC,50%%,1"), "(0+(10-((((10)*50)/100)))/2),0,((((10)*50)/100)),(1)");
    // Each term of a sum is converted by itself, 1 + 2 = 3. The comparison is limited to the
    // width, the third item.
    EXPECT_EQ(QString::fromStdString(Expand("A,TL,10%%+20%%,1")).section(u',', 2, 2).toStdString(), "(((((10)*10)/100+((10)*20)/100)))");
}

TEST_F(TListFrameTest, SnappedPiecesStackWithinTheFrame) {
    AddFrame("A", "0", "0", "10", "20");
    // Snapped pieces depend on the order of the calls. The first takes 2 from the top, the second
    // starts at 2 and takes 3, and the frame then remembers 5 as used at the top.
    EXPECT_EQ(Expand("A,TS,2"), "0,(0+0),10,(2)");
    EXPECT_EQ(Expand("A,TS,3"), "0,(0+(2)),10,(3)");
    EXPECT_EQ(Frames.FindSnap("a")->Top.toStdString(), "((2)+(3))");
    // The frame has sums now, so a first piece on another side adds to that side's "0".
    EXPECT_EQ(Expand("A,BS,1"), "0,(0+20-(0+(1))),10,(1)");
    // A size of 0 takes what is left between the sides: 20-(5+1) = 14 high, starting at 20-(1+14)
    // = 5, right below the pieces at the top.
    EXPECT_EQ(Expand("A,BS,0"), "0,(0+20-((0+(1))+(20-(((2)+(3))+(0+(1)))))),10,(20-(((2)+(3))+(0+(1))))");
    EXPECT_EQ(Expand("A,SL,4"), "(0+0),0,(4),20");
    EXPECT_EQ(Expand("A,SR,4"), "(0+10-(0+(4))),0,(4),20");
    // Both sides count against the width: 10-(4+4) = 2. A frame with no snapped pieces gives the
    // extent back as it was.
    EXPECT_EQ(Frames.SnapRemaining("A", "10", SnapLeft).toStdString(), "(10-((0+(4))+(0+(4))))");
    EXPECT_EQ(Frames.SnapRemaining("B", "10", SnapLeft), "10");
    // Unlike SL, the code HL places its piece at the frame's edge even though 4 are used there
    // already, yet it adds its size to the left sum all the same.
    EXPECT_EQ(Expand("A,HL,1"), "0,0,(1),20");
    EXPECT_EQ(Frames.FindSnap("A")->Left.toStdString(), "((0+(4))+(1))");
    Frames.ClearSnaps();
    EXPECT_EQ(Frames.FindSnap("A"), nullptr);
    // After clearing, a first piece starts the sum with its own text. The "0+" seen above appears
    // when the frame already has an entry from another side.
    EXPECT_EQ(Frames.AccumulateSnap("A", "(5)", SnapBottom), "(5)");
    EXPECT_EQ(Frames.AccumulateSnap("A", "(6)", SnapBottom), "((5)+(6))");
}

TEST_F(TListFrameTest, ConsumingReferencesUseTheNextFrames) {
    AddFrame("A1", "1", "0", "1", "1");
    AddFrame("A2", "2", "0", "1", "1");
    AddFrame("B1", "3", "0", "1", "1");
    // A frame taken this way leaves the list, which shrinks from three to two. The name follows
    // the coordinates after "¦". Repeating the same reference therefore gives A2 and then nothing,
    // while B1 stays.
    EXPECT_EQ(Expand("1!A*", true), "1,0,1,1¦A1");
    EXPECT_EQ(Frames.Count(), 2);
    EXPECT_EQ(Expand("1!A*", true), "2,0,1,1¦A2");
    EXPECT_EQ(Expand("1!A*"), "");
    EXPECT_EQ(Frames.GetFrameRefs(), QStringList({"<B1>"}));
    EXPECT_EQ(Frames.GetFrameDefs(), QStringList({"3,0,1,1"}));
}

TEST_F(TListFrameTest, LookupsByCoordinatesNameAndGroup) {
    AddFrame("G1", "0", "0", "1", "1", "g");
    AddFrame("G2", "1", "0", "1", "1", "g");
    AddFrame("H", "1", "0", "1", "1");
    EXPECT_EQ(Frames.FindNameByCoords("1, 0"), "H");  // the last frame that holds the text
    // The exact lookup needs all four coordinates and returns the first frame that has them, G2,
    // although H has the same. The looser lookup above ignores blanks and returns the last.
    EXPECT_EQ(Frames.FindNameByExactCoords("1,0,1,1"), "G2");
    EXPECT_EQ(Frames.FindNameByExactCoords("1,0,1"), "");
    EXPECT_EQ(Frames.GroupOf("g2"), "g");
    EXPECT_EQ(Frames.GroupOf("none"), "");
    AddFrame("G1", "5", "0", "1", "1", "other");
    // Two frames are now called G1, at 0 and 3. Renaming and deleting by name reach both of them,
    // in either letter case.
    Frames.RenameByName("g1", "k");
    EXPECT_EQ(Frames.IndexesOfName("K"), std::vector<int>({0, 3}));
    Frames.DeleteByName("K");
    EXPECT_EQ(Frames.GetFrameRefs(), QStringList({"<G2>", "<H>"}));
}

TEST_F(TListFrameTest, SequenceMaskTakesTheCardsItem) {
    AddFrame("A", "1", "1", "1", "1");
    AddFrame("B", "2", "2", "2", "2");
    // Card 2 gets the second item of the sequence, so the frame depends on the counters passed in
    // and not on the reference alone.
    Counters.CardNumber = 2;
    EXPECT_EQ(Expand("A|B"), "2,2,2,2");
}

TEST_F(TListFrameTest, GeometryOfFrames) {
    AddFrame("C", "0", "0", "2", "2", "G");
    AddFrame("UP", "0", "-2", "2", "2", "G");
    AddFrame("RIGHT", "2", "0", "2", "2", "G");
    AddFrame("FAR", "9", "0", "2", "2", "G");
    AddFrame("OTHER", "0", "2", "2", "2", "H");
    AddFrame("BAD", "x", "0", "2", "2", "G");
    EXPECT_EQ(Frames.FrameCentre(0), QPointF(1, 1));
    // The left edge "x" is no number, so the centre falls back to 0,0, while the width can still
    // be read.
    EXPECT_EQ(Frames.FrameCentre(5), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(Frames.FrameWidth(5), 2);
    EXPECT_DOUBLE_EQ(Frames.CentreDistance(0, 2), 2);
    // The centres are 1,-1 and 3,1, so the two differences add up to 2+2 = 4.
    EXPECT_DOUBLE_EQ(Frames.CentreManhattanDistance(1, 2), 4);
    // From the centre 1,1 to 4,5 it is 3 across and 4 down, so 5.
    EXPECT_DOUBLE_EQ(Frames.DistanceToPoint(0, QPointF(4, 5)), 5);
    // The centres lie at 1, 3 and 10 across; the first argument is the frame that must lie between
    // the other two.
    EXPECT_TRUE(Frames.IsBetweenHorizontally(2, 0, 3));
    EXPECT_FALSE(Frames.IsBetweenHorizontally(0, 2, 3));
    EXPECT_TRUE(Frames.IsBetweenVertically(0, 1, 4));
    EXPECT_EQ(Frames.FindNeighbourUp(0, "G"), 1);
    // FAR lies to the right as well, but its centre is 9 away and that of RIGHT is 2, and the
    // nearer one wins.
    EXPECT_EQ(Frames.FindNeighbourRight(0, "G"), 2);
    EXPECT_EQ(Frames.FindNeighbourDown(0, "G"), -1);  // the frame below belongs to another group
    EXPECT_EQ(Frames.FindNeighbourDown(0, "H"), 4);
    EXPECT_EQ(Frames.FindNeighbour(0, 5, "G"), -1);
}

TEST_F(TListFrameTest, HexDistanceCountsGridSteps) {
    // Flat-top hexagons of size 10: neighbouring columns are 15 apart.
    AddFrame("H0", "-1", "-1", "2", "2");
    // The centres are 0,0, then 15,8.66, then 30,17.32, then 30,0. A full row is 17.32 high, so
    // the next column is shifted by half a row.
    AddFrame("H1", "14", "7.66", "2", "2");
    AddFrame("H2", "29", "16.32", "2", "2");
    AddFrame("H3", "29", "-1", "2", "2");
    EXPECT_DOUBLE_EQ(Frames.HexDistance(0, 1, 10, false, false), 1);
    EXPECT_DOUBLE_EQ(Frames.HexDistance(0, 2, 10, false, false), 2);
    EXPECT_DOUBLE_EQ(Frames.HexDistance(0, 2, 10, true, false), 2);
    // With the first switch on, H2 still counts 2, since it lies in a straight run of hexagons
    // through H1. H3 can be reached only with a turn and gives the largest 32-bit integer instead
    // of a distance.
    EXPECT_DOUBLE_EQ(Frames.HexDistance(0, 3, 10, true, false), 2147483647.0);
}

}  // namespace
}  // namespace tavomir
