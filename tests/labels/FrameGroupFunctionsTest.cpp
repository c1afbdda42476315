// FRAMEMELD, FRAMEPER, FRAMENET and FRAMETRANS: frames made from whole groups, their order and
// names, and the messages for bad flags.
#include "FrameFunctionTestDeck.h"

namespace tavomir {
namespace {

using FrameGroupTest = FrameFunctionTestDeck;

TEST_F(FrameGroupTest, MeldEnclosesItsFramesAndSquaresTheirMeanCentre) {
    DefineFrame("A", "0,0,1,1");
    DefineFrame("B", "2,2,1,1");
    EXPECT_EQ(Evaluate("[m]", "FRAMEMELD(a, <b>)"), "a<b>");
    // The centres (0.5, 0.5) and (2.5, 2.5) lie sqrt 2 from their mean; the square's half side
    // is twice that.
    EXPECT_EQ(Frames(), (std::vector<std::string>{"A=0,0,1,1", "B=2,2,1,1", "M=0,0,3,3",
                                                   "M_AVG=-1.32842712,-1.32842712,5.65685425,5.65685425"}));
    // A single frame has no spread, so no square around its centre.
    Evaluate("[one]", "FRAMEMELD(a)");
    EXPECT_EQ(Frames("ONE"), std::vector<std::string>{"ONE=0,0,1,1"});
    EXPECT_TRUE(Frames("ONE_AVG").empty());
    Evaluate("[none]", "FRAMEMELD(missing)");
    EXPECT_TRUE(Frames("NONE").empty());
}

class FramePerTest : public FrameFunctionTestDeck {
protected:
    void SetUp() override {
        FrameFunctionTestDeck::SetUp();
        Evaluate("[cell]", "FRAMEBOX(0, 0, 2, 2, 1, 1, C)");
    }
    std::vector<std::string> Sides(const QString& call, const QString& name = QStringLiteral("S")) {
        Evaluate("[s]", call);
        return Frames(name);
    }
};

TEST_F(FramePerTest, SidesComeRowByRowAndSharedSidesOnce) {
    EXPECT_EQ(Sides("FRAMEPER(cell*, 0.1)"),
              (std::vector<std::string>{
                  "S=-0.05,-0.05,1.1,0.1", "S=0.95,-0.05,1.1,0.1",                           // tops of row 1
                  "S=-0.05,-0.05,0.1,1.1", "S=0.95,-0.05,0.1,1.1", "S=1.95,-0.05,0.1,1.1",  // verticals of row 1
                  "S=-0.05,0.95,1.1,0.1", "S=0.95,0.95,1.1,0.1",                            // between the rows
                  "S=-0.05,0.95,0.1,1.1", "S=0.95,0.95,0.1,1.1", "S=1.95,0.95,0.1,1.1",     // verticals of row 2
                  "S=-0.05,1.95,1.1,0.1", "S=0.95,1.95,1.1,0.1"}));                         // bottoms
}

TEST_F(FramePerTest, FlagsChooseSidesOrderOuterSidesAndNames) {
    const struct {
        const char* Call;
        std::size_t Count;
        const char* First;
    } cases[] = {
        {"FRAMEPER(cell*, 0.1, E)", 8, "S=-0.05,-0.05,1.1,0.1"},
        {"FRAMEPER(cell*, 0.1, 13)", 6, "S=-0.05,-0.05,1.1,0.1"},
        {"FRAMEPER(cell*, 0.1, 24)", 6, "S=-0.05,-0.05,0.1,1.1"},
        // Column by column: the left sides of column 1 come first.
        {"FRAMEPER(cell*, 0.1, V)", 12, "S=-0.05,-0.05,0.1,1.1"},
        {"FRAMEPER(cell*, 0.1, , 0.2)", 12, "S=0.15,-0.05,0.7,0.1"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Deck.Frames().DeleteByName("S");
        const std::vector<std::string> sides = Sides(testCase.Call);
        ASSERT_EQ(sides.size(), testCase.Count);
        EXPECT_EQ(sides.front(), testCase.First);
    }
    // With N every frame gets its four sides, named after it and the side's compass letter.
    Deck.Frames().DeleteByName("S");
    Evaluate("[s]", "FRAMEPER(cell*, 0.1, N)");
    EXPECT_EQ(Frames("CELL11N"), std::vector<std::string>{"CELL11N=-0.05,-0.05,1.1,0.1"});
    EXPECT_EQ(Frames("CELL11E"), std::vector<std::string>{"CELL11E=0.95,-0.05,0.1,1.1"});
    EXPECT_EQ(Frames("CELL21W"), std::vector<std::string>{"CELL21W=0.95,-0.05,0.1,1.1"});
    EXPECT_EQ(Deck.Frames().GroupOf("CELL21W"), "s");
    EXPECT_TRUE(Frames("S").empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FramePerTest, BadFlagsNameWhatIsLeftOfThem) {
    EXPECT_EQ(Evaluate("[s]", "FRAMEPER(cell*, 0.1, NX5)"), "cell*0.1NX5");
    EXPECT_EQ(Messages(), std::vector<std::string>{"7: Invalid FRAMEPER flags <X5>, only 1/2/3/4/V/N/E are accepted"});
    EXPECT_TRUE(Frames("S").empty());
}

TEST_F(FrameGroupTest, NetConnectsPairsWithinTheDistancesAndQuadrants) {
    for (int x = 0; x < 3; ++x) DefineFrame("P", QStringLiteral("%1,0,1,1").arg(x));
    const struct {
        const char* Call;
        std::vector<std::string> Frames;
    } cases[] = {
        {"FRAMENET(p, p, 0, 4)",
         {"N=0.5,0.5,1,0", "N=0.5,0.5,2,0", "N=1.5,0.5,-1,0", "N=1.5,0.5,1,0", "N=2.5,0.5,-2,0", "N=2.5,0.5,-1,0"}},
        {"FRAMENET(p, p, 0, 4, 1)", {"N=0.5,0.5,1,0", "N=0.5,0.5,2,0", "N=1.5,0.5,1,0"}},
        {"FRAMENET(p, p, 0, 4, 34)", {"N=1.5,0.5,-1,0", "N=2.5,0.5,-2,0", "N=2.5,0.5,-1,0"}},
        {"FRAMENET(p, p, 1.5)", {"N=0.5,0.5,2,0", "N=2.5,0.5,-2,0"}},
        {"FRAMENET(p, p, 0, 1.5)",
         {"N=0.5,0.5,1,0", "N=1.5,0.5,-1,0", "N=1.5,0.5,1,0", "N=2.5,0.5,-1,0"}},
        // F gives the second frame itself; L wins over F.
        {"FRAMENET(p, p, 1.5, 4, F)", {"N=2,0,1,1", "N=0,0,1,1"}},
        {"FRAMENET(p, p, 1.5, 4, FL)", {"N=0.5,0.5,2,0", "N=2.5,0.5,-2,0"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Deck.Frames().DeleteByName("N");
        Evaluate("[n]", testCase.Call);
        EXPECT_EQ(Frames("N"), testCase.Frames);
    }
    Evaluate("[n]", "FRAMENET(p, p, 0, 4, X)");
    EXPECT_EQ(Messages(), std::vector<std::string>{"7: Invalid FRAMENET flags <X>, only L/F/1/2/3/4 are accepted"});
}

TEST_F(FrameGroupTest, TransMovesResizesAndRenamesCopies) {
    Evaluate("[g]", "FRAMEBOX(0, 0, 3, 1, 1, 1, E)");
    const struct {
        const char* Call;
        std::vector<std::string> Frames;
    } cases[] = {
        {"FRAMETRANS(g*, 0.5, 0)", {"T=0.5,0,1,1", "T=1.5,0,1,1", "T=2.5,0,1,1"}},
        // Every value may be a sequence that goes round the frames.
        {"FRAMETRANS(g*, 0|0.5, 0)", {"T=0,0,1,1", "T=1.5,0,1,1", "T=2,0,1,1"}},
        {"FRAMETRANS(g*, 0, 1, 1, 0.5)", {"T=0,1,2,1.5", "T=1,1,2,1.5", "T=2,1,2,1.5"}},
        {"FRAMETRANS(g*, 0, 0, 1, 0, C|N)", {"T=-0.5,0,2,1", "T=1,0,1,1", "T=1.5,0,2,1"}},
        // Mirrored about x = 3.
        {"FRAMETRANS(ga1, 0, 0, 3, 0, H)", {"T=5,0,1,1"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Call);
        Deck.Frames().DeleteByName("T");
        Evaluate("[t]", testCase.Call);
        EXPECT_EQ(Frames("T"), testCase.Frames);
    }
    EXPECT_TRUE(Messages().empty());
    // With a root each copy keeps its frame's name, the root replaced by the label's name.
    Evaluate("[copy]", "FRAMETRANS(g*, 0, 2, 0, 0, S, 0, g)");
    EXPECT_EQ(Frames("COPYA1"), std::vector<std::string>{"COPYA1=0,2,1,1"});
    EXPECT_EQ(Frames("COPYC1"), std::vector<std::string>{"COPYC1=2,2,1,1"});
    EXPECT_EQ(Deck.Frames().GroupOf("COPYB1"), "copy");
    // A bad flag is reported and the copies are made all the same.
    Deck.Frames().DeleteByName("T");
    Evaluate("[t]", "FRAMETRANS(ga1, 1, 0, 0, 0, Q)");
    EXPECT_EQ(Messages(), std::vector<std::string>{"7: Invalid FRAMETRANS flags <Q>, only S/C/H/V/M/R/N are accepted"});
    EXPECT_EQ(Frames("T"), std::vector<std::string>{"T=1,0,0,0"});
}

}  // namespace
}  // namespace tavomir
