// Rectangles and coordinates as texts, frame sort keys, position codes and rectangle lists.
#include <gtest/gtest.h>

#include "vocabulary/RectTexts.h"

namespace tavomir {
namespace {

// Fixes how rectangles travel as text: written and split as delimited lists, parsed back into four
// numbers, and extended with size markers or sort keys. Each of those additions is also fed back
// through its counterpart, so writer and reader must change together. Malformed input yields zeros
// instead of an error. The last test works on numeric edges and shows that forming the union uses
// up the list.
TEST(RectTexts, CommaTextsAsThePlatformWritesThem) {
    EXPECT_EQ(WriteCommaText({"a", "b c", "d,e", "say \"hi\"", ""}), "a,\"b c\",\"d,e\",\"say \"\"hi\"\"\",");
    EXPECT_EQ(SplitPlainDelimited("a;b c;\"d;e\";", u';'), QStringList({"a", "b", "c", "d;e", ""}));
    EXPECT_EQ(SplitPlainDelimited("  ", u';'), QStringList());
    EXPECT_EQ(SplitPlainDelimited("x\ty", u'\t'), QStringList({"x", "y"}));
    // A NUL from a damaged data file ends the text instead of stalling the reader on it.
    EXPECT_EQ(SplitPlainDelimited(QString::fromUtf8("a;b\0c;d", 7), u';'), QStringList({"a", "b"}));
}

TEST(RectTexts, ParsingRectangles) {
    // Integer rectangles with fewer than four parts become all zeros, while surplus parts are
    // ignored. The float version below needs exactly four, so a fifth part zeroes it.
    EXPECT_EQ(ParseIntRect("1, 2, 3"), (TIntRectValues{0, 0, 0, 0}));
    EXPECT_EQ(ParseIntRect("1 2 3 4"), (TIntRectValues{1, 2, 3, 4}));
    EXPECT_EQ(ParseIntRect("1,2,3,4,5"), (TIntRectValues{1, 2, 3, 4}));
    // A part that is no number becomes 0 in its own place; the others keep their values.
    EXPECT_EQ(ParseIntRect("1,x,-3,4"), (TIntRectValues{1, 0, -3, 4}));
    EXPECT_EQ(ParseFloatRect("1.5,2,3,4"), (TFloatRectValues{1.5, 2, 3, 4}));
    EXPECT_EQ(ParseFloatRect("1.5,2,3,4,5"), (TFloatRectValues{0, 0, 0, 0}));
    EXPECT_EQ(ParseFloatRect("1,2,3"), (TFloatRectValues{0, 0, 0, 0}));
    EXPECT_EQ(ParseFloatRect("1,abc,3,4"), (TFloatRectValues{1, 0, 3, 4}));
    EXPECT_EQ(IntRectText(1, -2, 3, 4), "1,-2,3,4");
    EXPECT_EQ(RectParenText(1, -2, 3, 4), "(1)(-2)(3)(4)");
}

TEST(RectTexts, SizeMarkers) {
    const QString marked = MarkSizeUnknown("1,2,3,4");
    EXPECT_EQ(marked, "1,2,\" 000 \",\" 000 \"");
    EXPECT_TRUE(HasTwoSizeMarks(marked));
    EXPECT_FALSE(HasTwoSizeMarks("1,2,\" 000 \",4"));
    // The third marker makes this fail: the count must be exactly two.
    EXPECT_FALSE(HasTwoSizeMarks(marked + SizeMarker));
    EXPECT_EQ(ParseFloatRect(marked), (TFloatRectValues{1, 2, 0, 0}));
}

TEST(RectTexts, FrameSortKeys) {
    // The key holds the centre in thousandths, eight digits per axis: x is 1 + 4/2 = 3, y is 2 +
    // 6/2 = 5. The flag puts y first. Zero padding makes text order agree with numeric order.
    EXPECT_EQ(FrameSortKey("1,2,4,6", true), "0000500000003000" "1,2,4,6");
    EXPECT_EQ(FrameSortKey("1,2,4,6", false), "0000300000005000" "1,2,4,6");
    EXPECT_EQ(FrameSortKey("0.0005,0,0,0", false), "0000000000000000" "0.0005,0,0,0");  // 0.5 to even
    EXPECT_EQ(FrameSortKey("123456,0,0,0", false), "123456000" "00000000" "123456,0,0,0");  // not cut
    EXPECT_EQ(StripFrameSortKey(FrameSortKey("1,2,4,6", true)), "1,2,4,6");
}

TEST(RectTexts, PositionCodes) {
    const QStringList codes = AnchorCodeList().split(u',');
    EXPECT_EQ(codes.size(), 46);
    EXPECT_EQ(codes.first(), "TL");
    EXPECT_TRUE(IsAnchorKeyword("TL"));
    EXPECT_TRUE(IsAnchorKeyword("PBR"));
    EXPECT_TRUE(IsAnchorKeyword("OTOLO"));  // every O is dropped first
    // Dropping every O leaves an empty text, which counts as a keyword.
    EXPECT_TRUE(IsAnchorKeyword("OO"));
    EXPECT_TRUE(IsAnchorKeyword(""));
    EXPECT_FALSE(IsAnchorKeyword("TS"));
    EXPECT_FALSE(IsAnchorKeyword("SR"));
    EXPECT_FALSE(IsAnchorKeyword("tl"));
    EXPECT_FALSE(IsAnchorKeyword("XY"));
}

TEST(RectTexts, RectangleLists) {
    std::vector<TRectData> list;
    AddRectData(list, {10, 20, 15, 40});
    AddRectData(list, {5, 30, 8, 33});
    // Must stop the test on failure, because the elements are indexed next.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Width, 5);
    EXPECT_EQ(list[0].Height, 20);
    // The starting bounds take part in the union. They lie inside the result, so every edge moves:
    // left is min(12, 10, 5) = 5 and bottom is max(26, 40, 33) = 40.
    TRectLTRB bounds{12, 25, 13, 26};
    UnionOfRectList(list, bounds);
    EXPECT_EQ((std::array{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom}), (std::array{5, 20, 15, 40}));
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace tavomir
