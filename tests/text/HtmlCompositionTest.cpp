// The HTML composition: style tags replaced by their elements, boxes, lists and table cells, one
// auto-fit step on the sizes, and the style blocks in front of the text, compared as whole texts.
#include <gtest/gtest.h>

#include "deck/TDeck.h"
#include "text/HtmlComposition.h"

namespace tavomir {
namespace {

// Checks how style tags stored in a deck turn a marked-up text into HTML, with whole strings
// compared so that stray spaces count too. A test stores its tags and then calls Compose, which
// hands the deck, the card state and the fixture's Ratio and LimitReached to the composition.
// Those two, the base size and the stored tags are written during a call and carry over to the
// next one in the same test, so the order of calls matters. Table cells, table style blocks and
// the paragraph style come from functions of their own, called directly.
const QString Centred = QStringLiteral(
    "<div style=\"position:  absolute; width: 100%; top: 45%; left: 0%; transform: translatey(-50%); margin-left: 0%; "
    "margin-right: 0%;   \">");

class HtmlCompositionTest : public ::testing::Test {
protected:
    // Makes a tag with all its switches off, so that each test sets just what it is about. The
    // size stands twice, inside the style text and in SizePx, and a test that replaces Style has
    // to keep the two in step.
    static HtmlStyleTag Tag(const QString& name, const QString& size, const QString& element = QStringLiteral("span")) {
        HtmlStyleTag tag;
        tag.Name = name;
        tag.Style = QStringLiteral("style=\"font:") + size + QStringLiteral("px 'Arial'; \"");
        tag.Element = element;
        tag.TableTag = tag.NoAdjust = tag.TableCell = tag.KeepDecimals = tag.Proportional = QStringLiteral("0");
        tag.SizePx = size;
        return tag;
    }
    // Stored as HTMLFONT, HTMLBORDER and HTMLMARGINS store a tag.
    void Store(const HtmlStyleTag& tag) {
        // The font call takes the whole tag, and the border and margins are then set under the
        // same name. Storing a name again redefines it, which several tests use to change a tag
        // halfway.
        Tags().SetHtmlStyleFont(tag);
        Tags().SetHtmlStyleBorder(tag.Name, tag.BorderCss, tag.BorderExtent);
        Tags().SetHtmlStyleMargins(tag.Name, tag);
    }
    void Define(const QString& name, const QString& size) { Store(Tag(name, size)); }
    // The name must have been stored before, as the index found is used unchecked. The reference
    // shows what a composition wrote back into the tag.
    const HtmlStyleTag& Stored(const QString& name) {
        return Tags().Tags()[static_cast<std::size_t>(Tags().FindHtmlStyleTag(name))];
    }
    THtmlStyleTags& Tags() { return Deck.HtmlStyleTags(); }
    // Returned by reference so that a test can set the base size as well as read it.
    double& Base() { return Deck.CardState().HtmlText.HtmlBaseFontSize; }

    // The 400 is the reference width that a border's extent is measured against: an extent of 20
    // is 5% of it.
    QString Compose(const QString& text, double step = 0, bool boxesOn = true, const QString& reference = {}) {
        return ComposeHtmlText(Deck, Deck.CardState(), text, reference, boxesOn, 400, step, Ratio, LimitReached);
    }

    TDeck Deck;
    double Ratio = 1;
    // Starts as true so that a composition that merely leaves it alone can be told from one that
    // clears it.
    bool LimitReached = true;
};

TEST_F(HtmlCompositionTest, TagsBecomeTheirElementsWhateverTheirLetterCase) {
    Define(QStringLiteral("alfa"), QStringLiteral("10"));
    EXPECT_EQ(Compose(QStringLiteral("plain <b>text</b>")), QStringLiteral("plain <b>text</b>"));
    EXPECT_FALSE(LimitReached) << "cleared on entry";
    EXPECT_EQ(Compose(QStringLiteral("<Alfa>a</ALFA> and <alfa>b</alfa>")),
              QStringLiteral("<span style=\"font:10px 'Arial'; \">a</span> and <span style=\"font:10px 'Arial'; \">b</span>"));
    // Handling a tag leaves its size behind as the base size.
    EXPECT_DOUBLE_EQ(Base(), 10);
    // The html element is written just when a language is set, which is why the results above have
    // none.
    Deck.TextExpressions().HtmlLanguage = QStringLiteral("de");
    EXPECT_EQ(Compose(QStringLiteral("x")), QStringLiteral("<html lang=\"de\">x</html>"));
}

// b1 is defined first but used last. Were the tags handled in the order of their definition, the
// base size would end as 20.
TEST_F(HtmlCompositionTest, TagsAreHandledInTheOrderTheTextUsesThem) {
    Define(QStringLiteral("b1"), QStringLiteral("10"));
    Define(QStringLiteral("b2"), QStringLiteral("20"));
    EXPECT_EQ(Compose(QStringLiteral("<b2>x</b2><b1>y</b1>")),
              QStringLiteral("<span style=\"font:20px 'Arial'; \">x</span><span style=\"font:10px 'Arial'; \">y</span>"));
    EXPECT_DOUBLE_EQ(Base(), 10) << "b1, used last, is handled last";
}

TEST_F(HtmlCompositionTest, AStepTakesPixelsOffUntilASizeWouldNotStayPositive) {
    Define(QStringLiteral("alfa"), QStringLiteral("10"));
    EXPECT_EQ(Compose(QStringLiteral("<alfa>a</alfa>"), 2), QStringLiteral("<span style=\"font:8px 'Arial'; \">a</span>"));
    // 10 px less the step of 2 is 8 px, and 8 / 10 gives the ratio.
    EXPECT_DOUBLE_EQ(Ratio, 0.8);
    EXPECT_FALSE(LimitReached);
    // Reset so that the check below can tell an untouched ratio from the 0.8 of the first call.
    Ratio = 1;
    // 10 - 10 leaves 0, which is not positive, so the size stays whole and the limit is reported
    // instead.
    EXPECT_EQ(Compose(QStringLiteral("<alfa>a</alfa>"), 10), QStringLiteral("<span style=\"font:10px 'Arial'; \">a</span>"));
    EXPECT_TRUE(LimitReached);
    EXPECT_DOUBLE_EQ(Ratio, 1) << "no size was reduced";
    HtmlStyleTag fixed = Tag(QStringLiteral("alfa"), QStringLiteral("10"));
    // A tag with NoAdjust keeps its 10 px although a step of 2 would fit.
    fixed.NoAdjust = QStringLiteral("1");
    Store(fixed);
    EXPECT_EQ(Compose(QStringLiteral("<alfa>a</alfa>"), 2), QStringLiteral("<span style=\"font:10px 'Arial'; \">a</span>"));
}

TEST_F(HtmlCompositionTest, ProportionalTagsScaleTheStepToTheReferenceTag) {
    Define(QStringLiteral("main"), QStringLiteral("20"));
    HtmlStyleTag small = Tag(QStringLiteral("small"), QStringLiteral("10"));
    small.Proportional = QStringLiteral("1");
    Store(small);
    // The tag is half the size of "main", so it takes half the step: 4 * 10 / 20 = 2, and 10 px
    // become 8. The ratio is still reckoned with all 4 pixels, (10 - 4) / 10, and so differs from
    // the 8 / 10 that the text shows.
    EXPECT_EQ(Compose(QStringLiteral("<small>a</small>"), 4, true, QStringLiteral("main")),
              QStringLiteral("<span style=\"font:8px 'Arial'; \">a</span>"));
    EXPECT_DOUBLE_EQ(Ratio, 0.6) << "the ratio is that of the whole step";
}

TEST_F(HtmlCompositionTest, AMarkedSizeTakesTheBaseSize) {
    // The marks reach both SizePx and the style text, and neither may be left in the result. The
    // number between them serves while no base size has been set, and then becomes the base size
    // itself.
    Define(QStringLiteral("fit"), QStringLiteral("«««13.5»»»"));
    EXPECT_EQ(Compose(QStringLiteral("<fit>a</fit>")), QStringLiteral("<span style=\"font:13.5px 'Arial'; \">a</span>"));
    EXPECT_DOUBLE_EQ(Base(), 13.5);
    // From here on the base size wins over the marked 13.5.
    Base() = 11;
    EXPECT_EQ(Compose(QStringLiteral("<fit>a</fit>")), QStringLiteral("<span style=\"font:11px 'Arial'; \">a</span>"));
}

TEST_F(HtmlCompositionTest, AListTagMakesItemsOfItsLines) {
    HtmlStyleTag list = Tag(QStringLiteral("list"), QStringLiteral("10"));
    list.ListKind = QStringLiteral("U");
    Store(list);
    HtmlStyleTag steps = Tag(QStringLiteral("steps"), QStringLiteral("10"));
    steps.ListKind = QStringLiteral("O");
    Store(steps);
    // The list element takes the place of the tag's span, ul for U and ol for O. Line breaks
    // inside the tag, in either letter case, part the items, while the one between the two lists
    // stays a break.
    EXPECT_EQ(Compose(QStringLiteral("<list>a<br>b</list><br><steps>c<BR>d</steps>")),
              QStringLiteral("<ul style=\"font:10px 'Arial'; \"><li>a</li><li>b</li></ul><br>"
                             "<ol style=\"font:10px 'Arial'; \"><li>c</li><li>d</li></ol>"));
}

TEST_F(HtmlCompositionTest, TheSecondaryFormDropsTheFullHeight) {
    HtmlStyleTag tag = Tag(QStringLiteral("p1"), QStringLiteral("10"), QStringLiteral("div"));
    tag.Style = QStringLiteral("style=\"font:10px 'Arial'; text-align:center; height:100vh; \"");
    Store(tag);
    // Only the height declaration goes, and only for the suffixed form. The plain tag beside it
    // keeps its height, so the stored style itself is not changed.
    EXPECT_EQ(Compose(QStringLiteral("<p1_secondary_font>a</p1_secondary_font><p1>b</p1>")),
              QStringLiteral("<div style=\"font:10px 'Arial'; text-align:center; \">a</div>"
                             "<div style=\"font:10px 'Arial'; text-align:center; height:100vh; \">b</div>"));
}

// A box wrapper gets the border, its width less the border's share of the reference width.
TEST_F(HtmlCompositionTest, BoxesWrapTheTextAndTakeTheBorderOffTheirWidth) {
    HtmlStyleTag tag = Tag(QStringLiteral("box"), QStringLiteral("10"));
    tag.Margins = QStringLiteral("  margin-top: 10%; ");
    tag.WrapperA = tag.WrapperB = Centred;
    tag.VAlignCode = QStringLiteral("1");
    tag.BorderCss = QStringLiteral(" border-style: dotted; ");
    tag.BorderExtent = QStringLiteral("20");
    Store(tag);
    // The margins join the span's own style and the border joins the wrapper's. An extent of 20 on
    // 400 is 5%, so the wrapper's width falls from 100% to 95%.
    EXPECT_EQ(Compose(QStringLiteral("<box>a</box>")),
              QStringLiteral("<span style=\"font:10px 'Arial';   margin-top: 10%;  \">"
                             "<div style=\"position:  absolute; width: 95%; top: 45%; left: 0%; transform: translatey(-50%); "
                             "margin-left: 0%; margin-right: 0%;    border-style: dotted; \">a</div></span>"));
    // Both widths are written back to the stored tag, so a composition changes the tag table as
    // well as returning the text.
    EXPECT_EQ(Stored(QStringLiteral("box")).WidthBefore, QStringLiteral("100"));
    EXPECT_EQ(Stored(QStringLiteral("box")).WidthAfter, QStringLiteral("95"));

    tag.Transform = QStringLiteral("-ms-transform: scalex(1.5) rotate(10deg) ; ");
    Store(tag);
    // The wrapper's own translatey(-50%) is taken out of its style and put first in the tag's
    // transform, so that shift, scale and rotation stand in one declaration.
    EXPECT_EQ(Compose(QStringLiteral("<box>a</box>")),
              QStringLiteral("<span style=\"font:10px 'Arial';   margin-top: 10%;  \">"
                             "<div style=\"position:  absolute; width: 95%; top: 45%; left: 0%; margin-left: 0%; "
                             "margin-right: 0%;    border-style: dotted; -ms-transform-origin: 50%; "
                             "-ms-transform: translatey(-50%) scalex(1.5) rotate(10deg) ; \">a</div></span>"))
        << "the transform shifts the centred box itself";

    // Without the wrapper there is no centring shift to merge, so the transform holds just the
    // tag's own functions and the origin is left empty.
    EXPECT_EQ(Compose(QStringLiteral("<box>a</box>"), 0, false),
              QStringLiteral("<span style=\"font:10px 'Arial';   margin-top: 10%;    border-style: dotted; "
                             "-ms-transform-origin: ; -ms-transform: scalex(1.5) rotate(10deg) ; \">a</span>"))
        << "boxes off: the border goes to the style, the wrapper is left out";
    // With boxes off the positioning is dropped wherever it stands, even typed as the tag's
    // content. The two spaces belong to the spelling that is searched for.
    EXPECT_FALSE(Compose(QStringLiteral("<box>position:  absolute; </box>"), 0, false).contains(u"position:  absolute; "));
}

TEST_F(HtmlCompositionTest, CellTagsBecomeTableCells) {
    HtmlStyleTag cell = Tag(QStringLiteral("c1"), QStringLiteral("12"));
    cell.TableCell = QStringLiteral("1");
    cell.Margins = QStringLiteral("  padding-top: 1%; ");
    // For a cell this field holds a plain declaration, which goes into the td's style and makes no
    // div.
    cell.WrapperA = QStringLiteral("vertical-align: middle; ");
    Store(cell);
    // A ratio of its own, so the value checked comes from the cells alone: 12 - 3 = 9 px, and 9 /
    // 12 = 0.75.
    double ratio = 1;
    EXPECT_EQ(ComposeHtmlTableCells(Deck.CardState(), QStringLiteral("<tr><c1>a</c1><C1>b</C1></tr>"), ratio, 3),
              QStringLiteral("<tr><td style=\"font:9px 'Arial';   padding-top: 1%;   vertical-align: middle;  \">a</td>"
                             "<C1>b</C1></tr>"))
        << "letter case counts for cells";
    EXPECT_DOUBLE_EQ(ratio, 0.75);
    // Compose passes over cell tags, so a text with cells needs ComposeHtmlTableCells as well.
    EXPECT_EQ(Compose(QStringLiteral("<c1>a</c1>")), QStringLiteral("<c1>a</c1>")) << "cells are not spans";
}

TEST_F(HtmlCompositionTest, TableTagsGetStyleBlocks) {
    Define(QStringLiteral("alfa"), QStringLiteral("10"));
    HtmlStyleTag cell = Tag(QStringLiteral("td"), QStringLiteral("10"));
    cell.TableTag = QStringLiteral("1");
    Store(cell);
    HtmlStyleTag fixed = Tag(QStringLiteral("TH"), QStringLiteral("14"));
    fixed.TableTag = fixed.NoAdjust = QStringLiteral("1");
    Store(fixed);
    // The tag's name becomes the selector, written as it was defined. "td" loses the step of 1,
    // "TH" is fixed at 14 px, and "alfa" gets no block because it is not a table tag.
    EXPECT_EQ(BuildHtmlTableStyles(Deck.CardState(), 1),
              QStringLiteral("<style type=\"text/css\">td {font:9px 'Arial'; }</style>"
                             "<style type=\"text/css\">TH {font:14px 'Arial'; }</style>"));
    // A card state without tags gives an empty text, not an empty style element.
    EXPECT_EQ(BuildHtmlTableStyles(TCardState(), 1), QString());
}

TEST_F(HtmlCompositionTest, TheParagraphStyleFollowsTheFont) {
    Deck.TextExpressions().HtmlFontFactor = 1;
    // The colour is read from the card state, while name, size and styles come from the font
    // passed in.
    Deck.CardState().Font.FontColor = QStringLiteral("#112233");
    TCanvasFont font;
    font.Name = QStringLiteral("DejaVu Sans");
    font.Size = 45;
    // Italic is left unset and is still written out, as font-style:normal. Underline and
    // strike-out each add a declaration of their own.
    font.Bold = font.Underline = font.StrikeOut = true;
    EXPECT_EQ(BuildHtmlParagraphStyle(Deck, Deck.CardState(), font),
              QStringLiteral("<style type=\"text/css\">p {font:20px \"DejaVu Sans\"; color: #112233; font-weight:bold; "
                             "font-style:normal; text-decoration:underline; text-decoration:line-through; }</style>"));
}

}  // namespace
}  // namespace tavomir
