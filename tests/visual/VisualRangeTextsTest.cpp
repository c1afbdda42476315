// The text operations of the visual editor on ranges and data directives.
#include <gtest/gtest.h>

#include <vector>

#include "visual/VisualRangeTexts.h"

namespace tavomir {
namespace {

// Checks how range parameters are recognised, replaced and extended inside a directive's text, and
// which names count as data directives. A case holds the text, the operation's second argument and
// the expected text as UTF-8 literals. ExpectEach runs a table of cases through one function
// pointer, so an operation fits here when it takes two strings and returns the new one. A text
// without the looked-for range must come back unchanged.
struct TTextCase {
    const char* Text;
    const char* Argument;
    const char* Expected;
};

void ExpectEach(const std::vector<TTextCase>& cases, QString (*operation)(const QString&, const QString&)) {
    for (const TTextCase& testCase : cases) {
        SCOPED_TRACE(testCase.Text);
        EXPECT_EQ(operation(QString::fromUtf8(testCase.Text), QString::fromUtf8(testCase.Argument)),
                  QString::fromUtf8(testCase.Expected));
    }
}

TEST(VisualRangeTexts, ExpressionRangesAreRecognisedAndReplacedWithTheirQuote) {
    EXPECT_TRUE(IsExpressionRange(QStringLiteral("1-{(NAMES)}")));
    EXPECT_FALSE(IsExpressionRange(QStringLiteral("\"1-{(NAMES)}\"")));
    EXPECT_FALSE(IsExpressionRange(QStringLiteral("1-{NAMES}")));
    // The quotes belong to the span and go with it: the first case yields 1-6 with no stray quote,
    // and the rest of the text stays.
    ExpectEach({{"\"1-{(NAMES)}\",[NAMES],10%", "1-6", "1-6,[NAMES],10%"},
                {"1-{(NAMES)},x", "1-6", "1-6,x"},
                {"1-3,x", "1-6", "1-3,x"}},  // no ")}": unchanged
               ReplaceRangeSpan);
}

TEST(VisualRangeTexts, LabelRangesGiveTheirInnerTextAndMakeWayForARange) {
    EXPECT_EQ(LabelRangeInner(QStringLiteral("LABELRANGE(kind, 2)")), QStringLiteral("kind, 2"));
    EXPECT_EQ(LabelRangeInner(QStringLiteral("labelrange(kind)")), QStringLiteral("kind"));
    EXPECT_EQ(LabelRangeInner(QStringLiteral("1-5")), QString());
    // A closing parenthesis alone is not enough: 1-3,(x) has one but no LABELRANGE, so nothing is
    // cut.
    ExpectEach({{"LABELRANGE(kind,2),10%,10%", "1-6", "1-6,10%,10%"},
                {"labelRange([KIND]),1", "1-6", "1-6,1"},
                {"LABELRANGE(kind", "1-6", "LABELRANGE(kind"},  // no ")": unchanged
                {"1-3,(x)", "1-6", "1-3,(x)"}},
               ReplaceLabelRange);
    ExpectEach({{"LABELRANGE(kind),10%", "2", "LABELRANGE(kind,2),10%"}, {"1-3,10%", "2", "1-3,10%"}},
               InsertBeforeParen);
}

TEST(VisualRangeTexts, TheTextToolsAreTheDataDirectives) {
    for (const char* name : {"HTMLFILE", "HTMLTEXT", "ICONS", "IMAGE", "QRCODE", "RTFFILE", "RTFTEXT", "SYMBOL", "TEXT",
                             "TEXTFONT", "VECTOR"})
        EXPECT_TRUE(IsDataDirective(QString::fromLatin1(name))) << name;
    // Names must match whole and in upper case: ICON is not ICONS, TEXTLIMIT is not TEXT.
    for (const char* name : {"RECTANGLE", "FONT", "ICON", "TEXTLIMIT", "text"})
        EXPECT_FALSE(IsDataDirective(QString::fromLatin1(name))) << name;
}

}  // namespace
}  // namespace tavomir
