// The checks of the image output directives: the messages of bad values, the animated GIF and
// SAVEPAGES settings they record, and the DISPLAY grids, one per output image of a line.
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include "engine/CheckCaseTable.h"
#include "support/TestFiles.h"
#include "vocabulary/ControlCharacters.h"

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

// The line alone through the pass: what it logged.
QStringList LoggedFor(TDeck& deck, const QString& line) {
    TSeparateRun separate(deck);
    deck.SetScriptLines(NumberedScriptLines({line}));
    separate.Engine.CheckDirectiveParameters(separate.Run);
    return separate.Logged();
}

// The label pass writes a sequence into a file name between the characters of code 1 and 2, and
// each card gets one item of it. Every control character, tab and DEL included, in a name a card
// gets is refused and named by its code; the name is shown with it in caret form, so that no
// control byte reaches the log. SAVE decodes character references, and SAVEPDF and STORESAVE,
// which write one file for the deck, take the name the first card gets.
TEST_F(OutputChecksTest, AControlCharacterInANameACardGetsIsRefusedByItsCode) {
    const QString open(QChar(1)), close(QChar(2));
    std::vector<int> codes;
    for (int code = 1; code < 32; ++code) codes.push_back(code);
    codes.push_back(127);
    for (const int code : codes) {
        const QString bad(QChar(static_cast<char16_t>(code)));
        const QString caret = code == 127 ? QStringLiteral("^?") : QStringLiteral("^") + QChar(char16_t(code + 0x40));
        const QString reference = QStringLiteral("&#x%1;").arg(code, 0, 16);
        struct TCase {
            QString Line;
            QString Name;  // as the message shows it
        };
        std::vector<TCase> cases{
            {QStringLiteral("SAVE=1,\"card") + reference + QStringLiteral(".png\""), QStringLiteral("card") + caret + ".png"},
        };
        // Codes 1 and 2 written as they are would be the sequence's own marks.
        if (code > 2) {
            // Inside the item: a blank at an item's end is trimmed off with the item.
            cases.push_back({QStringLiteral("SAVE=1-2,\"card_") + open + "a|b" + bad + "x" + close + ".png\"",
                             QStringLiteral("card_b") + caret + "x.png"});
            cases.push_back({QStringLiteral("SAVEPDF=\"deck") + bad + "x.pdf\"", QStringLiteral("deck") + caret + "x.pdf"});
            cases.push_back({QStringLiteral("SAVEPDF=\"") + open + "deck" + bad + "|plain" + close + ".pdf\"",
                             QStringLiteral("deck") + caret + ".pdf"});
            cases.push_back({QStringLiteral("STORESAVE=\"store") + open + "a" + bad + "|b" + close + ".tvs\"",
                             QStringLiteral("storea") + caret + ".tvs"});
        }
        for (const TCase& c : cases) {
            SCOPED_TRACE(QStringLiteral("code %1: ").arg(code).toStdString() + ShowControlCharactersAndTabs(c.Line).toStdString());
            const QStringList logged = LoggedFor(Deck, c.Line);
            EXPECT_EQ(logged, QStringList{QStringLiteral("1: Invalid character %1 (code %2) in file name <%3>")
                                              .arg(caret)
                                              .arg(code)
                                              .arg(c.Name)});
            for (const QString& line : logged)
                EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](QChar character) {
                    return character.unicode() < 32 || character.unicode() == 127;
                }));
        }
    }
}

// Names the labels made: each card's item is judged, not the marks around the sequence; the
// deck's own files take the first card's name, and a control character in an item no card's name
// of those files holds is no matter.
TEST_F(OutputChecksTest, ASequenceInAFileNameGivesEachCardItsOwnName) {
    const QString open(QChar(1)), close(QChar(2)), escape(QChar(27));
    for (const QString& line : {QStringLiteral("SAVE=1-2,card_") + open + "a|b" + close + ".png",
                                QStringLiteral("SAVE=1-2,\"") + open + "Alpha|Beta" + close + ".png\"",
                                QStringLiteral("SAVEPDF=") + open + "Alpha|Beta" + close + ".pdf",
                                QStringLiteral("SAVEPDF=") + open + "Alpha|Be" + escape + "ta" + close + ".pdf",
                                QStringLiteral("STORESAVE=") + open + "Alpha|Beta" + close + ".tvs"})
        EXPECT_EQ(LoggedFor(Deck, line), QStringList()) << ShowControlCharactersAndTabs(line).toStdString();
    const TDeckOutputTables& tables = Deck.OutputTables();
    ASSERT_GE(tables.GetPdfOutputCount(), 1);
    for (int index = 0; index < tables.GetPdfOutputCount(); ++index)
        EXPECT_EQ(tables.GetPdfOutputName(index), QStringLiteral("Alpha.pdf"));
    ASSERT_EQ(Deck.OutputTables().GetStoreFileCount(), 1);
    EXPECT_EQ(Deck.OutputTables().GetStoreFile(0), QStringLiteral("Alpha.tvs"));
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
