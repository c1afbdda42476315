#include <gtest/gtest.h>

#include "ui/EditorSearch.h"

namespace tavomir {
namespace {

struct TSearchCase {
    const char* Text;
    const char* Searched;
    int From;
    bool Backwards;
    int Start;
    TSearchStatus Status;
};

class EditorSearchTest : public ::testing::TestWithParam<TSearchCase> {};

TEST_P(EditorSearchTest, FindsTheOccurrenceAndSaysWhetherItWrapped) {
    const TSearchCase& c = GetParam();
    const QString text = QString::fromUtf8(c.Text);
    const QString searched = QString::fromUtf8(c.Searched);
    const TSearchHit hit = c.Backwards ? SearchTextBackward(text, searched, c.From) : SearchTextForward(text, searched, c.From);
    EXPECT_EQ(hit.Start, c.Start);
    EXPECT_EQ(hit.Status, c.Status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorSearchTest,
    ::testing::Values(
        // Next from just after the third "card" wraps to the first.
        TSearchCase{"card Card CARD", "CARD", 11, false, 0, TSearchStatus::Wrapped},
        TSearchCase{"card Card CARD", "CARD", 1, false, 5, TSearchStatus::Found},
        TSearchCase{"card Card CARD", "CARD", 5, false, 5, TSearchStatus::Found},
        // Prev from the first of ABAB wraps to the second; from the second it finds the first.
        TSearchCase{"ABAB", "AB", 0, true, 2, TSearchStatus::Wrapped},
        TSearchCase{"ABAB", "AB", 2, true, 0, TSearchStatus::Found},
        TSearchCase{"abc", "X", 0, false, -1, TSearchStatus::NotFound},
        TSearchCase{"abc", "X", 2, true, -1, TSearchStatus::NotFound},
        TSearchCase{"abc", "", 1, false, -1, TSearchStatus::Found}));

TEST(EditorSearchPositionsTest, OffsetsAndPointsAgreeAcrossLines) {
    const QStringList lines{QStringLiteral("ab"), QString(), QStringLiteral("cde")};
    EXPECT_EQ(TextOffsetOfPoint(lines, {2, 1}), 5);
    EXPECT_EQ(TextPointOfOffset(lines, 5), (TTextPoint{2, 1}));
    EXPECT_EQ(TextPointOfOffset(lines, 2), (TTextPoint{0, 2}));
    EXPECT_EQ(TextPointOfOffset(lines, 3), (TTextPoint{1, 0}));
    EXPECT_EQ(SearchStatusText(TSearchStatus::NotFound), QStringLiteral("not found"));
}

}  // namespace
}  // namespace tavomir
