// Address and file-kind tests, character codes, counting and filter masks of linked data.
#include <gtest/gtest.h>

#include "vocabulary/LinkTexts.h"

namespace tavomir {
namespace {

TEST(LinkTexts, FileKinds) {
    EXPECT_TRUE(IsExcelFile("data/Sheet.XLSX"));
    EXPECT_TRUE(IsExcelFile("a.xls"));
    EXPECT_TRUE(IsExcelFile("a.xlsm"));
    EXPECT_FALSE(IsExcelFile("a.xlsb"));
    EXPECT_FALSE(IsExcelFile("xlsx"));
    EXPECT_TRUE(IsOdsFile("a.b.ODS"));
    EXPECT_FALSE(IsOdsFile("a.csv"));
}

TEST(LinkTexts, DecodeCharCodes) {
    const struct {
        const char* Text;
        const char16_t* Expected;
    } cases[] = {
        {"a\\65\\b", u"aAb"},
        {"\\\\", u"\\"},
        {"x\\\\y\\44\\", u"x\\y,"},
        {"\\abc\\", u"\\abc\\"},
        {"\\abc\\66\\", u"\\abcB"},     // the closing backslash of a non-code opens the next group
        {"no codes", u"no codes"},
        {"trailing \\12", u"trailing \\12"},
        {"\\8364\\", u"\u20AC"},
        {"\\99999999\\", u"\\99999999\\"},  // no such character
        {"a\\9\\b", u"a\tb"},
        {"a\\ \\b", u"a\\b"},               // blanks only count as an empty pair
        {"a\\x\\b", u"a\\x\\b"},
        {"\\92\\65\\", u"A"},               // a decoded backslash opens the next pair
    };
    for (const auto& test : cases) EXPECT_EQ(DecodeCharCodes(test.Text), QString::fromUtf16(test.Expected)) << test.Text;
}

// HTML texts take a code as a byte: any integer counts, modulo 256.
TEST(LinkTexts, DecodeCharCodeEscapes) {
    const struct {
        const char* Text;
        const char16_t* Expected;
    } cases[] = {
        {"a\\65\\b", u"aAb"},
        {"a\\\\b", u"a\\b"},
        {"a\\x\\b", u"a\\x\\b"},
        {"\\321\\", u"A"},
        {"\\-191\\", u"A"},
        {"\\171\\3\\187\\", u"\u00AB3\u00BB"},
        {"\\x\\66\\", u"\\xB"},      // the second backslash of a non-code opens the next pair
        {"\\348\\65\\", u"A"},        // 348 is a backslash, which opens the next pair
        {"\\8364\\", u"\u00AC"},        // 8364 modulo 256 is 172
    };
    for (const auto& test : cases)
        EXPECT_EQ(DecodeCharCodeEscapes(test.Text), QString::fromUtf16(test.Expected)) << test.Text;
}

TEST(LinkTexts, SeparatorCodesRoundTrip) {
    const QString text = "say \"hi\", then; go|x";
    const QString standard = EncodeSeparatorCodes(text, "|", true, false);
    EXPECT_EQ(standard, "say \\34\\hi\\34\\\\44\\ then\\59\\ go|x");
    const QString both = EncodeSeparatorCodes(text, "|", true, true);
    EXPECT_EQ(both, "say \\34\\hi\\34\\\\44\\ then\\59\\ go\\124\\x");
    EXPECT_EQ(DecodeSeparatorCodes(both, "|", true, true), text);
    EXPECT_EQ(DecodeSeparatorCodes(both, "|", true, false), "say \"hi\", then; go\\124\\x");
    EXPECT_EQ(EncodeSeparatorCodes(text, "|", false, false), text);
    // An extra digit does not spoil the codes written for other characters.
    EXPECT_EQ(EncodeSeparatorCodes("4,", "4", true, true), "\\52\\\\44\\");
}

TEST(LinkTexts, CountOccurrencesNoCase) {
    EXPECT_EQ(CountOccurrencesNoCase("ab", "AbxaBab"), 3);
    EXPECT_EQ(CountOccurrencesNoCase("aa", "aaaa"), 2);  // non-overlapping
    EXPECT_EQ(CountOccurrencesNoCase("q", "abc"), 0);
    EXPECT_EQ(CountOccurrencesNoCase("", "abc"), 0);
}

TEST(LinkTexts, ApplyFilterMasks) {
    EXPECT_EQ(ApplyFilterMasks("4321", 0, {}, {}), "4321");
    EXPECT_EQ(ApplyFilterMasks("4321", 0, {"0101"}, {"0"}), "31");
    EXPECT_EQ(ApplyFilterMasks("abcdef", 0, {"10"}, {"0"}), "ace");  // repeated from its start
    EXPECT_EQ(ApplyFilterMasks("abcd", 1, {"1100"}, {"1"}), "abcd");  // rule 1 only: not applied
    EXPECT_EQ(ApplyFilterMasks("abcd", 1, {"1100", "0110"}, {"2", "0"}), "b");
    EXPECT_EQ(ApplyFilterMasks("abcd", 0, {"1111", "11"}, {"0", "0"}), "ab");  // over the first's length
    EXPECT_EQ(ApplyFilterMasks("abcd", 0, {""}, {"0"}), "");
    EXPECT_EQ(ApplyFilterMasks("abcd", 0, {"11"}, {"x"}), std::nullopt);
    EXPECT_EQ(ApplyFilterMasks("abcd", 0, {"11", "10"}, {"0"}), std::nullopt);
}

}  // namespace
}  // namespace tavomir

namespace tavomir {
namespace {

TEST(LinkTexts, TokenizeOne) {
    EXPECT_EQ(TokenizeOne("a;b;c", "none", 1, u';'), "b");
    EXPECT_EQ(TokenizeOne("a;b;c", "none", -1, u';'), "a|b|c");
    EXPECT_EQ(TokenizeOne("a;b;c", "none", 3, u';'), "none");
    EXPECT_EQ(TokenizeOne("a;b;c", "none", -2, u';'), "none");
    EXPECT_EQ(TokenizeOne("", "none", 0, u';'), "");
    EXPECT_EQ(TokenizeOne("\"x;y\";z", "none", 0, u';'), "x;y");  // the list's quoting rules
}

TEST(LinkTexts, TokenizeByList) {
    EXPECT_EQ(TokenizeByList("a;b;c", "1|3|4|x|0", u';'), "a|c|a||c");
    EXPECT_EQ(TokenizeByList("a;b;c", "-1", u';'), "b");  // counted back from the end
    EXPECT_EQ(TokenizeByList("", "1|2", u';'), "|");
}

TEST(LinkTexts, TokenizeSequences) {
    EXPECT_EQ(TokenizeSeqOne("a;b|c;d|e", "-", 1, u';'), "b|d|-");
    EXPECT_EQ(TokenizeSeqOne("a b;c|d;e f", "-", 0, u';'), "\"a b|d\"");  // quoted: it holds a blank
    EXPECT_EQ(TokenizeSeqByList("a;b;c|d;e|f", "2|1", u';'), "b|d|f");
    EXPECT_EQ(TokenizeSeqByList("a;b;c|d;e|f", "5", u';'), "b|d|f");  // modulo each element's count
    EXPECT_EQ(TokenizeSeqByList("a;b|c;d", "x|2", u';'), "|d");
}

}  // namespace
}  // namespace tavomir
