// The combination enumerator: the four orders, the caps of Prepare, counts and drawing by rank.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "vocabulary/ProgramRandom.h"
#include "vocabulary/TComboSet.h"

using namespace tavomir;

namespace {

QString SelectionText(const TComboSet& combos) {
    QStringList values;
    for (int position = 1; position <= combos.SelectionSize(); ++position)
        values.append(QString::number(combos.Selection()[position]));
    return values.join(u' ');
}

QStringList Enumerate(int r, int n, int type) {
    TComboSet combos;
    combos.Prepare(r, n, type);
    QStringList selections;
    while (combos.Advance() && selections.size() < 1000) selections.append(SelectionText(combos));
    return selections;
}

}  // namespace

TEST(TComboSet, EnumeratesEveryTypeInLexicographicOrder) {
    struct TCase {
        int R;
        int N;
        int Type;
        QString Expected;
    };
    const TCase cases[] = {
        {2, 4, COMBO_COMBINATIONS, "1 2,1 3,1 4,2 3,2 4,3 4"},
        {3, 5, COMBO_COMBINATIONS, "1 2 3,1 2 4,1 2 5,1 3 4,1 3 5,1 4 5,2 3 4,2 3 5,2 4 5,3 4 5"},
        {2, 3, COMBO_PERMUTATIONS, "1 2,1 3,2 1,2 3,3 1,3 2"},
        {2, 2, COMBO_PERMUTATIONS_REPEATED, "1 1,1 2,2 1,2 2"},
        {2, 3, COMBO_COMBINATIONS_REPEATED, "1 1,1 2,1 3,2 2,2 3,3 3"},
        {3, 2, COMBO_COMBINATIONS_REPEATED, "1 1 1,1 1 2,1 2 2,2 2 2"},
        {5, 3, COMBO_COMBINATIONS, "1 2 3"},
        {0, 0, COMBO_COMBINATIONS, "1"},
        {1, 3, COMBO_COMBINATIONS, "1,2,3"},
        {1, 3, COMBO_PERMUTATIONS, "1,2,3"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Enumerate(c.R, c.N, c.Type).join(u','), c.Expected) << c.R << " of " << c.N << " type " << c.Type;
}

TEST(TComboSet, CountsMatchTheEnumerationAndStayFalseAfterTheLast) {
    const int types[] = {COMBO_COMBINATIONS, COMBO_PERMUTATIONS, COMBO_PERMUTATIONS_REPEATED,
                         COMBO_COMBINATIONS_REPEATED};
    for (const int type : types) {
        TComboSet combos;
        combos.Prepare(3, 5, type);
        int steps = 0;
        while (combos.Advance()) ++steps;
        EXPECT_EQ(steps, combos.GetCount()) << "type " << type;
        EXPECT_FALSE(combos.Advance());
    }
    EXPECT_EQ(TComboSet::Count(3, 5, COMBO_PERMUTATIONS), 60);
    EXPECT_EQ(TComboSet::Count(3, 5, COMBO_PERMUTATIONS_REPEATED), 125);
    EXPECT_EQ(TComboSet::Binomial(60, 30), 118264581564861424);
    EXPECT_EQ(TComboSet::Binomial(200, 100), std::numeric_limits<std::int64_t>::max());
}

TEST(TComboSet, LargePoolsOfPermutationsAreCappedAtOneHundred) {
    TComboSet combos;
    combos.Prepare(1, 120, COMBO_PERMUTATIONS);
    EXPECT_EQ(combos.PoolSize(), 100);
    EXPECT_EQ(combos.GetCount(), 100);
}

TEST(TComboSet, RandomPicksAreValidSelectionsThatFollowTheSeed) {
    SeedProgramRandom(7);
    TComboSet combos;
    combos.Prepare(3, 6, COMBO_COMBINATIONS);
    const QStringList all = Enumerate(3, 6, COMBO_COMBINATIONS);
    QStringList drawn;
    for (int draw = 0; draw < 50; ++draw) {
        ASSERT_TRUE(combos.PickRandom(3, 6, COMBO_COMBINATIONS));
        drawn.append(SelectionText(combos));
        EXPECT_TRUE(all.contains(drawn.back())) << drawn.back().toStdString();
    }
    SeedProgramRandom(7);
    for (int draw = 0; draw < 50; ++draw) {
        ASSERT_TRUE(combos.PickRandom(3, 6, COMBO_COMBINATIONS));
        EXPECT_EQ(SelectionText(combos), drawn[draw]);
    }
    for (const int type : {COMBO_PERMUTATIONS, COMBO_PERMUTATIONS_REPEATED, COMBO_COMBINATIONS_REPEATED}) {
        const QStringList selections = Enumerate(2, 4, type);
        combos.Prepare(2, 4, type);
        for (int draw = 0; draw < 30; ++draw) {
            ASSERT_TRUE(combos.PickRandom(2, 4, type));
            EXPECT_TRUE(selections.contains(SelectionText(combos))) << type << " " << SelectionText(combos).toStdString();
        }
    }
}
