// The vocabulary tables against the language reference: sizes, sampled rows and every lookup.
#include <gtest/gtest.h>

#include "vocabulary/Vocabulary.h"

using namespace tavomir;

namespace {
// The table rows hold bare char16_t pointers, which EXPECT_EQ would compare by address. Turning
// them into QString makes the comparison go by text, and fromUtf16 without a length reads up to
// the terminating zero, so each table string must end in one.
QString S(const char16_t* text) { return QString::fromUtf16(text); }
}  // namespace

// Directive numbers start at 1, while the Templates array inside a row starts at 0, so
// Templates[7] is the eighth parameter. A 0 there marks a slot with no parameter: BACKGROUND fills
// its eighth slot and leaves the ninth empty.
TEST(VocabularyTables, DirectiveRowsSampled) {
    const TKeyword& first = Keyword(1);
    EXPECT_EQ(S(first.Name), "BACKGROUND");
    EXPECT_EQ(first.MandatoryCount, 3);
    EXPECT_EQ(first.Templates[0], 306);
    EXPECT_EQ(first.Templates[7], 242);
    EXPECT_EQ(first.Templates[8], 0);
    EXPECT_EQ(S(first.AcceptedCounts), "6-11");

    const TKeyword& own = Keyword(133);  // the one row out of alphabetical order
    EXPECT_EQ(S(own.Name), "TAVOMIR");
    EXPECT_EQ(own.MandatoryCount, 1);
    EXPECT_EQ(own.Templates[8], 306);
    EXPECT_EQ(S(own.AcceptedCounts), "1-9");

    EXPECT_EQ(S(Keyword(151).Name), "RECTANGLE");
    EXPECT_EQ(S(Keyword(17).Name), "CASEELSE");
    EXPECT_EQ(Keyword(17).Templates[0], 0);
    EXPECT_EQ(S(Keyword(13).AcceptedCounts), "");  // CANVASWORK: count not tested
    EXPECT_EQ(S(Keyword(190).Name), "ZOOM");
    EXPECT_EQ(S(Keyword(190).AcceptedCounts), "1,2");
}

TEST(VocabularyTables, DirectivesAreSortedExceptTheProgramsOwnRow) {
    for (int number = 2; number <= KeywordCount; ++number) {
        // Each step compares a row with the one before it, so row 133 takes part in two pairs,
        // 132/133 and 133/134, and both are skipped. The strict comparison also rejects equal
        // neighbours.
        if (number == 133 || number == 134) continue;
        EXPECT_LT(S(Keyword(number - 1).Name), S(Keyword(number).Name)) << number;
    }
}

TEST(VocabularyTables, FlagRows) {
    int withFlags = 0;
    for (int number = 1; number <= KeywordCount; ++number) {
        const TKeyword_flags& flags = KeywordFlags(number);
        // Slot 0 means the directive takes no flags, and its template must then be 0 as well. The
        // continue also keeps the lookup below from indexing Templates at -1.
        if (flags.FlagsSlot == 0) {
            EXPECT_EQ(flags.FlagsTemplate, 0) << number;
            continue;
        }
        ++withFlags;
        // FlagsSlot counts from 1, hence the minus one: VISUAL, with slot 1, is checked against
        // Templates[0]. The flags row repeats a number held in the directive row, so changing one
        // means changing the other.
        EXPECT_EQ(Keyword(number).Templates[flags.FlagsSlot - 1], flags.FlagsTemplate) << number;
    }
    // The loop alone would accept a row whose slot and template had both been cleared to 0; the
    // fixed total catches that. It has to be updated when a directive gains or loses flags.
    EXPECT_EQ(withFlags, 53);
    // The two mislabelled rows: found by position, so the swapped names do no harm.
    EXPECT_EQ(S(KeywordFlags(149).Name), "RANGE");
    EXPECT_EQ(S(KeywordFlags(150).Name), "QRCODE");
    EXPECT_EQ(KeywordFlags(149).FlagsSlot, 0);
    EXPECT_EQ(KeywordFlags(150).FlagsSlot, 0);
    EXPECT_EQ(S(KeywordFlags(33).FlagLetters), QString::fromUtf8("+) Sum|*) Multiply|-) Subtract|#) Difference|£) Concat|^) Union"));
    EXPECT_EQ(KeywordFlags(188).FlagsSlot, 1);  // VISUAL
}

TEST(VocabularyTables, ParameterTemplatesSampled) {
    // Template 0 is the blank entry that unused directive slots point to. It contributes no
    // values, which is why the loop below starts at 1.
    EXPECT_EQ(ParaDefault(0).ValueCount, 0);
    EXPECT_EQ(S(ParaDefault(0).Caption), "null");
    // Row 68 carries Id 69, so a template is addressed by its position in the table and not by its
    // Id. The loop exempts this row alone.
    EXPECT_EQ(ParaDefault(68).Id, 69);
    EXPECT_EQ(S(ParaDefault(68).Caption), "tip ROUND/SQUARE/FLAT");
    EXPECT_EQ(S(ParaDefault(66).Caption), "\"dice range\"");
    EXPECT_EQ(S(ParaDefault(46).Caption), "html color | EMPTY");
    EXPECT_EQ(ParaDefault(150).ValueCount, 1);
    // The row declares one value yet has text in its fourth default, so ValueCount, not the
    // presence of text, tells how many defaults count.
    EXPECT_EQ(S(ParaDefault(150).Defaults[3]), "1");
    EXPECT_EQ(S(ParaDefault(404).Caption), "zoom");
    EXPECT_EQ(S(ParaDefault(404).Defaults[0]), "100");
    EXPECT_EQ(ParaDefault(403).Kind, 1);
    EXPECT_EQ(S(ParaDefault(403).Defaults[0]), "");
    // ParaDefaultCount includes row 0, so the last valid number is ParaDefaultCount - 1, whereas
    // KeywordCount is itself a valid directive number.
    for (int number = 1; number < ParaDefaultCount; ++number) {
        const int count = ParaDefault(number).ValueCount;
        EXPECT_TRUE(count == 1 || count == 2 || count == 4) << number;
        if (number != 68) {
            EXPECT_EQ(ParaDefault(number).Id, number);
        }
    }
}

TEST(VocabularyTables, FunctionsToolsAndCodes) {
    EXPECT_EQ(S(Function(1).Name), "AUTOLABEL");
    EXPECT_EQ(S(Function(1).Syntax), "[label]=AUTOLABEL(start, end{, step, separator, padding})");
    EXPECT_EQ(S(Function(84).Name), "TRIMSTRING");
    EXPECT_EQ(S(Function(6).Syntax), QString::fromUtf8("[label]=CONCAT(param1, repeat1, param2, repeat2, …paramN, repeatN)"));
    // ASSERT stops the test here on a wrong size, because front() and back() must not be called on
    // an empty list.
    ASSERT_EQ(FunctionNameTable().size(), LabelFunctionCount);
    EXPECT_EQ(FunctionNameTable().front(), "AUTOLABEL(");
    EXPECT_EQ(FunctionNameTable().back(), "TRIMSTRING(");
    // FRAMEBOX is function 20 but is absent from this list, so a position in the list can't be
    // used as a function number. The names here also end in an opening parenthesis, which the
    // function rows don't have.
    EXPECT_FALSE(FunctionNameTable().contains("FRAMEBOX("));

    EXPECT_EQ(VisualTool(1).Tool, -1);
    EXPECT_EQ(S(VisualTool(1).Directive), "COMMENT");
    EXPECT_EQ(S(VisualTool(41).Caption), "Vector");
    EXPECT_EQ(S(VisualTool(41).TextCaption), "Image");
    EXPECT_EQ(VisualTool(26).Placement, 3);
    EXPECT_EQ(VisualTool(19).DrawMode, 3);

    EXPECT_EQ(S(FrameInfo(1).Code), "TL");
    EXPECT_EQ(S(FrameInfo(46).Code), "EG");
    EXPECT_EQ(FrameInfo(46).Group, 6);
}

TEST(VocabularyLookups, NamesToNumbers) {
    EXPECT_EQ(FindKeywordIndex(u"RECTANGLE"), 151);
    // Matching is case-sensitive, and 0 stands for not found. Since numbering starts at 1, that
    // result can't be mistaken for a real directive.
    EXPECT_EQ(FindKeywordIndex(u"rectangle"), 0);
    EXPECT_EQ(FindKeywordIndex(u"TAVOMIR"), 133);
    EXPECT_EQ(FindKeywordIndex(u""), 0);
    EXPECT_EQ(FindKeywordIndex(u"NOSUCH"), 0);
    // Going from number to name and back must return the same number, which also proves that no
    // two directives share a name.
    for (int number = 1; number <= KeywordCount; ++number)
        EXPECT_EQ(FindKeywordIndex(QStringView(Keyword(number).Name)), number);

    EXPECT_EQ(FindFunctionIndex(u"FRAMEBOX"), 20);
    EXPECT_EQ(FindFunctionIndex(u"TRIMSTRING"), 84);
    EXPECT_EQ(FindFunctionIndex(u"framebox"), 0);
    EXPECT_EQ(FunctionSyntaxText(u"CASESTRING"), "CASESTRING(string{, flags ULF})");

    EXPECT_EQ(FrameInfoGroup(u"PTL"), 4);
    EXPECT_EQ(FrameInfoGroup(u"ptl"), 0);
    EXPECT_EQ(FrameInfoGroup(u"CC"), 1);
    EXPECT_EQ(FrameInfoGroup(u"SR"), 2);
    EXPECT_EQ(FrameInfoGroup(u"XX"), 0);
}

// Numbers come from names a script may misspell: outside the tables every lookup gives a blank
// row or an empty text instead of reading past the table.
TEST(VocabularyLookups, UnknownNamesAndNumbersGiveBlankRows) {
    EXPECT_EQ(FunctionSyntaxText(u"NOSUCH"), "");
    EXPECT_EQ(FunctionSyntaxText(u""), "");
    // These are the values just outside both ends of the table, plus the 0 that a failed name
    // lookup returns, so its result can be passed on unchecked.
    for (const int number : {0, -1, KeywordCount + 1}) {
        EXPECT_EQ(S(Keyword(number).Name), "") << number;
        EXPECT_EQ(KeywordName(number), "") << number;
        EXPECT_EQ(KeywordFlags(number).FlagsSlot, 0) << number;
        EXPECT_EQ(DirectiveSyntaxText(number), "") << number;
        EXPECT_TRUE(DirectiveDefaultValues(number).isEmpty()) << number;
        // An unknown directive refuses the count, so false doesn't by itself mean that a known
        // directive was given the wrong number of parameters.
        EXPECT_FALSE(AcceptsParameterCount(number, 1)) << number;
    }
    for (const int number : {0, FunctionCount + 1}) EXPECT_EQ(S(Function(number).Syntax), "") << number;
    EXPECT_EQ(S(ParaDefault(-1).Caption), "");
    EXPECT_EQ(S(ParaDefault(ParaDefaultCount).Caption), "");
    EXPECT_EQ(S(VisualTool(0).Caption), "");
    EXPECT_EQ(S(FrameInfo(1000).Code), "");
    EXPECT_EQ(Hint(0), "");
    EXPECT_EQ(Hint(HintCount + 1), "");
    EXPECT_EQ(HighlightBackground(0), "");
    EXPECT_EQ(HighlightForeground(HighlightPairCount + 1), "");
    // The last pair is still readable at HighlightPairCount itself, so the blank result begins one
    // past it.
    EXPECT_EQ(HighlightForeground(HighlightPairCount), "#FFFFFF");
}

TEST(VocabularyLookups, FlagLettersByTemplate) {
    EXPECT_EQ(GetFlagLetters(1, 118), "E) Euclidean|M) Manhattan|K) Minkowski|S) Bound. sup.|I) Bound. inf.|N) Bound. even|O) Bound. odd");
    EXPECT_EQ(GetFlagLetters(1, 128), "");
    EXPECT_EQ(GetFlagLetters(2, 0), "");  // a row without flags matches template 0 with empty letters
}

TEST(VocabularyLookups, ValuePositionsAndDefaults) {
    const int bezier = FindKeywordIndex(u"BEZIER");
    // Positions count single values, not slots, and both start at 1. BEZIER's slot 2 begins at
    // position 2 and slot 4 at position 6, so slots 2 and 3 together take four values.
    EXPECT_EQ(ParamValuePosition(bezier, 1), 1);
    EXPECT_EQ(ParamValuePosition(bezier, 2), 2);
    EXPECT_EQ(ParamValuePosition(bezier, 4), 6);

    EXPECT_TRUE(DirectiveDefaultValues(FindKeywordIndex(u"ELSE")).isEmpty());
    // PAGE's margins template holds four values with four defaults.
    int fourValueDirective = 0, fourValueSlot = 0;
    // The search takes the first directive with a four-value template, whichever it is. The break
    // leaves only the inner loop; the outer one ends because fourValueDirective is no longer 0.
    for (int number = 1; number <= KeywordCount && !fourValueDirective; ++number)
        for (int slot = 0; slot < KeywordSlotCount; ++slot)
            if (ParaDefault(Keyword(number).Templates[slot]).ValueCount == 4) {
                fourValueDirective = number;
                // Stored counting from 1, as ParamValuePosition expects, and reduced by one again
                // where Templates is indexed.
                fourValueSlot = slot + 1;
                break;
            }
    // Without a match the slot would stay 0 and the code below would read Templates[-1], so the
    // test must stop here.
    ASSERT_NE(fourValueDirective, 0);
    const QStringList defaults = DirectiveDefaultValues(fourValueDirective);
    const int position = ParamValuePosition(fourValueDirective, fourValueSlot);
    const TParaDefault& four = ParaDefault(Keyword(fourValueDirective).Templates[fourValueSlot - 1]);
    // The defaults of all slots lie in one flat list starting at 0, while the position starts at
    // 1. A template at position 6, for example, would occupy entries 5 to 8.
    for (int value = 0; value < 4; ++value)
        EXPECT_EQ(defaults.at(position - 1 + value), S(four.Defaults[value]));
}

TEST(VocabularyLookups, SyntaxTexts) {
    // The syntax text is built from the template captions, with optional parameters in braces. A
    // flags parameter has its letters appended, as for TABLE, and a directive without parameters
    // is the bare name with no equals sign.
    EXPECT_EQ(DirectiveSyntaxText(FindKeywordIndex(u"FOR")), "FOR=counter name, start, end, {step}");
    EXPECT_EQ(DirectiveSyntaxText(FindKeywordIndex(u"BOOKMARK")), "BOOKMARK=bookmark, {offset}");
    EXPECT_EQ(DirectiveSyntaxText(FindKeywordIndex(u"TABLE")), "TABLE=num draw, flag RLUBOPNACISTFMH");
    EXPECT_EQ(DirectiveSyntaxText(FindKeywordIndex(u"CASEELSE")), "CASEELSE");
    EXPECT_EQ(DirectiveSyntaxTexts().size(), KeywordCount);
    EXPECT_EQ(DirectiveSyntaxError("X=a"), "Incorrect directive syntax <X=a> : ");
    EXPECT_EQ(FunctionSyntaxError("F(a)"), "Incorrect function  syntax <F(a)> : ");
}

TEST(VocabularySmallTables, Contents) {
    EXPECT_EQ(HighlightBackground(1), "#000000");
    EXPECT_EQ(HighlightForeground(1), "#FFFFFF");
    EXPECT_EQ(HighlightBackground(28), "#FF00CC");
    EXPECT_EQ(HighlightForeground(7), "#000000");
    // The block arrays are indexed from 0, unlike the numbered lookups. An opener and its closer
    // share an index, but BlockLineKeywords has its own order: IMAGEENC is 9 in the first two and
    // 14 there.
    EXPECT_EQ(S(BlockOpeners[9]), "IMAGEENC");
    EXPECT_EQ(S(BlockClosers[9]), "ENDIMAGEENC");
    EXPECT_EQ(S(BlockMiddles[0]), "ELSEIF=");
    EXPECT_EQ(S(BlockLineKeywords[14]), "IMAGEENC");
    EXPECT_EQ(DefaultHtmlTags()[8], "<sup>");
    EXPECT_EQ(Hint(20), "in the PAGE directive it is better to specify the HV flags so the result is always centered on the page.");
    // Only a fragment is checked here, so the rest of this hint can be reworded without breaking
    // the test, unlike hint 20, which must match exactly.
    EXPECT_TRUE(Hint(12).contains("\"Save images\""));
}
