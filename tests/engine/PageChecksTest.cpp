// The checks of the printed pages, run through the directive checker: the messages each bad value
// gives and the lines they disable, and the page settings, labels, texts, shapes, watermark and
// print choice they leave for the page layout.
#include <QImage>
#include <QTemporaryDir>

#include "engine/CheckCaseTable.h"
#include "support/HostilePictures.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestFiles.h"
#include "vocabulary/ScriptNumbers.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Runs short scripts of page directives through the checker and compares two things with fixed
// expectations: the messages logged with the lines disabled, and the values left in the deck for
// the layout. Table tests hand rows to ExpectEach; the others call Check and then read Deck,
// Deck.Preview() or the output tables. One Deck serves all Check calls of a test, so settings,
// labels and shapes of an earlier script are still there for the next one. Several tests rely on
// that to show what a line keeps or resets, and others clear the lists between rounds.
class PageChecksTest : public TFontCaseTest {
protected:
    PageChecksTest() {
        Deck.ResetDeckSettings();
        // With placeholders on, a missing picture would be created instead of reported, and the
        // PAGEIMAGE rows that expect the missing-file messages would fail.
        Deck.Run().Settings.UsePlaceholders = false;
    }
    // Returns the live list of the preview, not a snapshot. Labels of earlier scripts stay in it
    // until ClearPageDecorations is called.
    const std::vector<TPageLabel>& Headers(TPageLabelAlignment alignment) const {
        return Deck.Preview().HeaderLabels.Labels(alignment);
    }
    const std::vector<TPageLabel>& Footers(TPageLabelAlignment alignment) const {
        return Deck.Preview().FooterLabels.Labels(alignment);
    }
    // Expects exactly one stored shape, so a test that runs several scripts has to clear the page
    // shapes first. The count uses EXPECT_EQ because the fatal ASSERT macros can't be used in a
    // function that returns a value.
    const TObjShape& OnlyShape() const {
        const auto& shapes = Deck.CardState().Carried.OutputTables.PageShapes();
        EXPECT_EQ(shapes.Count(), 1);
        return *shapes.Object(0);
    }
    // Works as OnlyShape does, for page texts: leftovers of an earlier script make the count fail.
    const TObjText& OnlyText() const {
        const auto& texts = Deck.CardState().Carried.OutputTables.PageTexts();
        EXPECT_EQ(texts.Count(), 1);
        return *texts.Object(0);
    }

    // Has to stay above StepRoles, whose initializer takes its roles from this window. Members are
    // built in declaration order and destroyed in reverse, so the scope also ends while the window
    // still exists.
    TRecordingMainWindow Window;
    TStepRolesScope StepRoles{Engine, TWindowRoles::Of(Window)};
};

// The order of the words matters beyond the message: the place of a word, counted from 0, is the
// number stored as guide type. DASHED is 3, CROSS is 7 and LINEDOT is 11 in the tests below.
const char* const GuidelineWords = "NONE/SOLID/DOTTED/DASHED/MARK/MARKDOT/MARKDASH/CROSS/CROSSDOT/CROSSDASH/LINE/"
                                   "LINEDOT/LINEDASH";

// Builds the message of a refused keyword. The caller passes the value as the checker reports it,
// which for guideline styles is upper-cased: a line with wavy gives "Invalid guidelines <WAVY>,
// only NONE/SOLID/... are accepted".
QString OnlyAccepted(const char* lead, const char* value, const char* words) {
    return QString::fromUtf8(lead) + QStringLiteral(" <") + QString::fromUtf8(value) + QStringLiteral(">, only ") +
           QString::fromUtf8(words) + QStringLiteral(" are accepted");
}

TEST_F(PageChecksTest, SheetMarginGapAndBorderLines) {
    // Both messages are kept in named byte arrays because the table takes their constData()
    // pointers, which must stay valid until ExpectEach returns.
    const QByteArray middle = OnlyAccepted("Invalid middle guideline", "WAVY", GuidelineWords).toUtf8();
    const QByteArray guidelines = OnlyAccepted("Invalid guidelines", "WAVY", GuidelineWords).toUtf8();
    // Each row holds a line, its messages in order and whether the line ends up disabled. A bad
    // value does not end the check: the PAGE row with white, 1-x, red, x and an empty value
    // reports its parameters 5 to 9 one after another. Percentages depend on the place: the sheet
    // size and the margins refuse them, while the thickness of a border may be 1%. Quotes around
    // "1,3" keep the comma inside one parameter.
    ExpectEach({
        {"PAGE=21,29.7,portrait,hv,#FFFFFF|#EEEEEE,1-3,#FF0000,0.5,0.5,1,1", {}, false},
        {"PAGE=21,29.7,LANDSCAPE,,,\"1,3\"", {}, false},
        {"PAGE=21cm,29.7,sideways",
         {"Invalid expression <21cm>", "Invalid orientation <SIDEWAYS>, only LANDSCAPE/PORTRAIT are accepted"},
         true},
        // The sheet takes no percentages: it is what the percentages of page elements refer to.
        {"PAGE=50%,29.7,PORTRAIT", {"Invalid expression <50%>"}, true},
        {"PAGE=21,29.7,PORTRAIT,HX", {"Invalid PAGE  flags <HX>, only H/V/D/E/O/M/L/R/T/B/U are accepted"}, true},
        {"PAGE=21,29.7,PORTRAIT,HV,white,1-x,red,x,,1,1",
         {"Invalid color <white>", "Wrong range <1-x>", "Invalid color <red>", "Invalid expression <x>",
          "Invalid expression <>"},
         true},
        {"MARGINS=1,1,1.5,{2*1}", {}, false},
        {"MARGINS=1,1,1,x,1,10%", {"Invalid expression <x>", "Invalid expression <10%>"}, true},
        {"GAP=0.5,0.5,hor,on,dashed,#FF0000,0.2,2,0.1", {}, false},
        {"GAP=0.5,0.5,maybe,yes,wavy,red,x?,2.5,x",
         {"Invalid gap mid-line flag <MAYBE>, only ON/OFF/HOR/VER are accepted",
          "Invalid gap fill flag <YES>, only ON/OFF are accepted", middle.constData(), "Invalid color <red>",
          "Invalid expression <x?>", "Invalid integer expression <2.5>", "Invalid expression <x>"},
         true},
        {"BORDER=rounded,#000000,1%,crossdash,#FF0000,0.3,0.1,0.2,3,0.1,0.2,0.05", {}, false},
        {"BORDER=ROUND", {"Invalid border <ROUND>, only RECTANGLE/ROUNDED/MARK/NONE are accepted"}, true},
        // An empty length is no length.
        {"BORDER=MARK,red,x?,wavy,blue,x?,x,,a,x,y,z",
         {"Invalid color <red>", "Invalid expression <x?>", guidelines.constData(), "Invalid color <blue>",
          "Invalid expression <x?>", "Invalid expression <x>", "Invalid expression <>",
          "Invalid integer expression <a>", "Invalid expression <x>", "Invalid expression <y>",
          "Invalid expression <z>"},
         true},
    });
}

TEST_F(PageChecksTest, TheSheetIsStoredInCmWithItsOrientation) {
    // The UNIT line has to come before the PAGE line, whose lengths are read in the unit in force
    // at that point: 210 mm is stored as 21.0.
    Check({QStringLiteral("UNIT=mm"), QStringLiteral("PAGE=210,297,landscape,HV")});
    const TDeckPage& page = Deck.Page();
    EXPECT_DOUBLE_EQ(page.PageWidth, 21.0);
    EXPECT_DOUBLE_EQ(page.PageHeight, 29.7);
    // Orientation 0 is landscape here. Width and height stay as written and are not swapped, so a
    // landscape sheet still has a PageHeight greater than its PageWidth.
    EXPECT_EQ(page.PageOrientation, 0);
    EXPECT_TRUE(Logged().isEmpty());
    // A bad orientation still lets the size through.
    Check({QStringLiteral("UNIT=cm"), QStringLiteral("PAGE=10,20,upright")});
    EXPECT_DOUBLE_EQ(Deck.Page().PageWidth, 10.0);
    EXPECT_DOUBLE_EQ(Deck.Page().PageHeight, 20.0);
    EXPECT_EQ(Deck.Page().PageOrientation, 0);
}

// The expected state is the whole set of switches, so each case also proves which ones stay off.
TEST_F(PageChecksTest, PageFlagsSetTheirSwitchesAndOnlyTheFirstHalfWithoutGuides) {
    struct TCase {
        const char* Flags;
        bool CenterH, CenterV, CenterNoEdges, NoGuidesEven, NoGuidesOdd, Mirror, EdgesOver;
        int GuideHalf;
    };
    // The half without guides is a number: 1 for T, 2 for B, 3 for L, 4 for R, and 0 for none.
    // When two are given, the order in the text does not decide: BT gives 1 and BR gives 4,
    // although B is written first. U counts when no half is named, so U alone turns EdgesOver on
    // while LU leaves it off and gives half 3. Lower case works as well, as hv shows.
    const TCase cases[] = {
        {"hv", true, true, false, false, false, false, false, 0},
        {"DEOM", false, false, true, true, true, true, false, 0},
        {"LU", false, false, false, false, false, false, false, 3},
        {"U", false, false, false, false, false, false, true, 0},
        {"BT", false, false, false, false, false, false, false, 1},
        {"BR", false, false, false, false, false, false, false, 4},
        {"B", false, false, false, false, false, false, false, 2},
        // A bad letter turns every switch off, also those an earlier line turned on.
        {"HX", false, false, false, false, false, false, false, 0},
        {"", false, false, false, false, false, false, false, 0},
    };
    for (const TCase& test : cases) {
        // The first line switches much on and sets half 3, so a case passes only if the second
        // line resets whatever its own flags leave out. After hv, for instance, the half must be
        // back at 0 and the mirrored margins off.
        Check({QStringLiteral("PAGE=21,29.7,PORTRAIT,HVDEOMLU"),
               QStringLiteral("PAGE=21,29.7,PORTRAIT,") + QString::fromUtf8(test.Flags)});
        const TDeckPage& page = Deck.Page();
        EXPECT_EQ(page.PageCenterH, test.CenterH) << test.Flags;
        EXPECT_EQ(page.PageCenterV, test.CenterV) << test.Flags;
        EXPECT_EQ(page.PageCenterNoEdges, test.CenterNoEdges) << test.Flags;
        EXPECT_EQ(page.PageNoGuidesEven, test.NoGuidesEven) << test.Flags;
        EXPECT_EQ(page.PageNoGuidesOdd, test.NoGuidesOdd) << test.Flags;
        EXPECT_EQ(page.PageMirrorMargins, test.Mirror) << test.Flags;
        EXPECT_EQ(page.PageEdgesOverGuides, test.EdgesOver) << test.Flags;
        EXPECT_EQ(page.PageGuideHalf, test.GuideHalf) << test.Flags;
    }
}

TEST_F(PageChecksTest, ALaterPageLineResetsColoursAndEdgesItDoesNotGive) {
    // Braces are worked out before the range is stored, so "1-{2+2}" is kept as 1-4. The four
    // lengths at the end are the left, right, top and bottom edges.
    Check({QStringLiteral("PAGE=21,29.7,PORTRAIT,HV,#EEEEEE,\"1-{2+2}\",#FF0000|#00FF00,0.5,0.6,0.7,0.8")});
    const TDeckPage& page = Deck.Page();
    EXPECT_EQ(page.PaperColors, QStringLiteral("#EEEEEE"));
    EXPECT_EQ(Deck.Cards().NoBorderRange, QStringLiteral("1-4"));
    EXPECT_TRUE(page.PageEdgeColored);
    EXPECT_EQ(page.PageEdgeColors, QStringLiteral("#FF0000|#00FF00"));
    EXPECT_DOUBLE_EQ(page.PageEdgeLeft, 0.5);
    EXPECT_DOUBLE_EQ(page.PageEdgeRight, 0.6);
    EXPECT_DOUBLE_EQ(page.PageEdgeTop, 0.7);
    EXPECT_DOUBLE_EQ(page.PageEdgeBottom, 0.8);

    // Paper colour, range and edge colour are present but empty, and the line ends after the left
    // edge. The colours return to #FFFFFF, the edges count as uncoloured, and the right edge goes
    // from 0.6 back to 0 instead of being kept.
    Check({QStringLiteral("PAGE=21,29.7,PORTRAIT,HV,,,,0.2")});
    EXPECT_EQ(Deck.Page().PaperColors, QStringLiteral("#FFFFFF"));
    EXPECT_FALSE(Deck.Page().PageEdgeColored);
    EXPECT_EQ(Deck.Page().PageEdgeColors, QStringLiteral("#FFFFFF"));
    EXPECT_DOUBLE_EQ(Deck.Page().PageEdgeLeft, 0.2);
    EXPECT_DOUBLE_EQ(Deck.Page().PageEdgeRight, 0.0);

    // Stopping at the orientation resets the edges too: the left edge of 0.2 from the script
    // before is gone.
    Check({QStringLiteral("PAGE=21,29.7,PORTRAIT")});
    EXPECT_DOUBLE_EQ(Deck.Page().PageEdgeLeft, 0.0);
}

TEST_F(PageChecksTest, TheFirstPageLineGetsTheBookmarkAndUncentredPagesTheHint) {
    struct TCase {
        const char* Flags;
        bool Hint;
    };
    // The hint is due unless the page is centred both ways, so H alone and an empty flag field
    // both bring it up. The centred PAGE line that follows in each script does not take it back.
    const TCase cases[] = {{"HV", false}, {"H", true}, {"", true}};
    for (const TCase& test : cases) {
        // The window records calls across scripts. Without clearing, the hint of one case could be
        // found again in the next.
        Window.Calls.clear();
        Window.PendingHints = {20};
        Check({QStringLiteral("CARDS=1"), QStringLiteral("PAGE=21,29.7,PORTRAIT,") + QString::fromUtf8(test.Flags),
               QStringLiteral("PAGE=21,29.7,PORTRAIT,HV")});
        EXPECT_EQ(Window.Calls.contains(QStringLiteral("ShowHintPanel(20)")), test.Hint) << test.Flags;
        EXPECT_EQ(Window.BookmarkLine(1), 2) << test.Flags;
    }
    // A hint the user has dismissed stays away.
    Window.Calls.clear();
    Window.PendingHints.clear();
    // This line has no flags and would bring up the hint if 20 were still pending, so the missing
    // call is due to the emptied list.
    Check({QStringLiteral("PAGE=21,29.7,PORTRAIT")});
    EXPECT_FALSE(Window.Calls.contains(QStringLiteral("ShowHintPanel(20)")));
}

TEST_F(PageChecksTest, MarginsKeepEarlierOffsetsTheyDoNotGive) {
    // The first line gives offsets of 1 to 4 mm, the second only the four margins in cm. Unlike a
    // PAGE line, MARGINS leaves what it omits alone. Offsets are stored in cm, so the change of
    // unit in between does not alter them: 1 mm stays 0.1.
    Check({QStringLiteral("UNIT=mm"), QStringLiteral("MARGINS=10,10,15,15,1,2,3,4"), QStringLiteral("UNIT=cm"),
           QStringLiteral("MARGINS=1,2,3,4")});
    const TDeckMargins& margins = Deck.Margins();
    EXPECT_DOUBLE_EQ(margins.MarginLeft, 1.0);
    EXPECT_DOUBLE_EQ(margins.MarginRight, 2.0);
    EXPECT_DOUBLE_EQ(margins.MarginTop, 3.0);
    EXPECT_DOUBLE_EQ(margins.MarginBottom, 4.0);
    EXPECT_DOUBLE_EQ(margins.OddOffsetX, 0.1);
    EXPECT_DOUBLE_EQ(margins.OddOffsetY, 0.2);
    EXPECT_DOUBLE_EQ(margins.EvenOffsetX, 0.3);
    EXPECT_DOUBLE_EQ(margins.EvenOffsetY, 0.4);
}

TEST_F(PageChecksTest, GapGuidelinesStartFromTheBorderAboveThem) {
    // Above any BORDER line the guideline starts from the values every validation starts with.
    Check({QStringLiteral("GAP=0.2,0.3"), QStringLiteral("BORDER=RECTANGLE,#FF0000,1,DASHED")});
    EXPECT_DOUBLE_EQ(Deck.Gaps().GapX, 0.2);
    EXPECT_DOUBLE_EQ(Deck.Gaps().GapY, 0.3);
    EXPECT_EQ(Deck.Gaps().GapGuideType, 0);
    EXPECT_EQ(Deck.Gaps().GapGuideColors, QStringLiteral("#000000"));
    EXPECT_EQ(Deck.Gaps().GapCrossSize, QString());

    // This script has no BORDER line; the guideline starts from the border that the previous
    // script left in the deck. DASHED arrives as type 3, and #FF0000 is the border's own colour,
    // which its guidelines take when they are given none.
    Check({QStringLiteral("GAP=0.2,0.2")});
    const TDeckGaps& gaps = Deck.Gaps();
    EXPECT_EQ(gaps.GapGuideType, 3);
    EXPECT_EQ(gaps.GapGuideColors, QStringLiteral("#FF0000"));
    EXPECT_EQ(gaps.GapCrossSize, QString());
    // Count and thickness are -1 when the line does not give them.
    EXPECT_EQ(gaps.GapGuideCount, -1);
    EXPECT_DOUBLE_EQ(gaps.GapGuideThickness, -1.0);
    EXPECT_FALSE(gaps.GapLineHorizontal);
    EXPECT_FALSE(gaps.GapFill);

    // In the second line the style x is refused, colour and cross size are present but empty, and
    // the count 2.5 is no whole number. The first line fills the same fields with other values, so
    // anything carried over from it would show.
    Check({QStringLiteral("GAP=0.2,0.2,ver,on,cross,#00FF00,0.4,3,0.1"), QStringLiteral("GAP=0.2,0.2,on,off,x,,,2.5")});
    EXPECT_TRUE(Deck.Gaps().GapLineHorizontal);
    EXPECT_TRUE(Deck.Gaps().GapLineVertical);
    EXPECT_FALSE(Deck.Gaps().GapFill);
    // A bad style, colour or count falls back to the start of its step, not to the line above.
    EXPECT_EQ(Deck.Gaps().GapGuideType, 3);
    // An empty colour parameter stores an empty text. Where the line ended before the colour, as
    // in the script above, the border's colour was used instead.
    EXPECT_EQ(Deck.Gaps().GapGuideColors, QString());
    EXPECT_EQ(Deck.Gaps().GapCrossSize, QString());
    EXPECT_EQ(Deck.Gaps().GapGuideCount, -1);
    EXPECT_DOUBLE_EQ(Deck.Gaps().GapGuideThickness, -1.0);

    // With ver one direction is chosen, whereas on in the script above switched on both. The cross
    // size is kept as the text 0.4, while count and thickness are stored as numbers.
    Check({QStringLiteral("GAP=0.2,0.2,ver,on,cross,#00FF00,0.4,3,0.1")});
    EXPECT_FALSE(Deck.Gaps().GapLineHorizontal);
    EXPECT_TRUE(Deck.Gaps().GapLineVertical);
    EXPECT_TRUE(Deck.Gaps().GapFill);
    EXPECT_EQ(Deck.Gaps().GapGuideType, 7);
    EXPECT_EQ(Deck.Gaps().GapGuideColors, QStringLiteral("#00FF00"));
    EXPECT_EQ(Deck.Gaps().GapCrossSize, QStringLiteral("0.4"));
    EXPECT_EQ(Deck.Gaps().GapGuideCount, 3);
    EXPECT_DOUBLE_EQ(Deck.Gaps().GapGuideThickness, 0.1);
}

TEST_F(PageChecksTest, BorderOffsetsDownFollowThoseAcrossUnlessGiven) {
    struct TCase {
        const char* Line;
        double GuideX, GuideY, GapX, GapY;
    };
    // Parameters 7 and 8 are the guideline offsets across and down, 10 and 11 the gap offsets.
    // What counts is whether the value is given, not whether it is zero: 0.5 alone yields 0.5 and
    // 0.5, but 0.5,0 yields 0.5 and 0. The gap pair follows the same rule, so 0.1 alone becomes
    // 0.1 and 0.1.
    const TCase cases[] = {
        {"BORDER=NONE,#000000,1,NONE,#000000,1,0.5", 0.5, 0.5, 0, 0},
        {"BORDER=NONE,#000000,1,NONE,#000000,1,0.5,0", 0.5, 0, 0, 0},
        {"BORDER=NONE,#000000,1,NONE,#000000,1,0.5,0.25,1,0.1", 0.5, 0.25, 0.1, 0.1},
        {"BORDER=NONE,#000000,1,NONE,#000000,1,0.5,0.25,1,0.1,0.3", 0.5, 0.25, 0.1, 0.3},
    };
    for (const TCase& test : cases) {
        // No clearing is needed between cases, because a BORDER line replaces all of the border's
        // offsets.
        Check({QString::fromUtf8(test.Line)});
        const TDeckBorder& border = Deck.Border();
        EXPECT_DOUBLE_EQ(border.BorderGuideOffsetX, test.GuideX) << test.Line;
        EXPECT_DOUBLE_EQ(border.BorderGuideOffsetY, test.GuideY) << test.Line;
        EXPECT_DOUBLE_EQ(border.BorderGapOffsetX, test.GapX) << test.Line;
        EXPECT_DOUBLE_EQ(border.BorderGapOffsetY, test.GapY) << test.Line;
    }
}

TEST_F(PageChecksTest, TheLastBorderLineWinsWholeAndASecondOneGetsTheHint) {
    Window.PendingHints = {10};
    // The first line fills all twelve parameters so that each reset is visible. The second line is
    // refused for its type, yet it has already reset the rest by then.
    Check({QStringLiteral("UNIT=mm"), QStringLiteral("BORDER=ROUNDED,#FF0000,2,DASHED,#00FF00,3,1,1,2,1,1,0.5"),
           QStringLiteral("BORDER=ROUND")});
    EXPECT_EQ(Window.Calls.count(QStringLiteral("ShowHintPanel(10)")), 1);
    const TDeckBorder& border = Deck.Border();
    // The bad type keeps the type of the line above; everything after it starts afresh.
    EXPECT_EQ(border.BorderType, 1);
    EXPECT_EQ(border.BorderColor, 0U);
    EXPECT_EQ(border.BorderThickness, QString());
    EXPECT_EQ(border.BorderGuideType, 0);
    EXPECT_EQ(border.BorderGuideColors, QStringLiteral("#000000"));
    EXPECT_EQ(border.BorderGuideCount, 0);
    EXPECT_DOUBLE_EQ(border.BorderGuideOffsetX, 0.0);
    EXPECT_DOUBLE_EQ(border.BorderGuideOffsetY, 0.0);
    EXPECT_DOUBLE_EQ(border.BorderGuideThickness, 0.0);

    // Without a colour of their own the guidelines take the border's.
    Check({QStringLiteral("BORDER=mark,#FF0000,2%,linedot")});
    EXPECT_EQ(Window.Calls.count(QStringLiteral("ShowHintPanel(10)")), 1);  // one BORDER line this time
    EXPECT_EQ(Deck.Border().BorderType, 2);
    EXPECT_EQ(Deck.Border().BorderColor, Deck.Colors().ParseColor(QStringLiteral("#FF0000")));
    // Thickness is stored as text, which lets the percent sign survive.
    EXPECT_EQ(Deck.Border().BorderThickness, QStringLiteral("2%"));
    EXPECT_EQ(Deck.Border().BorderGuideType, 11);
    EXPECT_EQ(Deck.Border().BorderGuideColors, QStringLiteral("#FF0000"));

    // Offsets and guide thickness are lengths and are converted to cm: 1 mm becomes 0.1 and 0.5 mm
    // becomes 0.05. The mark size stays the written text 3, without conversion.
    Check({QStringLiteral("UNIT=mm"), QStringLiteral("BORDER=mark,#FF0000,2,linedot,#00FF00,3,1,2,2,3,4,0.5")});
    const TDeckBorder& given = Deck.Border();
    EXPECT_EQ(given.BorderGuideColors, QStringLiteral("#00FF00"));
    EXPECT_EQ(given.BorderMarkSize, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(given.BorderGuideOffsetX, 0.1);
    EXPECT_DOUBLE_EQ(given.BorderGuideOffsetY, 0.2);
    EXPECT_EQ(given.BorderGuideCount, 2);
    EXPECT_DOUBLE_EQ(given.BorderGapOffsetX, 0.3);
    EXPECT_DOUBLE_EQ(given.BorderGapOffsetY, 0.4);
    EXPECT_DOUBLE_EQ(given.BorderGuideThickness, 0.05);
}

TEST_F(PageChecksTest, PageElementAndPrintLines) {
    // An omitted value and an empty one can differ: FOOTER=1,Page # style lines pass without an
    // alignment, but a trailing comma makes it empty and is refused. Some parameters give no
    // message whatever they hold here, such as the PAGETEXT angle and the PAGESHAPE range
    // "anything". A missing watermark file leaves the line enabled; the bad flag in the next row
    // is what disables it.
    ExpectEach({
        {"PAGEFONT=%F,12,bi,#FF0000", {}, false},
        {"PAGEFONT=%F,12.5,,", {}, false},
        {"PAGEFONT=No Such Font,12pt,BX,red",
         {"Unknown font <No Such Font>", "Invalid size <12pt>", "Invalid style (B/I/U/S) <BX>", "Invalid color <red>"},
         true},
        // Page fonts are taken as named: no braces, no FONTCHANGE.
        {"PAGEFONT={[FACE]},10,,#000000", {"Unknown font <{[FACE]}>"}, true},
        {"HEADER=1-2,Page #,right", {}, false},
        {"FOOTER=\"1,3\",Page #", {}, false},
        {"HEADER=x,text,middle",
         {"Wrong range <x>", "Invalid alignment <middle>, only LEFT/CENTER/RIGHT are accepted"},
         true},
        {"FOOTER=1,text,", {"Invalid alignment <>, only LEFT/CENTER/RIGHT are accepted"}, true},
        {"PAGETEXT=1,1,5,1,e,hello", {}, false},
        {"PAGETEXT=1|2,50%,2*3,1,,hello,angle", {}, false},
        {"PAGETEXT=1,,5,x?,EX,hello,45.5",
         {"Invalid expression <>", "Invalid expression <x?>", "Invalid PAGETEXT flags <EX>, only E/O are accepted"},
         true},
        {"PAGESHAPE=0,0,100%,100%,AS1fq,#FF0000,anything", {}, false},
        {"PAGESHAPE=0,x?,1,1,A|S,red",
         {"Invalid expression <x?>",
          "Invalid PAGESHAPE flags <A|S>, only E/O/T/R/B/L/H/V/D/G/A/I/S/M/1/2/3/4/5/F/Q are accepted",
          "Invalid color <red>"},
         true},
        // A missing watermark only warns.
        {"PAGEIMAGE=missing.png", {"Missing image file <missing.png>", "Invalid image <missing.png>"}, false},
        {"PAGEIMAGE=missing.png,PX",
         {"Missing image file <missing.png>", "Invalid image <missing.png>", "Invalid PAGEIMAGE flags (P/E/O) <PX>"},
         true},
        {"PAGEBREAK=a|b|{1+1}", {}, false},
        {"PRINT=duplex", {}, false},
        {"PRINT=\"1-3,8\"", {}, false},
        {"PRINT=some cards", {"Wrong range <some cards>"}, true},
    });
}

TEST_F(PageChecksTest, LabelsTakeThePageFontAboveThemAndGoToTheirAlignment) {
    // A label takes the page font in force at its own line. First stands above any PAGEFONT and
    // gets the default font; the footers get size 14, and the PAGEFONT with size 8 at the end must
    // not change them.
    Check({QStringLiteral("HEADER=1,First"), QStringLiteral("PAGEFONT=") + Installed + QStringLiteral(",14,bu,#0000FF"),
           QStringLiteral("FOOTER=2-3,Page # of ##"), QStringLiteral("FOOTER=1,Right,right"),
           QStringLiteral("HEADER=1,Left,LEFT"), QStringLiteral("PAGEFONT=") + Installed + QStringLiteral(",8,,")});
    // No alignment is written on this header, so it lands in the centre list.
    ASSERT_EQ(Headers(TPageLabelAlignment::Center).size(), 1U);
    const TPageLabel& first = Headers(TPageLabelAlignment::Center)[0];
    EXPECT_EQ(first.Text, QStringLiteral("First"));
    EXPECT_EQ(first.Font, TPageFont{});
    EXPECT_EQ(first.Font.Name, QStringLiteral("Arial"));

    ASSERT_EQ(Footers(TPageLabelAlignment::Center).size(), 1U);
    const TPageLabel& paged = Footers(TPageLabelAlignment::Center)[0];
    EXPECT_EQ(paged.Text, QStringLiteral("Page # of ##"));
    EXPECT_EQ(paged.PageRange, QStringLiteral("2-3"));
    EXPECT_EQ(paged.Font.Name, Installed);
    EXPECT_EQ(paged.Font.Size, 14);
    // The style letters bu become a combination of bit flags.
    EXPECT_EQ(paged.Font.Style, PAGE_FONT_BOLD | PAGE_FONT_UNDERLINE);
    EXPECT_EQ(paged.Font.Color, Deck.Colors().ParseColor(QStringLiteral("#0000FF")));
    EXPECT_EQ(paged.Counter, 0);
    EXPECT_EQ(Footers(TPageLabelAlignment::Right).size(), 1U);
    EXPECT_EQ(Headers(TPageLabelAlignment::Left).size(), 1U);
    EXPECT_TRUE(Footers(TPageLabelAlignment::Left).empty());
}

TEST_F(PageChecksTest, EachBadPageFontPartKeepsWhatItWas) {
    struct TCase {
        const char* Line;
        int Size;
        std::uint8_t Style;
        TColor Color;
    };
    // The size has two ways to fail. 12pt is refused by the size test and leaves the 12 set
    // before, while 12.5 passes that test but is no whole number and yields 10. A bad style or
    // colour keeps the earlier one; an empty style or colour resets it to 0. Colours hold red in
    // the lowest byte, so #FF0000 is 0x0000FF.
    const TCase cases[] = {
        {"PAGEFONT=%F,12,BI,#FF0000", 12, PAGE_FONT_BOLD | PAGE_FONT_ITALIC, 0x0000FF},
        {"PAGEFONT=%F,12.5,x,blue", 10, PAGE_FONT_BOLD | PAGE_FONT_ITALIC, 0x0000FF},
        {"PAGEFONT=%F,12pt,,", 12, 0, 0},
        {"PAGEFONT=%F,1.2.3,s,", 10, PAGE_FONT_STRIKEOUT, 0},
    };
    for (const TCase& test : cases) {
        // %F stands for the font found on this machine, so the table does not depend on a
        // particular font being installed.
        const QString line = QString::fromUtf8(test.Line).replace(QStringLiteral("%F"), Installed);
        // The first line puts the font into a known state in each round, and the header at the end
        // makes the result readable, since a label carries the font in force at its line.
        Check({QStringLiteral("PAGEFONT=") + Installed + QStringLiteral(",12,BI,#FF0000"), line,
               QStringLiteral("HEADER=1,x")});
        const TPageFont& font = Headers(TPageLabelAlignment::Center).at(0).Font;
        EXPECT_EQ(font.Size, test.Size) << test.Line;
        EXPECT_EQ(font.Style, test.Style) << test.Line;
        EXPECT_EQ(font.Color, test.Color) << test.Line;
        // Empties the label lists, so that at(0) in the next round is the header of that round.
        Deck.Preview().ClearPageDecorations();
    }
}

// Percentages of page elements are shares of the sheet side they run along, given in the deck's
// unit; on a landscape sheet that is the written height across.
TEST_F(PageChecksTest, PageElementsResolvePercentagesAgainstTheSheetSides) {
    struct TCase {
        const char* Unit;
        const char* Page;
        double X, Y;
    };
    // On the landscape sheet 50% across is half of 29.7, so 14.85, and 50% down is half of 21, so
    // 10.5. Portrait swaps the two. In the MM case the result is 148.5, in mm: shapes keep the
    // deck's unit, unlike the sheet size, which is stored in cm.
    const TCase cases[] = {
        {"UNIT=CM", "PAGE=21,29.7,LANDSCAPE", 14.85, 10.5},
        {"UNIT=CM", "PAGE=21,29.7,PORTRAIT", 10.5, 14.85},
        {"UNIT=MM", "PAGE=210,297,LANDSCAPE", 148.5, 105.0},
    };
    for (const TCase& test : cases) {
        // Shapes of the previous case would otherwise remain and break the single-shape check in
        // OnlyShape.
        Deck.OutputTables().ClearPageShapes();
        Check({QString::fromUtf8(test.Unit), QString::fromUtf8(test.Page),
               QStringLiteral("PAGESHAPE=50%,50%,10%+1,2,a,#FF0000")});
        const TObjShape& shape = OnlyShape();
        EXPECT_NEAR(shape.X, test.X, 1e-9) << test.Unit << ' ' << test.Page;
        EXPECT_NEAR(shape.Y, test.Y, 1e-9) << test.Unit << ' ' << test.Page;
        // The width is written as 10%+1, and X is 50% of the same side, so 10% is X divided by 5:
        // for 14.85 that is 2.97, plus 1 makes 3.97.
        EXPECT_NEAR(shape.Width, test.X / 5 + 1, 1e-9) << test.Unit << ' ' << test.Page;
        EXPECT_DOUBLE_EQ(shape.Height, 2.0) << test.Unit << ' ' << test.Page;
    }
}

TEST_F(PageChecksTest, PageTextsAndShapesAreKeyedByTheirFlags) {
    // The spaces around flags, text and range are deliberate: they must be trimmed, and the flags
    // upper-cased, before the flags become the key.
    Check({QStringLiteral("PAGEFONT=") + Installed + QStringLiteral(",9,i,#00FF00"),
           QStringLiteral("PAGETEXT=1,2,3,4, eo ,  Title  ,45.5"), QStringLiteral("PAGESHAPE=1,2,3,4, ta ,#FF0000, 2-3 "),
           QStringLiteral("PAGESHAPE=1,2,3,4,ta,red")});
    const auto& texts = Deck.OutputTables().PageTexts();
    ASSERT_EQ(texts.Count(), 1);
    EXPECT_EQ(texts.Key(0), QStringLiteral("EO"));
    const TObjText& text = OnlyText();
    EXPECT_EQ(text.Text, QStringLiteral("Title"));
    // An angle that is no whole number, here 45.5, becomes 0.
    EXPECT_EQ(text.Angle, 0);
    EXPECT_DOUBLE_EQ(text.X, 1.0);
    EXPECT_DOUBLE_EQ(text.Height, 4.0);
    EXPECT_EQ(text.FontName, Installed);
    EXPECT_EQ(text.FontSize, 9);
    EXPECT_EQ(text.FontStyle, PAGE_FONT_ITALIC);
    EXPECT_EQ(text.Color, Deck.Colors().ParseColor(QStringLiteral("#00FF00")));

    // The shape with the bad colour is left out.
    const auto& shapes = Deck.OutputTables().PageShapes();
    ASSERT_EQ(shapes.Count(), 1);
    EXPECT_EQ(shapes.Key(0), QStringLiteral("TA"));
    EXPECT_EQ(OnlyShape().PageRange, QStringLiteral("2-3"));
    EXPECT_EQ(OnlyShape().Color, Deck.Colors().ParseColor(QStringLiteral("#FF0000")));

    // Removes the first text so that OnlyText finds just the turned one, whose whole-number angle
    // of -30 is kept.
    Deck.OutputTables().ClearPageTexts();
    Check({QStringLiteral("PAGETEXT=1,2,3,4,,Turned,-30")});
    EXPECT_EQ(OnlyText().Angle, -30);
}

TEST_F(PageChecksTest, TheWatermarkIsSetBeforeItsTestsAndFlagsSetAllThreeSwitches) {
    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("mark.png"));
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::white);
    ASSERT_TRUE(pixel.save(image));
    // A reference to the preview's own watermark, so every check below reads the state after the
    // latest script.
    const TPageWatermark& watermark = Deck.Preview().PageImage;

    Check({QStringLiteral("PAGEIMAGE=") + image + QStringLiteral(",pe")});
    EXPECT_EQ(watermark.File, image);
    EXPECT_TRUE(watermark.Proportional);
    EXPECT_TRUE(watermark.SkipEven);
    EXPECT_FALSE(watermark.SkipOdd);
    EXPECT_TRUE(Logged().isEmpty());

    // Without a flag parameter the switches stay as they were, so P from the script above still
    // holds. The next script gives O alone, which turns P and E off.
    Check({QStringLiteral("PAGEIMAGE=") + image});
    EXPECT_TRUE(watermark.Proportional);
    Check({QStringLiteral("PAGEIMAGE=") + image + QStringLiteral(",O")});
    EXPECT_FALSE(watermark.Proportional);
    EXPECT_FALSE(watermark.SkipEven);
    EXPECT_TRUE(watermark.SkipOdd);

    // A bad flag ends the check after the file is set; the switches stay.
    Check({QStringLiteral("PAGEIMAGE=missing.png,X")});
    EXPECT_EQ(watermark.File, QStringLiteral("missing.png"));
    EXPECT_TRUE(watermark.SkipOdd);
}

// Every page would decode the watermark again: one whose header claims more than the budget is
// named with its size once, and the pages go without it; the line stays.
TEST_F(PageChecksTest, AWatermarkPastTheBudgetIsNamedAndLeftOut) {
    QTemporaryDir folder;
    // The header claims 20000 x 20000, which is 400 megapixels against the limit of 100.
    const QString image = tavomir::testing::WriteFile(folder.filePath(QStringLiteral("huge.png")),
                                                      tavomir::testing::PngClaiming(20000, 20000));
    Check({QStringLiteral("PAGEIMAGE=") + image});
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("1: Image too large <%1>: 20000 x 20000 pixels is over the limit "
                                                   "of 100 megapixels")
                                        .arg(image)});
    // The file name is cleared here, whereas a file that is merely missing keeps its name in the
    // watermark.
    EXPECT_TRUE(Deck.Preview().PageImage.File.isEmpty());
    // A leading apostrophe is how a disabled line looks, so its absence shows that the line stays
    // active.
    EXPECT_FALSE(Deck.ScriptLines().value(0).Text.startsWith(u'\''));
}

TEST_F(PageChecksTest, AScriptWithASaveLineLooksForNoWatermark) {
    // A SAVE line may write the picture later in the run, so the missing file gives no message and
    // its name is kept for the layout.
    Deck.Flow().HasSaveDirective = true;
    Check({QStringLiteral("PAGEIMAGE=made-by-save.png")});
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(Deck.Preview().PageImage.File, QStringLiteral("made-by-save.png"));
}

TEST_F(PageChecksTest, PrintChoosesCopiesOrARangeAndPageBreaksTakeTheExpandedValues) {
    // The PRINT lines add up: duplex and Compare each set their own switch, and the third sets the
    // range without undoing them. Braces are worked out first, so {4*2} is stored as 8. The page
    // break list keeps its repeated a.
    Check({QStringLiteral("PRINT=duplex"), QStringLiteral("PRINT=Compare"), QStringLiteral("PRINT=\"1-3,{4*2}\""),
           QStringLiteral("PAGEBREAK=a|a|{2+1}")});
    EXPECT_TRUE(Deck.Cards().PrintDuplex);
    EXPECT_TRUE(Deck.Cards().PrintCompare);
    EXPECT_FALSE(Deck.Cards().PrintFold);
    EXPECT_EQ(Deck.CardStore().PrintRange(), QStringLiteral("1-3,8"));
    EXPECT_EQ(Deck.Cards().PageBreakRange, QStringLiteral("a|a|3"));
    // The print range names no card the deck must have.
    EXPECT_EQ(Deck.Cards().CardTotal, 0);

    // A range that is refused leaves the earlier print range in place.
    Check({QStringLiteral("PRINT=1-x")});
    EXPECT_EQ(Deck.CardStore().PrintRange(), QStringLiteral("1-3,8"));
}

}  // namespace
