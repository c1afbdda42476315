// The enumerator of combinations and permutations: the order of each type, the caps on its
// arguments, and selections drawn by rank and at random.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "vocabulary/TProgramRandom.h"
#include "vocabulary/TComboSet.h"

namespace tavomir {
namespace {

std::string SelectionText(const TComboSet& set) {
    std::string text;
    for (int position = 1; position <= set.SelectionSize(); ++position) {
        if (position > 1) text += ' ';
        text += std::to_string(set.Selected(position));
    }
    return text;
}

std::vector<std::string> Enumerate(int r, int n, int type) {
    TComboSet set;
    set.Prepare(r, n, type);
    std::vector<std::string> selections;
    while (set.Advance() && selections.size() < 1000) selections.push_back(SelectionText(set));
    // Once exhausted it stays exhausted.
    EXPECT_FALSE(set.Advance());
    return selections;
}

struct TEnumerationCase {
    int R, N, Type;
    std::vector<std::string> Expected;
};

TEST(TComboSetTest, EachTypeStepsInLexicographicOrderAndCountsItsSelections) {
    const std::vector<TEnumerationCase> cases = {
        {2, 4, TComboSet::Combinations, {"1 2", "1 3", "1 4", "2 3", "2 4", "3 4"}},
        {2, 3, TComboSet::Permutations, {"1 2", "1 3", "2 1", "2 3", "3 1", "3 2"}},
        {2, 2, TComboSet::PermutationsWithRepetition, {"1 1", "1 2", "2 1", "2 2"}},
        {2, 3, TComboSet::CombinationsWithRepetition, {"1 1", "1 2", "1 3", "2 2", "2 3", "3 3"}},
        {1, 3, TComboSet::Combinations, {"1", "2", "3"}},
        {3, 3, TComboSet::Permutations, {"1 2 3", "1 3 2", "2 1 3", "2 3 1", "3 1 2", "3 2 1"}},
        {3, 2, TComboSet::CombinationsWithRepetition, {"1 1 1", "1 1 2", "1 2 2", "2 2 2"}},
        // r above n is cut to n; r and n of 0 count as 1.
        {5, 3, TComboSet::Combinations, {"1 2 3"}},
        {0, 0, TComboSet::Combinations, {"1"}},
    };
    for (const TEnumerationCase& example : cases) {
        SCOPED_TRACE(std::to_string(example.R) + " of " + std::to_string(example.N) + ", type " +
                     std::to_string(example.Type));
        EXPECT_EQ(Enumerate(example.R, example.N, example.Type), example.Expected);
    }
}

TEST(TComboSetTest, CountsAndCapsFollowTheType) {
    TComboSet set;
    set.Prepare(2, 4, TComboSet::Combinations);
    EXPECT_EQ(set.GetCount(), 6);
    set.Prepare(3, 5, TComboSet::Permutations);
    EXPECT_EQ(set.GetCount(), 60);
    set.Prepare(3, 4, TComboSet::PermutationsWithRepetition);
    EXPECT_EQ(set.GetCount(), 64);
    set.Prepare(3, 4, TComboSet::CombinationsWithRepetition);
    EXPECT_EQ(set.GetCount(), 20);
    // Permutations draw from at most 100 values; combinations are not capped.
    set.Prepare(2, 120, TComboSet::Permutations);
    EXPECT_EQ(set.PoolSize(), 100);
    set.Prepare(2, 120, TComboSet::Combinations);
    EXPECT_EQ(set.PoolSize(), 120);
    // A count beyond 64 bits is held at the largest value instead of wrapping.
    EXPECT_EQ(TComboSet::Binomial(1000, 500), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TComboSet::Binomial(52, 5), 2598960);
}

TEST(TComboSetTest, RanksGiveTheSelectionsOfAdvanceInTheSameOrder) {
    for (int type : {0, 1, 6, 10}) {
        SCOPED_TRACE(type);
        const std::vector<std::string> ordered = Enumerate(3, 4, type);
        TComboSet set;
        set.Prepare(3, 4, type);
        ASSERT_EQ(set.GetCount(), static_cast<std::int64_t>(ordered.size()));
        for (std::size_t rank = 1; rank <= ordered.size(); ++rank) {
            ASSERT_TRUE(set.SelectRank(static_cast<std::int64_t>(rank)));
            EXPECT_EQ(SelectionText(set), ordered[rank - 1]) << "rank " << rank;
        }
        EXPECT_FALSE(set.SelectRank(0));
        EXPECT_FALSE(set.SelectRank(set.GetCount() + 1));
    }
}

TEST(TComboSetTest, RandomPicksAreValidAndReachEverySelection) {
    TProgramRandom random(7);
    TComboSet set;
    std::set<std::string> seen;
    for (int draw = 0; draw < 400; ++draw) {
        ASSERT_TRUE(set.PickRandom(2, 4, TComboSet::Combinations, random));
        EXPECT_LT(set.Selected(1), set.Selected(2));
        seen.insert(SelectionText(set));
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_FALSE(set.PickRandom(2, 4, 5, random));  // no such type
}

}  // namespace
}  // namespace tavomir
