/*
 * Checks a text search that ignores letter case and wraps in both directions, the replacement of
 * all occurrences, the conversion between an offset in the text and a line and column, and the
 * wording of the results. Search and replacement run from tables: each row becomes a test of its
 * own, and its strings are read as UTF-8 into QString before the call. Rows are filled by
 * position, so the field order of a case struct must match its rows.
 */
#include <gtest/gtest.h>

#include "ui/EditorSearch.h"

namespace tavomir {
namespace {

struct TSearchCase {
    const char* Text;
    const char* Searched;
    // Counted in QString's UTF-16 units, not UTF-8 bytes. Going forward, an occurrence that starts
    // exactly here counts (5 gives 5); going backward it does not (2 in "ABAB" gives 0).
    int From;
    bool Backwards;
    // Holds -1 when there is no occurrence. An empty searched text also gives -1, but with the
    // status Found, so the status alone does not prove a hit.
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

struct TReplaceCase {
    const char* Text;
    const char* Searched;
    const char* Replacement;
    const char* Result;
    int Count;
};

class ReplaceAllTest : public ::testing::TestWithParam<TReplaceCase> {};

TEST_P(ReplaceAllTest, ReplacesEveryOccurrenceLeftToRightWhateverItsCase) {
    const TReplaceCase& c = GetParam();
    const TReplacedText replaced =
        ReplaceAllIgnoringCase(QString::fromUtf8(c.Text), QString::fromUtf8(c.Searched), QString::fromUtf8(c.Replacement));
    EXPECT_EQ(replaced.Text, QString::fromUtf8(c.Result));
    EXPECT_EQ(replaced.Count, c.Count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTest,
    ::testing::Values(TReplaceCase{"card Card CARD", "CARD", "tile", "tile tile tile", 3},
                      // Non-overlapping from the left: "AAA" holds "AA" once.
                      TReplaceCase{"AAA", "AA", "b", "bA", 1},
                      // A replacement that holds the searched text is not searched again.
                      TReplaceCase{"ab", "A", "aa", "aab", 1},
                      TReplaceCase{"line one\nline two", "LINE", "row", "row one\nrow two", 2},
                      TReplaceCase{"abc", "X", "y", "abc", 0},
                      TReplaceCase{"abc", "", "y", "abc", 0}));

TEST(ReplacedMessageTest, CountsWithThePluralOnlyBesideOne) {
    EXPECT_EQ(ReplacedMessage(1, false), QStringLiteral("Replaced 1 occurrence in all the text"));
    EXPECT_EQ(ReplacedMessage(0, false), QStringLiteral("Replaced 0 occurrences in all the text"));
    EXPECT_EQ(ReplacedMessage(2, true), QStringLiteral("Replaced 2 occurrences in the selected text"));
}

}  // namespace
}  // namespace tavomir
