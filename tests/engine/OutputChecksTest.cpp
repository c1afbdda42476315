// The checks of the image output directives: the messages of bad values, the animated GIF and
// SAVEPAGES settings they record, and the DISPLAY grids, one per output image of a line.
#include <QTemporaryDir>

#include "engine/CheckCaseTable.h"
#include "support/TestFiles.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

class OutputChecksTest : public TPassTest {
protected:
    void ExpectEach(const std::vector<TCheckCase>& cases) { ExpectCheckCases(Deck, cases); }
    const TDisplayData& Grid(int index) const { return *Deck.CardState().Carried.OutputTables.GetDisplay(index); }

    TDirectiveChecker Checker{Engine, Run};
};

TEST_F(OutputChecksTest, BadValues) {
    ExpectEach({
        {"SAVE=1,card§.png", {}, false},
        {"SAVE=1,card§.png,0,0,6,0,#FFFFFF,,,300,q,24,AS,1|2", {"Warning: The element height is zero", "Invalid expression <q>"}, true},
        {"SAVE=x,c.png,0,0,6,9,white,,,,,,AQ,q",
         {"Wrong range <x>", "Invalid color <white>", "Invalid SAVE flags <AQ>, only A/S/K/F/C/R/T/L/W/E/B/N/P are accepted",
          "Invalid expression <q>"},
         true},
        {"PNGCOMP=1,9,paeth", {}, false},
        {"PNGCOMP=1,{level}", {}, false},
        {"PNGCOMP=1,12", {"Invalid compression level <12>"}, true},
        {"PNGCOMP=1,best,fast", {"Invalid compression level <best>", "Invalid filter <FAST>, only NONE/SUB/UP/AVERAGE/PAETH are accepted"}, true},
        {"CMYK=1,on,,ycck,90", {}, false},
        {"CMYK=1,yes,/no/profile.icc,lab,9.5",
         {"Invalid CMYK value <yes>, only ON/OFF are accepted", "ICC profile not found: /no/profile.icc",
          "Invalid color space <LAB>, only AUTO/GRAY/RGB/CMYK/YCBCR/YCBCRK/YCCK are accepted",
          "Invalid integer value <9.5>"},
         true},
        {"SAVEGIFA=anim,500,opt", {}, false},
        {"SAVEGIFA=anim,500,OX", {"Invalid SAVEGIFA flags <OX>, only O/P/T are accepted"}, true},
        {"SAVEPAGES=pages.png,off", {}, false},
        {"SAVEPAGES=pages.png,yes,/no/profile.icc", {"Invalid CMYK value <yes>, only ON/OFF are accepted", "ICC profile not found: /no/profile.icc"}, true},
        {"DISPLAY", {}, false},
        {"DISPLAY=a.png|b.png,1|x,10|20", {"Wrong number <x>"}, true},
        {"DISPLAY=a.png,1,10,4,y,pink", {"Wrong range <y>", "Invalid color <pink>"}, true},
        {"DISPLAY=a.png,1,10,4,1-10,,,,0,0,0,q", {"Warning: The element width is zero", "Invalid expression <q>"}, true},
    });
}

TEST_F(OutputChecksTest, SaveGifAnimRecordsTheAnimation) {
    RunOneCheck(Checker, QStringLiteral("SAVEGIFA=out/anim.png,fast,opt, #ff00ff"));
    const TDeckOutput& output = Deck.Output();
    EXPECT_EQ(output.GifAnimFile, QStringLiteral("out/anim.gif"));
    EXPECT_EQ(output.GifAnimDelay, 1000);
    EXPECT_TRUE(output.GifAnimOnePalette);
    EXPECT_TRUE(output.GifAnimPacked);
    EXPECT_TRUE(output.GifAnimTransparent);
    EXPECT_EQ(output.GifAnimTransColor, QStringLiteral("#FF00FF"));

    RunOneCheck(Checker, QStringLiteral("SAVEGIFA=\"an*im\",250,ot"));
    EXPECT_EQ(output.GifAnimFile, QStringLiteral("anim.gif"));
    EXPECT_EQ(output.GifAnimDelay, 250);
    EXPECT_TRUE(output.GifAnimOnePalette);
    EXPECT_FALSE(output.GifAnimPacked);
    EXPECT_TRUE(output.GifAnimTransparent);

    // Bad flags leave the switches as they were.
    RunOneCheck(Checker, QStringLiteral("SAVEGIFA=anim,250,X"));
    EXPECT_TRUE(output.GifAnimOnePalette);
    EXPECT_FALSE(output.GifAnimPacked);
}

TEST_F(OutputChecksTest, SavePagesKeepsEveryLine) {
    QTemporaryDir folder;
    const QString profile = WriteFile(folder.filePath(QStringLiteral("print.icc")), "profile");
    RunOneCheck(Checker, QStringLiteral("SAVEPAGES=\" sheet.png \",on,") + profile + QStringLiteral(",#FFFFFF,mask.png"));
    RunOneCheck(Checker, QStringLiteral("SAVEPAGES=other.png,maybe"));
    RunOneCheck(Checker, QStringLiteral("SAVEPAGES={1+1}.png"));
    const std::vector<TSavePagesJob>& jobs = Deck.OutputTables().SavePages();
    ASSERT_EQ(jobs.size(), 3U);
    EXPECT_EQ(jobs[0].FileName, QStringLiteral("sheet.png"));
    EXPECT_EQ(jobs[0].ColorSwitch, QStringLiteral("ON"));
    EXPECT_EQ(jobs[0].ColorProfile, profile);
    EXPECT_EQ(jobs[0].TransparentColor, QStringLiteral("#FFFFFF"));
    EXPECT_EQ(jobs[0].MaskFile, QStringLiteral("mask.png"));
    EXPECT_EQ(jobs[1].ColorSwitch, QStringLiteral("OFF"));
    EXPECT_EQ(jobs[2].FileName, QStringLiteral("2.png"));
    EXPECT_EQ(jobs[2].ColorSwitch, QStringLiteral("OFF"));
}

TEST_F(OutputChecksTest, DisplayMakesOneGridPerImage) {
    Deck.ResetDeckSettings();
    Deck.OutputTables().ClearDisplays();
    Checker.State().RunningMaximum = 30;
    RunOneCheck(Checker, QStringLiteral("DISPLAY"));
    RunOneCheck(Checker, QStringLiteral("DISPLAY=a.png|b.png,1|11,10|20,4x3/12|5,,,,8|16"));
    RunOneCheck(Checker, QStringLiteral("DISPLAY=c.png,0,0,x,1-5,#FFFFFF,m.png,4,,,,,>=800,<=50"));
    ASSERT_EQ(Deck.OutputTables().GetDisplayCount(), 4);

    struct TGridCase {
        const char* Name;
        int First, Last, Columns, Rows, PerFile, DepthCode;
    };
    // No parameters: no file, and the cards up to the highest so far.
    const TGridCase grids[] = {{"", 1, 30, 0, 0, -1, 3}, {"a.png", 1, 10, 4, 3, 12, 1}, {"b.png", 11, 20, 5, 0, -1, 2}};
    for (int index = 0; index < 3; ++index) {
        const TGridCase& expected = grids[index];
        EXPECT_EQ(Deck.OutputTables().GetDisplayName(index), QString::fromUtf8(expected.Name));
        EXPECT_EQ(Grid(index).FirstCard, expected.First) << index;
        EXPECT_EQ(Grid(index).LastCard, expected.Last) << index;
        EXPECT_EQ(Grid(index).ColumnsGiven, expected.Columns) << index;
        EXPECT_EQ(Grid(index).RowsGiven, expected.Rows) << index;
        EXPECT_EQ(Grid(index).CountAfterSlash, expected.PerFile) << index;
        EXPECT_EQ(Grid(index).BitDepth, expected.DepthCode) << index;
    }

    EXPECT_EQ(Grid(3).FirstCard, 1);
    EXPECT_EQ(Grid(3).ColumnsGiven, 0);
    EXPECT_TRUE(Grid(3).HasCardList());
    EXPECT_EQ(Grid(3).TransparentColor, QStringLiteral("#FFFFFF"));
    EXPECT_EQ(Grid(3).MaskFile, QStringLiteral("m.png"));
    EXPECT_EQ(Grid(3).BitDepth, 0);
    EXPECT_TRUE(Grid(3).AreaGiven);
    EXPECT_EQ(Grid(3).AreaPixels.Left, 0);
    EXPECT_EQ(Grid(3).AreaPixels.Right, Deck.Geometry().CardPixelWidth);
    EXPECT_DOUBLE_EQ(Grid(3).AreaWidth, Deck.Geometry().CardWidth);
    EXPECT_EQ(Grid(3).ResizeWidth, 800);
    EXPECT_EQ(Grid(3).ResizeWidthMode, 1);
    EXPECT_EQ(Grid(3).ResizeHeight, 50);
    EXPECT_EQ(Grid(3).ResizeHeightMode, -1);
    EXPECT_EQ(Logged(), QStringList());
}

TEST_F(OutputChecksTest, AnImageWithABadCardIsLeftOut) {
    Deck.OutputTables().ClearDisplays();
    RunOneCheck(Checker, QStringLiteral("DISPLAY=a.png|b.png,1|x,10|20"));
    ASSERT_EQ(Deck.OutputTables().GetDisplayCount(), 1);
    EXPECT_EQ(Deck.OutputTables().GetDisplayName(0), QStringLiteral("a.png"));
}

TEST_F(OutputChecksTest, WithStopErrorsTheFirstBadValueIsTheErrorOfTheRun) {
    Deck.Run().Settings.StopErrors = true;
    SetScript({QStringLiteral("SAVE=1,a.png"), QStringLiteral("PNGCOMP=1,10"), QStringLiteral("CMYK=1,x")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("2: Invalid compression level <10>")});
    EXPECT_FALSE(Run.StillValid);
    EXPECT_EQ(Run.ErrorLine, 1);
}

}  // namespace
