// Tests of parameter values by kind, and the token tools of enclosures, conditions and lines.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

#include "support/RequiredTool.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/TokenTools.h"

using namespace tavomir;

namespace {
// Checks which parameter texts each kind of value accepts, and how the token tools cut, quote and
// search script lines. Acceptance tests are mostly tables of text and verdict run through one
// shared loop, with an adapter for the predicates that also need the marker characters. Many
// predicates look at the character set alone, so a text can pass without being a valid value. The
// token tools are checked by exact result, with positions counted from 1 and 0 standing for
// nothing found. The font tests depend on the fonts of the machine they run on.
QString S(const char* text) { return QString::fromUtf8(text); }

struct TTokenCase {
    const char* Text;
    bool Expected;
};

// Takes any callable that accepts a QString, so plain functions and the lambda from
// WithStartMarkers both fit. The name is printed because a failure is reported at this shared loop
// and not at the calling table.
template <typename Test>
void ExpectEach(Test test, std::initializer_list<TTokenCase> cases, const char* name) {
    for (const TTokenCase& item : cases) EXPECT_EQ(test(S(item.Text)), item.Expected) << name << " of '" << item.Text << "'";
}

// An expression test with the markers every run starts with.
template <typename Test>
auto WithStartMarkers(Test test) {
    // Captures the predicate by value, so the returned lambda stays usable after this function
    // ends. Each call builds fresh default markers, so no changed marker carries over between
    // cases.
    return [test](const QString& text) { return test(text, TMarkerChars{}); };
}
}  // namespace

TEST(ParameterTokens, CharacterSets) {
    EXPECT_TRUE(HasOnlyDigits(u"0123"));
    EXPECT_FALSE(HasOnlyDigits(u""));
    EXPECT_FALSE(HasOnlyDigits(u"1.5"));
    EXPECT_TRUE(HasOnlyDigitsAndDots(u"1.5"));
    EXPECT_TRUE(HasOnlyCharsOf(u"ab", u"abc"));
    EXPECT_FALSE(HasOnlyCharsOf(u"AB", u"abc"));  // case-sensitive

    // Empty text passes, and case and blanks are ignored. The last flag decides whether a bar may
    // separate items, and a text in braces passes whatever it contains.
    EXPECT_TRUE(ConsistsOfChars(S(""), u"BI", false));
    EXPECT_TRUE(ConsistsOfChars(S("b i"), u"BI", false));
    EXPECT_FALSE(ConsistsOfChars(S("B|I"), u"BI", false));
    EXPECT_TRUE(ConsistsOfChars(S("B|I"), u"BI", true));
    EXPECT_TRUE(ConsistsOfChars(S("{anything}"), u"BI", false));

    // This pair differs only in the empty text: the NonEmpty form rejects it, the other accepts
    // it.
    EXPECT_TRUE(HasOnlyCharsNonEmptyOrBraces(S("{x}"), u"AB"));
    EXPECT_FALSE(HasOnlyCharsNonEmptyOrBraces(S(""), u"AB"));
    EXPECT_TRUE(HasOnlyCharsOrBraces(S(""), u"AB"));
    EXPECT_TRUE(IsHashColorText(S("#ff00aa")));
    EXPECT_FALSE(IsHashColorText(S("ff00aa")));
    EXPECT_FALSE(IsHashColorText(S("")));
}

TEST(ParameterTokens, Colours) {
    // Only the character set counts, not the hex value: #GG0000 passes because G is in the set,
    // while K is not. The bar is left to the sequence variants.
    ExpectEach(HasOnlyColorChars, {{"#FF00AA", true}, {"", true}, {"{c}", true}, {"#GG0000", true},
                                    {"#FF00AK", false}, {"#ff00aa", true}, {"#FF0000|#00FF00", false}},
               "HasOnlyColorChars");
    ExpectEach(IsColorSequenceChars, {{"#FF0000|#00FF00", true}, {"#FF0000@90", false}}, "IsColorSequenceChars");
    // Gradients add characters such as @, ç and % to the colour set but still refuse the bar,
    // which the sequence form below accepts.
    ExpectEach(IsGradientChars, {{"#FF0000#00FF00@90", true}, {"#FF0000ç%50", true}, {"#FF0000|#00FF00", false}},
               "IsGradientChars");
    ExpectEach(IsGradientSequenceChars, {{"#FF0000@90|#00FF00", true}, {"#FF0000+10", false}},
               "IsGradientSequenceChars");
    // Comparison signs, digits and the bar may follow a colour here, but the letter R and the
    // asterisk may not.
    ExpectEach(IsColorRuleChars, {{"#FF0000+10>20<200", true}, {"#FF0000+R10", false}, {"#FF0000=10|#000000", true}, {"#FF0000*", false}},
               "IsColorRuleChars");
    // The word is matched in either case and may stand beside colours in a sequence; a letter
    // outside the set, as in EMPTYK, still fails.
    ExpectEach(IsColorOrEmpty, {{"EMPTY", true}, {"empty|#FF0000", true}, {"EMPTYK", false}}, "IsColorOrEmpty");
    EXPECT_TRUE(IsAmpersandColor(u"&1|2"));
    EXPECT_FALSE(IsAmpersandColor(u"&a"));
    EXPECT_FALSE(IsAmpersandColor(u""));
    EXPECT_FALSE(IsAmpersandColor(u"1&"));
}

TEST(ParameterTokens, Expressions) {
    // Capital letters such as A and TL count as operands, a small x does not. The marker
    // characters count too, even alone, and braces let any content through.
    ExpectEach(WithStartMarkers(IsNumericExpression), {{"2*(3+A)", true}, {"TL+1", true}, {"", false}, {"x+1", false}, {"{7}", true},
                                      {"50%", false}, {"§+1", true}, {"°*2", true}, {"2£3#4^2", true}, {"µ", true}},
               "IsNumericExpression");
    // The next predicates widen the set step by step: this one adds the percent sign, the sequence
    // form also the bar. Both signs stay out of the plain numeric test.
    ExpectEach(WithStartMarkers(IsExpressionChars), {{"50%", true}, {"1|2", false}, {"", false}}, "IsExpressionChars");
    ExpectEach(WithStartMarkers(IsExpressionSequenceChars), {{"1|2%", true}}, "IsExpressionSequenceChars");
    ExpectEach(WithStartMarkers(IsExpressionText), {{"1+2", true}, {"{anything}", true}, {"", false}, {"50%", false}}, "IsExpressionText");
    ExpectEach(WithStartMarkers(IsExpressionTextOrSequence), {{"1|2", true}, {"1|x", false}}, "IsExpressionTextOrSequence");
    ExpectEach(WithStartMarkers(IsPercentExpressionText), {{"50%", true}, {"50%|2", false}}, "IsPercentExpressionText");
    ExpectEach(WithStartMarkers(IsPercentExpressionSequence), {{"50%|2", true}}, "IsPercentExpressionSequence");
    // At most one @ is allowed, and either side of it may be missing. A side that is present must
    // be an expression, so x@2 fails, and a wholly empty text fails too.
    ExpectEach(WithStartMarkers(IsAnchoredValue), {{"1@2", true}, {"@2", true}, {"1@", true}, {"!$1%&", true}, {"x@2", false},
                                 {"1@2@3", false}, {"5", true}, {"", false}},
               "IsAnchoredValue");
}

TEST(ParameterTokens, ChangedMarkerCharactersCountAsExpressionCharacters) {
    TMarkerChars markers;
    // The change stays in this local object. The same text is therefore refused with it and
    // accepted with a fresh TMarkerChars, which shows that the predicate reads its argument and no
    // shared state.
    markers.CardNumberChar = u'~';
    EXPECT_TRUE(IsNumericExpression(S("~+1"), markers));
    EXPECT_FALSE(IsNumericExpression(S("§+1"), markers));
    EXPECT_TRUE(IsNumericExpression(S("§+1"), TMarkerChars{}));
    EXPECT_EQ(TMarkerChars{}.Text(), S("§°µ¶"));
}

TEST(ParameterTokens, KeywordsAndNames) {
    ExpectEach(IsOnOff, {{"on", true}, {"OFF", true}, {"Yes", false}}, "IsOnOff");
    ExpectEach(IsHAlign, {{"left", true}, {"JUSTIFY", false}}, "IsHAlign");
    ExpectEach(IsHAlignJustify, {{"Justify", true}}, "IsHAlignJustify");
    ExpectEach(IsVAlign, {{"bottom", true}, {"WWTOP", false}}, "IsVAlign");
    ExpectEach(IsVAlignWrap, {{"wwtop", true}, {"CHARWRAP", true}}, "IsVAlignWrap");
    // A blank between two words passes just as a bar does. The trailing bar leaves an empty item,
    // which fails, and so does the empty text.
    ExpectEach(IsVAlignWrapList, {{"TOP|WWCENTER", true}, {"", false}, {"TOP|", false}, {"TOP | CENTER", true},
                                  {"TOP CENTER", true}, {"TOP|LEFT", false}},
               "IsVAlignWrapList");
    ExpectEach(IsHAlignList, {{"LEFT|right", true}, {"LEFT,RIGHT", false}}, "IsHAlignList");
    ExpectEach(IsHAlignJustifyList, {{"JUSTIFY|LEFT", true}}, "IsHAlignJustifyList");
    ExpectEach(IsVAlignList, {{"TOP|BOTTOM", true}}, "IsVAlignList");

    // The flag admits names of two letters. Letters are accepted in either case, but K is outside
    // the permitted ones even with the flag set.
    EXPECT_TRUE(IsCounterName(S("b"), false));
    EXPECT_TRUE(IsCounterName(S("AB"), true));
    EXPECT_FALSE(IsCounterName(S("AB"), false));
    EXPECT_FALSE(IsCounterName(S("K"), true));
    EXPECT_FALSE(IsCounterName(S(""), true));

    // Border types are case-sensitive, unlike the font styles below, where bx passes.
    ExpectEach(IsBorderTypeList, {{"DOTTED|NONE", true}, {"dotted", false}, {"SOLID", false}}, "IsBorderTypeList");
    ExpectEach(IsFontStyleList, {{"BI|U", true}, {"bx", true}, {"BK", false}}, "IsFontStyleList");
}

TEST(ParameterTokens, InstalledFonts) {
    const QStringList families = QFontDatabase::families();
    // Must be an ASSERT: calling first() or last() on an empty list is not allowed, so the test
    // has to stop here.
    ASSERT_FALSE(families.isEmpty()) << "the test machine has no fonts";
    EXPECT_TRUE(IsInstalledFont(families.first()));
    EXPECT_TRUE(IsInstalledFont(families.first().toUpper()));
    EXPECT_FALSE(IsInstalledFont(S("No Such Font 12345")));
    EXPECT_TRUE(AreInstalledFonts(families.first() + u'|' + families.last()));
    // One unknown name makes the whole list fail.
    EXPECT_FALSE(AreInstalledFonts(families.first() + S("|No Such Font 12345")));
}

// The set-up installs the Liberation families, so scripts that name the usual fonts pass.
TEST(ParameterTokens, MetricCompatibleStandInsCountAsInstalled) {
    TAVOMIR_REQUIRE_PACKAGE(QFontDatabase::families().contains(S("Liberation Sans")), "Liberation Sans", "fonts-liberation2");
    EXPECT_TRUE(IsInstalledFont(S("Arial")));
    EXPECT_TRUE(IsInstalledFont(S("times new roman")));
    EXPECT_TRUE(IsInstalledFont(S("Courier New")));
    EXPECT_FALSE(IsInstalledFont(S("Arial Black")));
}

TEST(TokenTools, Enclosures) {
    EXPECT_TRUE(IsQuoted(u"\"a\""));
    // A single quote character cannot be both the opening and the closing one.
    EXPECT_FALSE(IsQuoted(u"\""));
    EXPECT_TRUE(IsInAngleBrackets(u"<F>"));
    EXPECT_TRUE(IsInBrackets(u"[]"));
    EXPECT_TRUE(IsInBraces(u"{1}"));
    EXPECT_TRUE(IsInParentheses(u"(1)"));
    EXPECT_FALSE(IsInBraces(u"{1}x"));
    EXPECT_TRUE(StartsWithAngleBracket(u"<"));
    EXPECT_FALSE(StartsWithAngleBracket(u""));
    EXPECT_TRUE(HasBrackets(u"a[b]"));
    EXPECT_FALSE(HasBrackets(u"a[b"));
    // Only the presence of both characters counts, not their order.
    EXPECT_TRUE(HasBraces(u"}{"));

    EXPECT_EQ(AddMissingBrackets(S("NAME")), "[NAME]");
    // Each side is checked on its own, so only the missing bracket is added.
    EXPECT_EQ(AddMissingBrackets(S("[NAME")), "[NAME]");
    EXPECT_EQ(AddMissingBrackets(S("x")), "[x]");
    // A text of one character is taken as content even if it is a bracket, so it gets both sides.
    EXPECT_EQ(AddMissingBrackets(S("[")), "[[]");
    EXPECT_EQ(AddMissingQuotes(S("a\"")), "\"a\"");
    EXPECT_EQ(AddMissingAngleBrackets(S("F")), "<F>");
    EXPECT_EQ(EnsureBrackets(S("[A]")), "[A]");
    EXPECT_EQ(EnsureBrackets(S("A]")), "[A]");

    EXPECT_EQ(StripOuterBrackets(S("[NAME]")), "NAME");
    // A lone bracket stays, while two characters or more lose whichever outer bracket they have:
    // [] becomes empty and [A becomes A.
    EXPECT_EQ(StripOuterBrackets(S("[")), "[");
    EXPECT_EQ(StripOuterBrackets(S("[]")), "");
    EXPECT_EQ(StripOuterBrackets(S("[A")), "A");
    EXPECT_EQ(StripOuterQuotes(S("\"a b\"")), "a b");
    EXPECT_EQ(StripOuterBraces(S("{x}")), "x");
    EXPECT_EQ(StripAnyOuterQuotes(S("'a\"")), "a");
    EXPECT_EQ(StripEnclosingQuotes(S("\"a b\"")), "a b");
    EXPECT_EQ(StripEnclosingQuotes(S("\"a b")), "\"a b");  // one quote alone stays
    EXPECT_EQ(StripEnclosingQuotes(S("\"")), "\"");
    EXPECT_EQ(StripAngleBrackets(S("<F>")), "F");
    // Unlike the bracket version, this one strips only a complete pair; the parentheses below
    // behave the same.
    EXPECT_EQ(StripAngleBrackets(S("<F")), "<F");
    EXPECT_EQ(StripOuterParentheses(S("(x)")), "x");
    EXPECT_EQ(StripOuterParentheses(S("(x")), "(x");
}

TEST(TokenTools, Quoting) {
    // Apostrophes are the usual enclosure. A text that contains one would end the attribute early,
    // so it gets the quote entity instead.
    EXPECT_EQ(QuoteForHtmlAttribute(S("it's")), "&quot;it's&quot;");
    EXPECT_EQ(QuoteForHtmlAttribute(S("x")), "'x'");
    EXPECT_TRUE(NeedsQuoting(u"a b"));
    EXPECT_TRUE(NeedsQuoting(u"a;b"));
    EXPECT_FALSE(NeedsQuoting(u"ab"));
    EXPECT_FALSE(NeedsQuoting(u""));
    EXPECT_EQ(QuoteIfNeeded(S("a,b")), "\"a,b\"");
    EXPECT_EQ(QuoteIfNeeded(S("ab")), "ab");
    // An inner blank alone needs no quotes here, unlike in NeedsQuoting. A leading blank or a
    // bracket does.
    EXPECT_EQ(QuoteIfSpecial(S("a b")), "a b");
    EXPECT_EQ(QuoteIfSpecial(S("[a]")), "\"[a]\"");
    EXPECT_EQ(QuoteIfSpecial(S(" a")), "\" a\"");
    // Text outside brackets keeps its case; an unclosed bracket reaches to the end of the text.
    EXPECT_EQ(UpperCaseBracketed(S("x[name]y[b")), "x[NAME]y[B");
}

TEST(TokenTools, ConditionOperators) {
    // Position counts from 1 and marks the first character of the operator; 0 goes with
    // CONDITION_NONE and an empty operator text.
    struct TCase {
        const char* Text;
        int Position;
        TConditionCode Code;
        const char* Operator;
    };
    const TCase cases[] = {
        {"A>=B", 2, CONDITION_GREATER_EQ, ">="},
        {"A=B=C", 4, CONDITION_EQUAL, "="},
        {"{A=B}", 0, CONDITION_NONE, ""},
        {"[A]<>3", 4, CONDITION_DIFFERENT, "<>"},
        {"\"a=b\"#x", 6, CONDITION_HASH, "#"},
        {"A==B", 2, CONDITION_EQUAL, "=="},
        {"A<=B", 2, CONDITION_LESS_EQ, "<="},
        {"A<B", 2, CONDITION_LESS, "<"},
        {"A>B", 2, CONDITION_GREATER, ">"},
        {"A@B", 2, CONDITION_AT, "@"},
        {"{A=1}>2", 6, CONDITION_GREATER, ">"},
        {"AB", 0, CONDITION_NONE, ""},
    };
    // With several operators the last one wins: A=B=C reports 4. Operators in braces or quotes are
    // skipped, so {A=1}>2 reports 6, and a two-character operator such as >= is reported whole.
    for (const TCase& item : cases) {
        const TConditionOperator found = FindConditionOperator(S(item.Text));
        EXPECT_EQ(found.Position, item.Position) << item.Text;
        EXPECT_EQ(found.Code, item.Code) << item.Text;
        EXPECT_EQ(found.Text, S(item.Operator)) << item.Text;
    }
    EXPECT_TRUE(HasConditionOperator(u"a#b"));
    EXPECT_FALSE(HasConditionOperator(u"ab"));
}

TEST(TokenTools, Balance) {
    // Parentheses inside quotes are not counted, so the opening one stays unmatched here and is
    // closed only by the last character of the next text.
    EXPECT_FALSE(CheckBalance(u"(x\")\"").Parentheses);
    EXPECT_TRUE(CheckBalance(u"(x\")\")").Parentheses);
    // Each kind of enclosure has its own result, and All() needs every one of them to balance.
    const TBalance brackets = CheckBalance(u"[a");
    EXPECT_FALSE(brackets.Brackets);
    EXPECT_TRUE(brackets.Braces);
    EXPECT_FALSE(brackets.All());
    EXPECT_FALSE(CheckBalance(u"\"{\"").Braces);  // braces count inside quotes too
    EXPECT_TRUE(CheckBalance(u")(").All());       // order is not checked
}

TEST(TokenTools, LabelFunctions) {
    const TCommentStyle semicolon;
    // LABELRANGE counts only when the flag asks for it; calc is found without it and in either
    // case.
    EXPECT_FALSE(HasLabelFunction(S("[x]=LABELRANGE(1)"), false, semicolon));
    EXPECT_TRUE(HasLabelFunction(S("[x]=LABELRANGE(1)"), true, semicolon));
    EXPECT_TRUE(HasLabelFunction(S("[x]=calc(s,1)"), false, semicolon));
    EXPECT_FALSE(HasLabelFunction(S("[x]=calc"), false, semicolon));
    EXPECT_FALSE(HasLabelFunction(S("; [x]=CALC(1)"), false, semicolon));  // comment line of the default style
    // Style 0 makes the apostrophe the comment mark, so a line starting with a semicolon is
    // ordinary text and its function is found.
    const TCommentStyle apostrophe{0, {}};
    EXPECT_TRUE(HasLabelFunction(S("; [x]=CALC(1)"), false, apostrophe));
    EXPECT_FALSE(HasLabelFunction(S("' [x]=CALC(1)"), false, apostrophe));
    // a custom mark of two characters never matches
    EXPECT_TRUE(HasLabelFunction(S("// CALC(1)"), false, TCommentStyle{2, S("//")}));
    EXPECT_FALSE(HasLabelFunction(S("# CALC(1)"), false, TCommentStyle{2, S("#")}));
    // a name counts wherever it ends at a bracket, also at the end of a longer word
    EXPECT_TRUE(HasLabelFunction(S("[x]=XCALC(1)"), false, semicolon));
    EXPECT_TRUE(HasLabelFunction(S("TEXT=1,(a),b,calc(1)"), false, semicolon));
    EXPECT_TRUE(HasLabelFunction(S("calc("), false, semicolon));
    // The bracket must follow the name directly; a blank between them prevents the match.
    EXPECT_FALSE(HasLabelFunction(S("[x]=CALC (1)"), false, semicolon));
    EXPECT_FALSE(HasLabelFunction(S("(((("), false, semicolon));
    // text beyond ASCII is compared in upper case as a whole, as before
    EXPECT_TRUE(HasLabelFunction(S("TEXT=1,\"Äpfel\",calc(2)"), false, semicolon));
    EXPECT_FALSE(HasLabelFunction(S("TEXT=1,\"Äpfel (2)\""), false, semicolon));
}

TEST(TokenTools, ParametersOfALine) {
    const QString line = S("LINE=1, 2, f(3,4), 5");
    // The position counts from 1, hence the + 1 after indexOf. The comma inside f(3,4) does not
    // separate, so the 5 belongs to parameter 4. Index 0 is the keyword.
    EXPECT_EQ(ParamIndexAtPosition(line, line.indexOf(u'5') + 1), 4);
    EXPECT_EQ(ParamIndexAtPosition(line, 2), 0);
    EXPECT_EQ(ParamIndexAtPosition(line, 6), 1);
    // The comma inside the quotes is skipped, so position 12, after the real comma, lies in
    // parameter 2.
    EXPECT_EQ(ParamIndexAtPosition(S("TEXT=\"a,b\", c"), 12), 2);

    EXPECT_EQ(ParamSpanInLine(line, 0).First, 1);
    EXPECT_EQ(ParamSpanInLine(line, 0).Last, 4);
    const TParamSpan first = ParamSpanInLine(line, 1);
    // Spans count from 1 and include both ends, while mid() counts from 0 and takes a length.
    // Parameter 3 spans 11 to 17, so mid(10, 7) returns it with its leading blank.
    EXPECT_EQ(line.mid(first.First - 1, first.Last - first.First + 1), "1");
    const TParamSpan third = ParamSpanInLine(line, 3);
    EXPECT_EQ(line.mid(third.First - 1, third.Last - third.First + 1), " f(3,4)");
    const TParamSpan last = ParamSpanInLine(line, 4);
    EXPECT_EQ(line.mid(last.First - 1, last.Last - last.First + 1), " 5");
    // A parameter the line does not have is reported by First being 0.
    EXPECT_EQ(ParamSpanInLine(line, 5).First, 0);
}

TEST(TokenTools, CleanFilePath) {
    EXPECT_EQ(CleanFilePath(S(" c:/a/b?.txt ")), "c:/a/b.txt");
    // Outer white space goes, backslashes become slashes, and characters such as <, > and * are
    // dropped. The drive colon in the check above survives.
    EXPECT_EQ(CleanFilePath(S("\timages\\card<1>*.png\n")), "images/card1.png");
    EXPECT_EQ(CleanFilePath(S("\"x.png\"")), "x.png");
}
