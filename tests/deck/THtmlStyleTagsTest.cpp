// The deck's HTML style tags: redefinitions that keep the box fields, lookups with letter case
// ignored, and the wrappers HTMLTEXT finds and swaps in a composed text.
#include <gtest/gtest.h>

#include "deck/THtmlStyleTags.h"

namespace tavomir {
namespace {

// Builds a tag with every flag at "0", so a test switches on just the flags it is about. The
// border and margin fields stay empty here, since they reach a tag by name through their own
// setters.
HtmlStyleTag Font(const QString& name, const QString& style, const QString& size = QStringLiteral("10")) {
    HtmlStyleTag tag;
    tag.Name = name;
    tag.Style = style;
    tag.Element = QStringLiteral("span");
    tag.TableTag = tag.NoAdjust = tag.TableCell = tag.KeepDecimals = tag.Proportional = QStringLiteral("0");
    tag.SizePx = size;
    return tag;
}

// Builds just the box half of a tag. WrapperA and WrapperB get the same text and WrapperC the one
// that a swap puts in its place. Name stays empty because SetHtmlStyleMargins takes the name as
// its own argument.
HtmlStyleTag Margins(const QString& code, const QString& wrapperB, const QString& wrapperC, const QString& top) {
    HtmlStyleTag margins;
    margins.Margins = QStringLiteral("  margin-top: 1%; ");
    margins.WrapperA = margins.WrapperB = wrapperB;
    margins.WrapperC = wrapperC;
    margins.VAlignCode = code;
    margins.MarginTopPx = top;
    margins.MarginBottomPx = QStringLiteral("0");
    return margins;
}

// The same tag is addressed as "alfa", "Alfa" and "ALFA", so the test fails as soon as one of the
// three setters compares names with their letter case.
TEST(THtmlStyleTags, ARedefinitionReplacesTheFontAndKeepsTheBoxAndTheFirstName) {
    THtmlStyleTags tags;
    tags.SetHtmlStyleFont(Font(QStringLiteral("alfa"), QStringLiteral("style=\"a\"")));
    tags.SetHtmlStyleBorder(QStringLiteral("Alfa"), QStringLiteral(" border-style: dotted; "), QStringLiteral("4"));
    tags.SetHtmlStyleMargins(QStringLiteral("ALFA"), Margins(QStringLiteral("1"), QStringLiteral("<div>"), {}, QStringLiteral("9")));
    HtmlStyleTag again = Font(QStringLiteral("ALFA"), QStringLiteral("style=\"b\""), QStringLiteral("12"));
    again.Highlight = QStringLiteral("#FFFF00");
    tags.SetHtmlStyleFont(again);

    // The assertion ends the test on a wrong count, because front() below needs at least one
    // entry.
    ASSERT_EQ(tags.HtmlStyleTagCount(), 1);
    const HtmlStyleTag& tag = tags.Tags().front();
    // The name keeps the spelling of the first definition, while style, highlight and size come
    // from the second. The border and the margins were set in between and must survive, although
    // the second Font() carries none.
    EXPECT_EQ(tag.Name, QStringLiteral("alfa"));
    EXPECT_EQ(tag.Style, QStringLiteral("style=\"b\""));
    EXPECT_EQ(tag.Highlight, QStringLiteral("#FFFF00"));
    EXPECT_EQ(tag.BorderCss, QStringLiteral(" border-style: dotted; "));
    EXPECT_EQ(tag.BorderExtent, QStringLiteral("4"));
    EXPECT_EQ(tag.VAlignCode, QStringLiteral("1"));
    EXPECT_EQ(tag.MarginTopPx, QStringLiteral("9"));
    // The size is stored as text and read as a number: "12" from the redefinition, no longer the
    // "10" of the first.
    EXPECT_DOUBLE_EQ(tags.HtmlStyleSize(0), 12);
}

// A border or margins attach to a tag that is already there and do not create one, so the font has
// to be set first. Here both calls leave the list empty and the lookup gives -1.
TEST(THtmlStyleTags, BoxesOfUnknownTagsAreDropped) {
    THtmlStyleTags tags;
    tags.SetHtmlStyleBorder(QStringLiteral("beta"), QStringLiteral(" x"), QStringLiteral("1"));
    tags.SetHtmlStyleMargins(QStringLiteral("beta"), Margins(QStringLiteral("0"), QStringLiteral("<div>"), {}, QStringLiteral("1")));
    EXPECT_EQ(tags.HtmlStyleTagCount(), 0);
    EXPECT_EQ(tags.FindHtmlStyleTag(QStringLiteral("beta")), -1);
}

TEST(THtmlStyleTags, LookupsIgnoreLetterCase) {
    THtmlStyleTags tags;
    // The order of adding fixes the indexes used below: "ref" is 0 with size 20, "alfa" is 1 with
    // size 5, "nosize" is 2 with a size that is no number.
    tags.SetHtmlStyleFont(Font(QStringLiteral("ref"), QStringLiteral("style=\"\""), QStringLiteral("20")));
    HtmlStyleTag nowrap = Font(QStringLiteral("alfa"), QStringLiteral("style=\"white-space: nowrap; \""), QStringLiteral("5"));
    nowrap.TableCell = nowrap.KeepDecimals = QStringLiteral("1");
    nowrap.ExtraCss = QStringLiteral("color: red;");
    tags.SetHtmlStyleFont(nowrap);
    tags.SetHtmlStyleFont(Font(QStringLiteral("nosize"), QStringLiteral("style=\"\""), QStringLiteral("big")));

    EXPECT_EQ(tags.FindHtmlStyleTag(QStringLiteral("ALFA")), 1);
    // Blanks around the name are passed over as well as its letter case.
    EXPECT_TRUE(tags.HtmlStyleIsNoWrap(QStringLiteral(" Alfa ")));
    EXPECT_FALSE(tags.HtmlStyleIsNoWrap(QStringLiteral("ref")));
    EXPECT_TRUE(tags.HtmlStyleIsTableCell(1));
    EXPECT_TRUE(tags.HtmlStyleKeepsDecimals(1));
    // An index past the end answers false here and gives an empty name further down, so a caller
    // may ask with an index that has no tag.
    EXPECT_FALSE(tags.HtmlStyleIsTableCell(7));
    EXPECT_EQ(tags.GetHtmlStyleCss(1), QStringLiteral("color: red;"));
    EXPECT_EQ(tags.HtmlStyleTagName(1), QStringLiteral("alfa"));
    EXPECT_EQ(tags.HtmlStyleTagName(3), QString());
    // "big" cannot be read as a number and counts as 0.
    EXPECT_DOUBLE_EQ(tags.HtmlStyleSize(2), 0);
    // The step is scaled by the tag's size over the reference size: 2 * 5 / 20 = 0.5.
    EXPECT_DOUBLE_EQ(tags.ScaleStepToTag(QStringLiteral("REF"), QStringLiteral("alfa"), 2), 0.5);
    // The reference size reads as 0 and cannot be divided by, so the step comes back as given. An
    // unknown reference tag is treated alike.
    EXPECT_DOUBLE_EQ(tags.ScaleStepToTag(QStringLiteral("nosize"), QStringLiteral("alfa"), 2), 2) << "no reference size";
    EXPECT_DOUBLE_EQ(tags.ScaleStepToTag(QStringLiteral("missing"), QStringLiteral("alfa"), 2), 2);
    EXPECT_FALSE(tags.HtmlStyleHasMargins(QStringLiteral("alfa")));
    tags.SetHtmlStyleMargins(QStringLiteral("alfa"), Margins(QStringLiteral("0"), QStringLiteral("<div>"), {}, QStringLiteral("1")));
    EXPECT_TRUE(tags.HtmlStyleHasMargins(QStringLiteral("ALFA")));

    // Deleting an entry moves the later ones down: "alfa" goes from index 1 to 0. An index kept
    // from before a deletion is stale and has to be looked up again.
    tags.DeleteHtmlStyleTag(QStringLiteral("Ref"));
    EXPECT_EQ(tags.FindHtmlStyleTag(QStringLiteral("alfa")), 0);
    tags.ClearHtmlStyleTags();
    EXPECT_EQ(tags.HtmlStyleTagCount(), 0);
}

// The openings are found without their `">` ending and with the width the composition narrowed.
TEST(THtmlStyleTags, WrappersAreFoundAndSwappedByAlignmentCode) {
    THtmlStyleTags tags;
    tags.SetHtmlStyleFont(Font(QStringLiteral("mid"), QStringLiteral("style=\"\"")));
    tags.SetHtmlStyleFont(Font(QStringLiteral("low"), QStringLiteral("style=\"\"")));
    tags.SetHtmlStyleFont(Font(QStringLiteral("plain"), QStringLiteral("style=\"\"")));
    const QString middle = QStringLiteral("<div style=\"width: 100%; top: 45%; \">");
    const QString top = QStringLiteral("<div style=\"width: 100%; top: 10%; \">");
    // Code "1" belongs to "mid", whose wrapper at 45% is swapped for the one at 10%. Code "2"
    // belongs to "low", whose top margin "x" is deliberately no integer.
    tags.SetHtmlStyleMargins(QStringLiteral("mid"), Margins(QStringLiteral("1"), middle, top, QStringLiteral("30")));
    tags.SetHtmlStyleMargins(QStringLiteral("low"),
                             Margins(QStringLiteral("2"), QStringLiteral("<div style=\"bottom: 5%; \">"), top, QStringLiteral("x")));
    // The wrappers of "mid" are stored with a width of 100%, but the composed text holds 96.5%.
    // The search has to put the second width in place of the first before it compares.
    tags.SetHtmlStyleWidths(0, QStringLiteral("100"), QStringLiteral("96.5"));
    const QString composed = QStringLiteral("<span><div style=\"width: 96.5%; top: 45%; color: red\">a</div></span>");

    EXPECT_TRUE(tags.HtmlWrapperInText(composed, QStringLiteral("1")));
    EXPECT_FALSE(tags.HtmlWrapperInText(composed, QStringLiteral("2")));
    EXPECT_FALSE(tags.HtmlWrapperInText(QStringLiteral("<div style=\"width: 100%; top: 45%; "), QStringLiteral("1")))
        << "the narrowed width is looked for";
    EXPECT_FALSE(tags.HtmlWrapperInText(QStringLiteral("anything"), QStringLiteral("0"))) << "no wrapper is in every text";
    // Just the opening changes, from 45% to 10%. The narrowed width is carried into the new
    // wrapper, and the "color: red" that follows the matched part is kept.
    EXPECT_EQ(tags.SwapHtmlWrappers(composed, QStringLiteral("1")),
              QStringLiteral("<span><div style=\"width: 96.5%; top: 10%; color: red\">a</div></span>"));
    // The wrapper of code "2" does not occur in the text, so the text comes back unchanged.
    EXPECT_EQ(tags.SwapHtmlWrappers(composed, QStringLiteral("2")), composed);
    // The margin is that of the tag whose wrapper stands in the text, here "mid" with 30 above and
    // 0 below. A text without a wrapper gives 0.
    EXPECT_EQ(tags.HtmlWrapperMarginTop(composed), 30);
    EXPECT_EQ(tags.HtmlWrapperMarginBottom(composed), 0);
    EXPECT_EQ(tags.HtmlWrapperMarginTop(composed + QStringLiteral("<div style=\"bottom: 5%; \">")), 30)
        << "a margin that is no integer is passed over";
    EXPECT_EQ(tags.HtmlWrapperMarginTop(QStringLiteral("plain text")), 0);
}

}  // namespace
}  // namespace tavomir
