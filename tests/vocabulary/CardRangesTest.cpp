// Card ranges: tests, expansions, rewriting, and the directives' accepted parameter counts.
#include <gtest/gtest.h>

#include "vocabulary/CardRanges.h"
#include "vocabulary/Vocabulary.h"

using namespace tavomir;

// Reads card range texts such as 1-3,7 or 5#0 and checks the answers built on them: whether a card
// belongs, the list of items, rewritten ranges and positions. The functions differ in strictness.
// Membership and compacting pass over unreadable pieces, listing keeps them as written, and
// merging, positions and the $ expansion report an error that names the piece. The last test looks
// up a keyword's index and checks parameter counts against the range text kept for that keyword.
TEST(CardRanges, CardInRange) {
    struct TCase {
        QString Range;
        int Card;
        int Count;
        bool Expected;
    };
    // An empty or blank range stands for cards 1 to Count, so 10 of 10 is in while 0 and 11 are
    // out. In start#n the span ends at start + n - 1: 3#2 is 3 to 4, 5#0 runs back to 4 and 5#-1
    // back to 3.
    const TCase cases[] = {
        {"1-3, 7", 7, 10, true},
        {"1-3, 7", 5, 10, false},
        {"", 10, 10, true},
        {"", 11, 10, false},
        {"", 0, 10, false},
        {"   ", 1, 10, true},
        {"10-8", 9, 20, true},
        {"3#2", 4, 9, true},
        {"3#2", 5, 9, false},
        {"5#0", 4, 9, true},
        {"5#-1", 3, 9, true},
        {"{X}", 1, 9, false},
        {"-1", 1, 9, false},
        {"1 - 3", 2, 9, true},  // blanks go before splitting
        {"abc,4", 4, 9, true},
        {"1-x", 1, 9, false},
        {"1-6$ABC>CBA", 3, 9, true},
        {"1-3$AB>A", 2, 9, false},
        {"1-x$AB>BA", 1, 9, false},  // a form that cannot expand holds no card
        {"\"2,3\"", 3, 9, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CardInRange(c.Range, c.Card, c.Count), c.Expected) << c.Range.toStdString() << " card " << c.Card;
}

TEST(CardRanges, RangeToList) {
    struct TCase {
        QString Range;
        bool Ascending;
        QStringList Expected;
    };
    // Blanks separate items here, so "1 - 3" gives three items, whereas CardInRange drops the
    // blanks first and reads a span. An item that cannot be expanded is kept as text, its leading
    // zero included.
    const TCase cases[] = {
        {"3-1,5", false, {"3", "2", "1", "5"}},
        {"3-1,5", true, {"1", "2", "3", "5"}},
        {"1 - 3", false, {"1", "-", "3"}},
        {"5#0", false, {"5", "4"}},
        {"5#0", true, {"4", "5"}},
        {"2#3 7", false, {"2", "3", "4", "7"}},
        {"{A}-3,x,07,-3", false, {"{A}-3", "x", "07", "-3"}},
        {"1-6$ABC>CBA", false, {"3", "2", "1", "6", "5", "4"}},
        {"1-x$AB>BA", false, {"1-x$AB>BA"}},
        {"", false, {}},
    };
    for (const TCase& c : cases) EXPECT_EQ(RangeToList(c.Range, c.Ascending), c.Expected) << c.Range.toStdString();
    // Three for the span, one for 2 and one for x, which counts although it is no number.
    EXPECT_EQ(CountRangeItems(u"1-3,2,x"), 5);
}

TEST(CardRanges, RangeListContains) {
    EXPECT_TRUE(RangeListContains(u"2,4-6", 5));
    EXPECT_FALSE(RangeListContains(u"2,4-6", 3));
    EXPECT_TRUE(RangeListContains(u"6-4", 4));
    EXPECT_TRUE(RangeListContains(u"0", 0));
    EXPECT_FALSE(RangeListContains(u"07", 7));  // plain items compare as written
    EXPECT_TRUE(RangeListContains(u"07-07", 7));
    EXPECT_FALSE(RangeListContains(u"", 0));
}

TEST(CardRanges, IsValidRangeSyntax) {
    // The check is loose: 1-5- passes although 1- fails. -1 passes where -5 does not; it is also
    // what FlagsToRange writes when no flag is set.
    const std::pair<QString, bool> cases[] = {
        {"1-5,7", true}, {"-5", false}, {"1-", false}, {"1-5-", true}, {"1;2", false}, {"{A}", true},
        {"-1", true},    {"", true},    {"2#4", true}, {"1 3", true},  {"a", false},   {"1-3$AB>BA", true},
    };
    for (const auto& [range, expected] : cases) EXPECT_EQ(IsValidRangeSyntax(range), expected) << range.toStdString();
}

TEST(CardRanges, ExpandRangeDollar) {
    struct TCase {
        QString Span;
        QString Pattern;
        QString Expected;
    };
    // The letters before ">" name the places in a block of cards, those after it say which places
    // to write. For 1-4 with AB>AAB the blocks 1,2 and 3,4 give 1,1,2 and 3,3,4. A pattern without
    // ">" leaves the span as it is, but an empty side gives an empty text.
    const TCase cases[] = {
        {"1-6", "ABC>CBA", "3,2,1,6,5,4"},
        {"1-4", "AB>AAB", "1,1,2,3,3,4"},
        {"1-6", "ABC", "1-6"},
        {"1-6", ">AB", ""},
        {"1-6", "AB>", ""},
        {"1-5", " abc > ca ", "3,1,4"},  // the unfinished last block fills what it can
        {"1-3", "ABC>CXB", "3,2"},       // a letter missing from SOURCE leaves its place empty
        {"4-1", "AB>B", "3,1"},
        {"2#2,9", "ABC>CA", "9,2"},
    };
    for (const TCase& c : cases) {
        const TRangeResult<QString> result = ExpandRangeDollar(c.Span, c.Pattern);
        EXPECT_TRUE(result.IsOk()) << c.Span.toStdString();
        EXPECT_EQ(result.Value, c.Expected) << c.Span.toStdString() << " $ " << c.Pattern.toStdString();
    }
    const TRangeResult<QString> bad = ExpandRangeDollar(u"1-x", u"AB>BA");
    EXPECT_FALSE(bad.IsOk());
    EXPECT_EQ(bad.Error, "Invalid card number <x>");
    EXPECT_EQ(ExpandDollarRangeText(u"1-4$AB>BA").Value, "2,1,4,3");
    EXPECT_EQ(ExpandDollarRangeText(u"1-4").Value, "1-4");
}

TEST(CardRanges, MergeAndCompact) {
    // Merging writes a single card as a span, 5-5, and drops cards of the second range that are
    // already present.
    EXPECT_EQ(MergeRanges(u"1-3", u"5").Value, "1-3,5-5");
    EXPECT_EQ(MergeRanges(u"1,2", u"2,3").Value, "1-3");
    EXPECT_EQ(MergeRanges(u"", u"4,4").Value, "4-4");
    EXPECT_EQ(MergeRanges(u"1,1,2", u"").Value, "1-1,1-2");  // repeats inside the first range stay
    EXPECT_EQ(MergeRanges(u"", u"").Error, "Invalid card number <>");
    EXPECT_EQ(MergeRanges(u"1,x", u"2").Error, "Invalid card number <x>");

    // Compacting sorts the cards, drops repeats, 0 and unreadable items, and writes a lone card
    // without a dash.
    const std::pair<QString, QString> compactCases[] = {
        {"5,1-3,4,9,9", "1-5,9"}, {"0,1", "1"}, {"3-1,x,7", "1-3,7"}, {"", ""}, {"4", "4"}, {"2,4,6", "2,4,6"},
    };
    for (const auto& [range, expected] : compactCases) EXPECT_EQ(CompactRange(range), expected) << range.toStdString();
}

TEST(CardRanges, FlagsSlicesShiftsAndPositions) {
    // The first flag is card 1, so 0110 sets cards 2 and 3.
    EXPECT_EQ(FlagsToRange(u"0110"), "2-3");
    EXPECT_EQ(FlagsToRange(u"1011"), "1,3-4");
    EXPECT_EQ(FlagsToRange(u"000"), "-1");
    EXPECT_TRUE(AllFlagsSet(u"111"));
    EXPECT_FALSE(AllFlagsSet(u"101"));

    // The slice is cut from the cards in ascending order: three cards from place 2 of 10-1 are
    // 2-4, not 7-9. A count of 0 means up to the end, and a count past the end stops there.
    EXPECT_EQ(RangeSlice(u"10-1", 2, 3), "2-4");
    EXPECT_EQ(RangeSlice(u"1-5", 4, 0), "4-5");
    EXPECT_EQ(RangeSlice(u"1-5", 4, 10), "4-5");
    EXPECT_EQ(RangeSlice(u"1-5", 9, 1), "");
    EXPECT_EQ(RangeShift(u"1-3", 10), "11-13");
    EXPECT_EQ(RangeShift(u"3,1", -1), "2");  // card 0 vanishes

    EXPECT_EQ(RangePosition(u"7,3,5", 5).Value, 2);
    EXPECT_EQ(RangePosition(u"7,3,5", 4).Value, 0);
    // The unreadable item makes the call fail even though the wanted 7 stands before it.
    EXPECT_EQ(RangePosition(u"7,a", 7).Error, "Invalid card number <a>");
}

TEST(CardRanges, TextHelpers) {
    // The leading empty entry leaves no comma behind, but the one between a and b does.
    EXPECT_EQ(ListToCommaText({"", "a", "", "b"}), "a,,b");
    EXPECT_EQ(FormatRangeSpan(3, 9), "3-9");
    EXPECT_EQ(ZeroPadInt8(42), "00000042");
    EXPECT_EQ(ZeroPadText8(u"123456789"), "123456789");
    EXPECT_TRUE(HasLabelRange(u"1-{labelrange([x])}"));
    EXPECT_TRUE(HasInfo(u"info(1)"));
    EXPECT_FALSE(HasAutoRange(u"AUTORANGE"));
    EXPECT_TRUE(HasRangeTrans(u"{RangeTrans(1-3)}"));
}

TEST(VocabularyCounts, AcceptsParameterCount) {
    const int baseRange = FindKeywordIndex(u"BASERANGE");  // accepts "2"
    EXPECT_TRUE(AcceptsParameterCount(baseRange, 2));
    EXPECT_FALSE(AcceptsParameterCount(baseRange, 3));
    const int qrCode = FindKeywordIndex(u"QRCODE");  // accepts "6-8"
    for (int count : {6, 7, 8}) EXPECT_TRUE(AcceptsParameterCount(qrCode, count)) << count;
    EXPECT_FALSE(AcceptsParameterCount(qrCode, 5));
    EXPECT_FALSE(AcceptsParameterCount(qrCode, 9));
    const int brush = FindKeywordIndex(u"BRUSH");  // accepts "2,4-6"
    EXPECT_TRUE(AcceptsParameterCount(brush, 4));
    // 3 falls into the gap between 2 and 4-6.
    EXPECT_FALSE(AcceptsParameterCount(brush, 3));
    EXPECT_FALSE(AcceptsParameterCount(FindKeywordIndex(u"CANVASWORK"), 1));  // empty text
}
