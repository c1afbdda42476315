// HTMLFONT, HTMLBORDER and HTMLMARGINS called on a built deck of 6 x 9 cm at 254 DPI (100 pixels a
// centimetre): the CSS texts they store in the deck's style tags, each compared as a whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "render/BuildTestDeck.h"
#include "text/HtmlStyleExecutors.h"

namespace tavomir {
namespace {

// The declarations every font without flags starts with: 32 points at 254 DPI is 37 CSS pixels.
const QString Plain = QStringLiteral(
    "style=\"font:37px 'Arial'; color: #000000; font-weight:normal; font-style:normal; text-decoration:none; ");

// Fixture on which each test issues card-script lines and reads back what they stored. GoogleTest
// constructs it anew for each test, so tags and settings changed in one test do not reach the
// next. Lengths in the script lines are centimetres: at 100 pixels a centimetre the card is 600 x
// 900 card pixels, the base of the percentages and pixel values expected below.
class HtmlStyleExecutorsTest : public TBuildTestDeck {
protected:
    // The header is filled in before Build, because the deck takes its card size and DPI from it;
    // every number expected in the tests rests on those two values.
    HtmlStyleExecutorsTest() {
        DeckHeader = QStringLiteral("CARDSIZE=6,9\nDPI=254");
        Build({}, 2);
    }

    // Returns a reference into the deck's own store, so a later redefinition of the same tag shows
    // through it. A missing name records a failure and yields an empty static tag, which keeps the
    // index -1 from being used and lets the caller's comparisons go on. EXPECT is used since
    // GoogleTest's ASSERT macros cannot stand in a function that returns a value.
    const HtmlStyleTag& Tag(const QString& name) {
        const int index = Deck.HtmlStyleTags().FindHtmlStyleTag(name);
        EXPECT_GE(index, 0) << name.toStdString();
        static const HtmlStyleTag none;
        return index < 0 ? none : Deck.HtmlStyleTags().Tags()[static_cast<std::size_t>(index)];
    }
    void Font(const QString& parameters) { EXPECT_TRUE(Run(ExecHtmlFont, parameters)); }
};

TEST_F(HtmlStyleExecutorsTest, FontStylesAreWrittenInTheirOrder) {
    // Plain stops before the closing quote of the attribute, so each row adds its declarations and
    // then the quote. The element is a div as soon as an alignment is given, even "middle", which
    // adds no declaration; without one it is a span. An apostrophe in a font name switches its
    // quotes to &quot;, since a bare double quote would end the style attribute. A gradient angle
    // of 90 is written as 0deg, and an empty colour becomes #000000.
    const struct {
        const char* Line;
        QString Style;
        const char* Element;
    } cases[] = {
        {"alfa, Arial, 32, , #000000", Plain + u'"', "span"},
        {"mid, Arial, 32, , #000000, middle", Plain + u'"', "div"},
        {"c, Arial, 32, BIUSAX, #FF0000, center",
         QStringLiteral("style=\"font:37px 'Arial'; color: #FF0000; font-weight:bold; font-style:italic; "
                        "text-decoration:underline; text-decoration:line-through; font-variant: small-caps; "
                        "overflow: auto; text-align:center; height:100vh; \""),
         "div"},
        {"j, Arial, 32, GEJ, #000000, justify", Plain + QStringLiteral("text-align:justify; height:100vh; text-align-last: right; \""), "div"},
        {"w, Arial, 32, CHYZWVF, #000000", Plain + QStringLiteral("word-break: break-all; -ms-hyphens: auto; -ms-hyphens: manual; "
                                                                  "white-space: nowrap; text-transform: uppercase; \""),
         "span"},
        {"k, Arial, 10, KD, #000000",
         QStringLiteral("style=\"font:«««11.7072271386431»»»px 'Arial'; color: #000000; font-weight:normal; "
                        "font-style:normal; text-decoration:none; \""),
         "span"},
        {"l, Arial, 10, L, #000000",
         QStringLiteral("style=\"font:11px 'Arial'; color: #000000; font-weight:normal; font-style:normal; text-decoration:none; \""),
         "span"},
        {"q, O'Neil, 32, , #000000",
         QStringLiteral("style=\"font:37px &quot;O'Neil&quot;; color: #000000; font-weight:normal; font-style:normal; "
                        "text-decoration:none; \""),
         "span"},
        {"g, Arial, 32, , #FF0000#0000FF@90",
         QStringLiteral("style=\"font:37px 'Arial'; background-image: linear-gradient(0deg, #FF0000, #0000FF); "
                        "background-clip: text; color: transparent; font-weight:normal; font-style:normal; text-decoration:none; \""),
         "span"},
        {"e, Arial, 32, , ", Plain + u'"', "span"},
    };
    // All the lines run on one deck, so the tags pile up and the smallest size checked after the
    // loop is taken over all of them.
    for (const auto& test : cases) {
        Font(QString::fromUtf8(test.Line));
        // The tag's name is the text before the first comma of the line.
        const QString name = QString::fromUtf8(test.Line).section(u',', 0, 0);
        EXPECT_EQ(Tag(name).Style, test.Style) << test.Line;
        EXPECT_EQ(Tag(name).Element, QString::fromUtf8(test.Element)) << test.Line;
    }
    // Size 10 gives 11.707 pixels. With K the decimals are kept, between marks in Style but bare
    // in SizePx; without K, as in row "l", they are cut off and not rounded, giving 11.
    EXPECT_EQ(Tag(QStringLiteral("k")).SizePx, QStringLiteral("11.7072271386431"));
    EXPECT_EQ(Tag(QStringLiteral("k")).KeepDecimals, QStringLiteral("1"));
    EXPECT_EQ(Deck.CardState().Font.MinHtmlFontSize, 11) << "the smallest whole size, the kept decimals left out";
}

// A flag is stored as the text "1" or "0", and the digits 1 and 2 among the flags choose the list
// kind U or O. The tag is defined as TD and found as td, so case does not matter in the lookup.
TEST_F(HtmlStyleExecutorsTest, FlagsAndTableNamesAreKeptAsFlags) {
    Font(QStringLiteral("TD, Arial, 32, NTP1, #000000"));
    Font(QStringLiteral("list, Arial, 32, 2, #000000"));
    const HtmlStyleTag& cell = Tag(QStringLiteral("td"));
    // Joined in this order, the fourth digit is KeepDecimals, the one flag of the five that the
    // line leaves unset.
    EXPECT_EQ(cell.TableTag + cell.NoAdjust + cell.TableCell + cell.KeepDecimals + cell.Proportional, QStringLiteral("11101"));
    EXPECT_EQ(cell.ListKind, QStringLiteral("U"));
    EXPECT_EQ(Tag(QStringLiteral("list")).ListKind, QStringLiteral("O"));
    EXPECT_EQ(Tag(QStringLiteral("list")).TableTag, QStringLiteral("0"));
}

// Offsets are card pixels divided by 300 / 96 x 1.002, or kept with the older setting.
TEST_F(HtmlStyleExecutorsTest, ShadowsAndOutlines) {
    // An outline is eight copies of the text's shadow, one for each neighbouring position. A width
    // of 0 with an outline colour still draws it 1px wide, which is what the first rows expect.
    const QString outline = QStringLiteral(
        "-1px -1px 0 #FF0000,  0px -1px 0 #FF0000,  1px -1px 0 #FF0000, -1px  0px 0 #FF0000,  1px  0px 0 #FF0000, "
        "-1px  1px 0 #FF0000,  0px  1px 0 #FF0000,  1px  1px 0 #FF0000");
    // The last parameters are the shadow's x, y, blur and colour, then the outline's colour and
    // width. CSS paints the first shadow in the list on top, so the outline normally covers the
    // shadow, and flag O puts the shadow first instead. With M, lists split at | give several
    // shadows: the third colour has no x of its own and takes 0.1 again. Unless the older setting
    // is on, 0.1 is 10 / 3.13125 = 3.19 pixels, kept with its decimals for a shadow but rounded to
    // 3 for an outline. A zero blur is left out.
    const struct {
        const char* Line;
        bool OldOffsets;
        QString Declarations;
    } cases[] = {
        {"o, Arial, 32, , #000000, , 0, 0, 0, , #FF0000, 0", false, QStringLiteral("text-shadow: ") + outline + QStringLiteral("; ")},
        {"o, Arial, 32, , #000000, , 0.2, -0.1, 0, #0000FF, #FF0000, 0", true,
         QStringLiteral("text-shadow: ") + outline + QStringLiteral(", 20px -10px #0000FF; ")},
        {"o, Arial, 32, O, #000000, , 0.2, -0.1, 0.1, #0000FF, #FF0000, 0", true,
         QStringLiteral("text-shadow: 20px -10px 10px #0000FF, ") + outline + QStringLiteral("; ")},
        {"o, Arial, 32, M, #000000, , 0.1|0.2, 0.1, , #111111|#222222|#333333", true,
         QStringLiteral("text-shadow: 10px 10px #111111, 20px 10px #222222, 10px 10px #333333; ")},
        {"o, Arial, 32, , #000000, , 0.1, 0", false, QStringLiteral("text-shadow: 3.1936127744511px 0px ; ")},
        {"o, Arial, 32, , #000000, , 0, 0, 0, , #FF0000, 0.1", true,
         QStringLiteral("text-shadow: -10px -10px 0 #FF0000,  0px -10px 0 #FF0000,  10px -10px 0 #FF0000, -10px  0px 0 #FF0000,  "
                        "10px  0px 0 #FF0000, -10px  10px 0 #FF0000,  0px  10px 0 #FF0000,  10px  10px 0 #FF0000; ")},
        {"o, Arial, 32, , #000000, , 0, 0, 0, , #FF0000, 0.1", false,
         QStringLiteral("text-shadow: -3px -3px 0 #FF0000,  0px -3px 0 #FF0000,  3px -3px 0 #FF0000, -3px  0px 0 #FF0000,  "
                        "3px  0px 0 #FF0000, -3px  3px 0 #FF0000,  0px  3px 0 #FF0000,  3px  3px 0 #FF0000; ")},
    };
    for (const auto& test : cases) {
        // Set before the line runs, because the offsets are turned into text while HTMLFONT
        // executes; changing it afterwards would not alter a stored style.
        Deck.Run().Settings.HtmlShadowOld = test.OldOffsets;
        Font(QString::fromUtf8(test.Line));
        EXPECT_EQ(Tag(QStringLiteral("o")).Style, Plain + test.Declarations + u'"') << test.Line;
    }
}

// The sixteen shadows are five along the top, five along the bottom and three on each side, at
// half steps of the width and height: 5 + 5 + 2 x 3 = 16.
TEST_F(HtmlStyleExecutorsTest, RefinedOutlinesHaveSixteenShadows) {
    EXPECT_EQ(FormatTextShadow(QStringLiteral("red"), true, 2, 1),
              QStringLiteral("-2px -1px 0 red, -1px -1px 0 red, 0px -1px 0 red, 1px -1px 0 red, 2px -1px 0 red, "
                             "-2px -0.5px 0 red, 2px -0.5px 0 red, -2px 0px 0 red, 2px 0px 0 red, -2px 0.5px 0 red, "
                             "2px 0.5px 0 red, -2px 1px 0 red, -1px 1px 0 red, 0px 1px 0 red, 1px 1px 0 red, 2px 1px 0 red"));
    // The plain outline takes fractions as they are, without rounding. The first 36 characters end
    // just before the second shadow's colour, enough to show the signs and the padding of the
    // second entry.
    EXPECT_EQ(FormatTextShadow(QStringLiteral("red"), false, 1.5, 0.25).left(36), QStringLiteral("-1.5px -0.25px 0 red,  0px -0.25px 0"));
    EXPECT_EQ(FormatBackgroundColor(QString()), QString());
    EXPECT_EQ(FormatBackgroundColor(QStringLiteral("#FFFF00")), QStringLiteral("background-color: #FFFF00; "));
}

TEST_F(HtmlStyleExecutorsTest, IndentHighlightSpacingAngleAndCss) {
    // An indent is a share of the card's width: -0.6 of 6 cm is 10%, and being negative it becomes
    // a hanging indent, with padding on the left and the first line pulled back by as much. Letter
    // spacing of 0.3125 is 31.25 card pixels, divided by 3.13125 to give 9.98. The extra CSS goes
    // in last, unchanged.
    Font(QStringLiteral("i, Arial, 32, , #000000, , 0, 0, 0, , , 0, -0.6, #FFFF00, 0.3125, 15, margin: 0;"));
    EXPECT_EQ(Tag(QStringLiteral("i")).Style,
              Plain + QStringLiteral("padding-left: 10%; text-indent: -10%; background-color: #FFFF00; "
                                     "letter-spacing: 9.98003992015968px; -ms-transform: rotate(15deg); margin: 0;\""));
    EXPECT_EQ(Tag(QStringLiteral("i")).Highlight, QStringLiteral("#FFFF00"));
    EXPECT_EQ(Tag(QStringLiteral("i")).ExtraCss, QStringLiteral("margin: 0;"));
    // Redefining the tag rebuilds its style from nothing, so the earlier highlight, angle and CSS
    // are gone. A positive indent moves just the first line, and a spacing given as 0 is still
    // written, unlike one left empty.
    Font(QStringLiteral("i, Arial, 32, , #000000, , 0, 0, 0, , , 0, 1.2, , , 0"));
    EXPECT_EQ(Tag(QStringLiteral("i")).Style, Plain + QStringLiteral("text-indent: 20%; letter-spacing: 0px; \""));
    EXPECT_EQ(Tag(QStringLiteral("i")).Highlight, QString());
}

// HTMLFONT replaces Style but leaves the fields HTMLBORDER filled, and a name differing only in
// case updates the existing tag instead of adding a second one.
TEST_F(HtmlStyleExecutorsTest, ARedefinitionKeepsTheBorderAndTheFirstName) {
    Font(QStringLiteral("alfa, Arial, 32, , #000000"));
    EXPECT_TRUE(Run(ExecHtmlBorder, QStringLiteral("alfa, DOTTED, #FF0000, 0.1")));
    Font(QStringLiteral("ALFA, Arial, 32, B, #000000"));
    ASSERT_EQ(Deck.HtmlStyleTags().HtmlStyleTagCount(), 1);
    const HtmlStyleTag& tag = Tag(QStringLiteral("alfa"));
    EXPECT_EQ(tag.Name, QStringLiteral("alfa"));
    EXPECT_TRUE(tag.Style.contains(u"font-weight:bold; "));
    // Border widths are divided by 3.125 alone, without the factor 1.002 of the shadows: 10 card
    // pixels give 3.2px. The extent stays in card pixels and counts both sides, 2 x 10 = 20.
    EXPECT_EQ(tag.BorderCss, QStringLiteral(" border-style: dotted; border-color: #FF0000; border-width: 3.2px; "));
    EXPECT_EQ(tag.BorderExtent, QStringLiteral("20"));
}

// The image file holds just the text "png", so the expected border-image needs a path but no
// picture that can be decoded.
TEST_F(HtmlStyleExecutorsTest, Borders) {
    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("frame.png"));
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    Font(QStringLiteral("b, Arial, 32, , #000000"));
    // Lists split at | set the sides one by one. An unknown style such as "wavy" leaves an empty
    // place, hence the two spaces, and the extent is twice the widest border, 2 x 20 = 40. In the
    // second row the paddings add up to 50 both across (20 + 30) and down (10 + 40). An opacity of
    // 50 turns the colour into rgba with 0.5, while one that is no number keeps the plain colour.
    // A negative image slice loses its sign.
    const struct {
        QString Line;
        QString Css;
        const char* Extent;
    } cases[] = {
        {QStringLiteral("b, RECTANGLE|wavy|double|NONE, #ff0000|blue, 0.1|0.2"),
         QStringLiteral(" border-style: solid  double none; border-color: #FF0000 BLUE; border-width: 3.2px 6.4px; "), "40"},
        {QStringLiteral("b, NONE, , 0, 0.1, 0.2, 0.3, 0.4, 0.5, #00FF00, 50, 1, 2"),
         QStringLiteral(" border-style: none; border-color: #000000; border-width: 0px; padding-top: 3.2px; padding-left: 6.4px; "
                        "padding-right: 9.6px; padding-bottom: 12.8px; border-radius: 16px; background: rgba(0, 255, 0, 0.5); "
                        "min-height: 32px; max-height: 64px; "),
         "50"},
        {QStringLiteral("b, GROOVE, #000000, , , , , , , #00FF00, x"),
         QStringLiteral(" border-style: groove; border-color: #000000; border-width: 0px; background: #00FF00; "), "0"},
        {QStringLiteral("b, INSET, #000000, , , , , , , , , , , ") + image + QStringLiteral(", -30"),
         QStringLiteral(" border-style: inset; border-color: #000000; border-width: 0px; border-image: url(") + image +
             QStringLiteral(") 30% round; "),
         "0"},
    };
    // Each line replaces the whole border text of the same tag, so nothing of the row before may
    // show up in the next.
    for (const auto& test : cases) {
        EXPECT_TRUE(Run(ExecHtmlBorder, test.Line));
        EXPECT_EQ(Tag(QStringLiteral("b")).BorderCss, test.Css) << test.Line.toStdString();
        EXPECT_EQ(Tag(QStringLiteral("b")).BorderExtent, QString::fromUtf8(test.Extent)) << test.Line.toStdString();
    }
}

// An unknown tag is no error: both commands still return true, log a warning and create no tag. A
// true result from Run therefore does not prove that anything was stored.
TEST_F(HtmlStyleExecutorsTest, BoxesOfAnUnknownTagAreWarnedAbout) {
    EXPECT_TRUE(Run(ExecHtmlBorder, QStringLiteral("beta, DOTTED, #FF0000, 0.1")));
    EXPECT_TRUE(Run(ExecHtmlMargins, QStringLiteral("gamma, 0.1")));
    EXPECT_TRUE(LogText().contains(u"Warning - HTMLFONT tag not found <beta>")) << LogText().toStdString();
    EXPECT_TRUE(LogText().contains(u"Warning - HTMLFONT tag not found <gamma>")) << LogText().toStdString();
    EXPECT_EQ(Deck.HtmlStyleTags().HtmlStyleTagCount(), 0);
}

// The vertical placement alone is not enough: with all four margins empty, CENTER produces neither
// margins nor a wrapper.
TEST_F(HtmlStyleExecutorsTest, MarginsAreStoredOnlyWhenOneIsGiven) {
    Font(QStringLiteral("c, Arial, 32, , #000000"));
    EXPECT_TRUE(Run(ExecHtmlMargins, QStringLiteral("c, , , , , CENTER")));
    EXPECT_EQ(Tag(QStringLiteral("c")).Margins, QString());
    EXPECT_EQ(Tag(QStringLiteral("c")).WrapperA, QString());
}

TEST_F(HtmlStyleExecutorsTest, WrappersPlaceTheTextVertically) {
    // The hint is queued before the commands run; the window's recorded calls are checked further
    // down for its panel.
    Window.PendingHints.insert(15);
    Font(QStringLiteral("c, Arial, 32, , #000000, , , , , , , , , #FFFF00, , , color: red;"));
    EXPECT_TRUE(Run(ExecHtmlMargins, QStringLiteral("c, 0.9, 0, 0, 1.8, CENTER")));
    // This reference is used through all the steps below. It follows them because each later
    // command changes this same tag in place and no other tag is added.
    const HtmlStyleTag& tag = Tag(QStringLiteral("c"));
    EXPECT_EQ(tag.Margins, QStringLiteral("  margin-top: 10%;  margin-left: 0%;  margin-right: 0%;  margin-bottom: 20%; "));
    // Top and bottom margins are shares of the 9 cm height, 10% and 20%. The text is centred in
    // what is left between 10% and 80%, so its middle lies at 45%, and translatey(-50%) moves it
    // up by half its own height. Highlight and extra CSS from the font line go into the wrapper
    // too.
    EXPECT_EQ(tag.WrapperA, QStringLiteral("<div style=\"position:  absolute; width: 100%; top: 45%; left: 0%; "
                                           "transform: translatey(-50%); margin-left: 0%; margin-right: 0%; "
                                           "background-color: #FFFF00;  color: red; \">"));
    EXPECT_EQ(tag.WrapperB, tag.WrapperA);
    // The third wrapper is placed from the top margin whatever the alignment, here and for BOTTOM
    // below.
    EXPECT_EQ(tag.WrapperC, QStringLiteral("<div style=\"position:  absolute; width: 100%; top: 10%; left: 0%; "
                                           "margin-left: 0%; margin-right: 0%; background-color: #FFFF00;  color: red; \">"));
    EXPECT_EQ(tag.VAlignCode + u'/' + tag.MarginTopPx + u'/' + tag.MarginBottomPx, QStringLiteral("1/90/180"));
    EXPECT_TRUE(Window.Calls.contains(QStringLiteral("ShowHintPanel(15)")));

    // Defined again without highlight and CSS, so the wrappers below end in bare spaces. The width
    // is what the side margins leave: 100 - 10 - 20 = 70%.
    Font(QStringLiteral("c, Arial, 32, , #000000"));
    EXPECT_TRUE(Run(ExecHtmlMargins, QStringLiteral("c, 0.9, 0.6, 1.2, 1.8, BOTTOM")));
    EXPECT_EQ(tag.WrapperA, QStringLiteral("<div style=\"position:  absolute; width: 70%; bottom: 20%; left: 0%; "
                                           "margin-left: 10%; margin-right: 20%;   \">"));
    EXPECT_EQ(tag.WrapperB, tag.WrapperA);
    EXPECT_EQ(tag.WrapperC, QStringLiteral("<div style=\"position:  absolute; width: 70%; top: 10%; left: 0%; "
                                           "margin-left: 10%; margin-right: 20%;   \">"));
    EXPECT_EQ(tag.VAlignCode, QStringLiteral("2"));

    // Margins left empty count as 0 as long as one is given, so the width is back at 100% and the
    // bottom margin at 0.
    EXPECT_TRUE(Run(ExecHtmlMargins, QStringLiteral("c, 0.9, , , , TOP")));
    EXPECT_EQ(tag.WrapperA, QStringLiteral("<div style=\"position:  absolute; width: 100%; top: 10%; left: 0%; "
                                           "margin-left: 0%; margin-right: 0%;   \">"));
    EXPECT_EQ(tag.WrapperC, tag.WrapperA);
    EXPECT_EQ(tag.VAlignCode + u'/' + tag.MarginBottomPx, QStringLiteral("0/0"));

    // An unknown placement clears the wrapper left by the previous call, and its code falls back
    // to 0, the same as TOP.
    EXPECT_TRUE(Run(ExecHtmlMargins, QStringLiteral("c, 0.9, , , , SIDEWAYS")));
    EXPECT_EQ(tag.WrapperA, QString());
    EXPECT_EQ(tag.VAlignCode, QStringLiteral("0"));
}

TEST_F(HtmlStyleExecutorsTest, LineSpacingCellSizesAndTransforms) {
    Font(QStringLiteral("c, Arial, 32, , #000000"));
    Font(QStringLiteral("d, Arial, 32, D, #000000"));
    Font(QStringLiteral("t, Arial, 32, T, #000000"));
    // The pointer to member lets one loop check a different field in each row. A spacing of 150 is
    // a percentage, or the bare factor 1.5 with flag D; a negative one is a length, 0.5 cm = 50 /
    // 3.125 = 16px. With flag T the margins turn into padding, and WrapperA holds cell
    // declarations in place of a div. Width and height are not scaled alike: 0.5 stays 50px wide,
    // while 3.27 becomes 100px high.
    const struct {
        const char* Line;
        const char* Tag;
        QString HtmlStyleTag::*Field;
        QString Expected;
    } cases[] = {
        {"c, 0.1, , , , , 150", "c", &HtmlStyleTag::LineHeight, QStringLiteral("line-height: 150%; ")},
        {"d, 0.1, , , , , 150", "d", &HtmlStyleTag::LineHeight, QStringLiteral("line-height: 1.5; ")},
        {"c, 0.1, , , , , -0.5", "c", &HtmlStyleTag::LineHeight, QStringLiteral("line-height: 16px; ")},
        {"c, 0.9, , , , , , , , 150, 50, 30", "c", &HtmlStyleTag::Transform,
         QStringLiteral("-ms-transform: scalex(1.5) scaley(0.5) rotate(30deg) ; ")},
        {"c, 0.9, , , , , , , , , , -5", "c", &HtmlStyleTag::Transform, QStringLiteral("-ms-transform: rotate(-5deg) ; ")},
        {"t, 0.9, 0.6, , , CENTER, , 50%, 3.27", "t", &HtmlStyleTag::WrapperA,
         QStringLiteral("vertical-align: middle;  width: 50%;  height: 100px; ")},
        {"t, 0.9, 0.6, , , bottom, , 0.5", "t", &HtmlStyleTag::Margins,
         QStringLiteral("  padding-top: 10%;  padding-left: 10%; ")},
        {"t, 0.9, 0.6, , , bottom, , 0.5", "t", &HtmlStyleTag::WrapperA, QStringLiteral("vertical-align: bottom;  width: 50px; ")},
        {"t, 0.9, 0.6, , , bottom, , 0.5", "t", &HtmlStyleTag::VAlignCode, QStringLiteral("2")},
    };
    // Rows for the same tag build on one another: the rotation by -5 is expected alone, so the
    // scaling of the row before must be gone.
    for (const auto& test : cases) {
        EXPECT_TRUE(Run(ExecHtmlMargins, QString::fromUtf8(test.Line)));
        EXPECT_EQ(Tag(QString::fromUtf8(test.Tag)).*test.Field, test.Expected) << test.Line;
    }
}

}  // namespace
}  // namespace tavomir
