// The caret line's rules: classifiers, the emphasised syntax parameters, the value token, the
// help topic and the earlier line that completes the caret line.
#include <gtest/gtest.h>

#include "ui/CaretLineRules.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {
namespace {

// Checks functions that take a script line as plain text, some with a caret column, and need no
// editor widget. Two classifiers turn a line into a directive or function number, 0 meaning
// neither, and HelpTopicOfLine takes those numbers along with the text. The emphasis, token and
// open-reference checks look around a column, which counts the characters left of the caret.
// EarlierLineCompleting compares the caret line with the lines above it.
TEST(CaretLineRulesTest, ClassifiesDirectiveAndFunctionLines) {
    EXPECT_EQ(DirectiveNumberOfText("RECTANGLE=1,0,0,6,9"), FindKeywordIndex(u"RECTANGLE"));
    EXPECT_EQ(DirectiveNumberOfText("  ENDIF  "), FindKeywordIndex(u"ENDIF"));
    EXPECT_EQ(DirectiveNumberOfText("rectangle=1"), 0) << "directive names compare exactly";
    EXPECT_EQ(DirectiveNumberOfText("[NAME]=1"), 0);
    // Function names, unlike directive names, match in any letter case, and blanks after the = or
    // before the bracket do not matter.
    EXPECT_EQ(FunctionNumberOfText("[a]= autolabel (1,5)"), FindFunctionIndex(u"AUTOLABEL"));
    EXPECT_EQ(FunctionNumberOfText("[a]=AUTORANGE"), FindFunctionIndex(u"AUTORANGE"));
    EXPECT_EQ(FunctionNumberOfText("AUTOLABEL(1,5)"), 0) << "no function without =";
    EXPECT_EQ(FunctionNumberOfText("[a]=hello"), 0);
}

TEST(CaretLineRulesTest, EmphasisFollowsTheCaretThroughTheParameters) {
    struct TCase {
        const char* Line;
        int Column;
        TSyntaxEmphasis Expected;
    };
    // Expected holds the first and last parameter index, counted from 0 after the =. In the
    // RECTANGLE lines the = stands at index 9, so column 9 still belongs to the name and column 10
    // to parameter 0. Column 999 lies past the end and gives the last parameter.
    const TCase cases[] = {
        {"RECTANGLE=1,0,0,6,9,#FF0000", 3, {}},
        {"RECTANGLE=1,0,0,6,9,#FF0000", 9, {}},
        {"RECTANGLE=1,0,0,6,9,#FF0000", 10, {0, 0}},
        {"RECTANGLE=1,0,0,6,9,#FF0000", 21, {5, 5}},
        {"RECTANGLE=1,0,0,6,9,#FF0000", 999, {5, 5}},
        // The frame stands for x, y, width and height.
        {"RECTANGLE=1,<box>,#FF0000", 20, {5, 5}},
        {"RECTANGLE=1,<box>,#FF0000", 14, {1, 4}},
        {"RECTANGLE=1,<a,b>,#FF0000", 20, {5, 5}},
        {"TEXT=1,hello,<box>,#000000", 9, {1, 1}},
        {"TEXT=1,hello,<box>,#000000", 15, {2, 5}},
        {"TEXT=1,hello,<box>,#000000", 24, {6, 6}},
        // Commas inside quotes and brackets do not separate parameters.
        {"TEXT=1,\"a,b\",(c,d),{e,f},[g,h],x", 33, {5, 5}},
        {"ENDIF", 2, {0, 0}},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(SyntaxEmphasisAtCaret(QString::fromUtf8(testCase.Line), testCase.Column), testCase.Expected)
            << testCase.Line << " at " << testCase.Column;
}

TEST(CaretLineRulesTest, ValueTokenReachesTheNearestSeparators) {
    struct TCase {
        const char* Line;
        int Column;
        const char* Expected;
    };
    // Square brackets end the token but stay in it, so a[name]b gives [name]; quotes end it and
    // are dropped. The =, the comma and the | separate as well, and outer blanks are trimmed.
    const TCase cases[] = {
        {"TEXT=1,[name],x", 9, "[name]"},
        {"TEXT=1,[name],x", 7, "[name]"},
        {"TEXT=1,[name]", 13, "[name]"},
        {"TEXT=1,a[name]b,x", 10, "[name]"},
        {"RECTANGLE=1,0,0,6,9, #00FF00 ", 24, "#00FF00"},
        {"IMAGE=1,\"pic.png\",0,0", 11, "pic.png"},
        {"[x]=a|bb|c", 7, "bb"},
        {"FONT=Arial,16", 3, "FONT"},
        {"", 0, ""},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(ValueTokenAtCaret(QString::fromUtf8(testCase.Line), testCase.Column), QString::fromUtf8(testCase.Expected))
            << testCase.Line << " at " << testCase.Column;
}

TEST(CaretLineRulesTest, TellsLabelReferencesAndColourTexts) {
    EXPECT_TRUE(IsLabelReferenceToken("[a]"));
    EXPECT_FALSE(IsLabelReferenceToken("["));
    EXPECT_FALSE(IsLabelReferenceToken("a]"));
    EXPECT_FALSE(IsLabelReferenceToken("[a"));
    EXPECT_TRUE(IsColorToken("#00FF00"));
    EXPECT_TRUE(IsColorToken("#00ff00"));
    EXPECT_TRUE(IsColorToken("#HL"));
    EXPECT_FALSE(IsColorToken("#00FF0Q"));
    EXPECT_FALSE(IsColorToken("00FF00"));
    EXPECT_FALSE(IsColorToken(""));
}

TEST(CaretLineRulesTest, HelpTopicOfTheLine) {
    const int endif = FindKeywordIndex(u"ENDIF");
    EXPECT_EQ(HelpTopicOfLine("ENDIF", endif, 0), "ENDIF");
    // Both numbers are 0 here, so the topic has to come from the text itself.
    EXPECT_EQ(HelpTopicOfLine("MACRO=BOX,A", 0, 0), "MACRO");
    EXPECT_EQ(HelpTopicOfLine("  END", 0, 0), "END");
    EXPECT_EQ(HelpTopicOfLine("[A]=AUTOLABEL(1,2)", 0, FindFunctionIndex(u"AUTOLABEL")), "AUTOLABEL");
    EXPECT_EQ(HelpTopicOfLine("", 0, 0), "editor");
    EXPECT_EQ(HelpTopicOfLine("HELLO", 0, 0), "editor");
}

TEST(CaretLineRulesTest, NearestEarlierLineCompletesTheCaretLine) {
    EXPECT_EQ(EarlierLineCompleting({"TEXT=1,abc", "RECTANGLE=1", "te"}, 2), 0);
    EXPECT_EQ(EarlierLineCompleting({"TEXT=1,a", "TEXT=2,b", "TE"}, 2), 1);
    EXPECT_EQ(EarlierLineCompleting({"TEXT=1,abc", "te."}, 1), -1);
    EXPECT_EQ(EarlierLineCompleting({"TEXT=1,abc", ""}, 1), -1);
    EXPECT_EQ(EarlierLineCompleting({"te", "TEXT=1,abc"}, 0), -1) << "only lines above count";
}

TEST(CaretLineRulesTest, OpenReferenceBeforeTheCaret) {
    EXPECT_TRUE(IsInOpenReference("TEXT=1,[na", 10));
    EXPECT_TRUE(IsInOpenReference("RECTANGLE=1,<fr", 15));
    EXPECT_FALSE(IsInOpenReference("TEXT=1,[name],", 14));
    EXPECT_FALSE(IsInOpenReference("TEXT=1", 6));
}

}  // namespace
}  // namespace tavomir
