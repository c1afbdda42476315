// The TAG tables: values keyed by eight-digit card numbers, the tag names, TAGS rules, tag
// filters and the tag panel's text.
#include <gtest/gtest.h>

#include "deck/TDeckTags.h"

namespace tavomir {
namespace {

// TAG 2.5 on card 3 for the tag "value" is kept under 00000003VALUE.
TEST(TDeckTags, ValuesAreKeyedByEightDigitCardNumbers) {
    TDeckTags tags;
    tags.SetValue(3, QStringLiteral("value"), 2.5);
    tags.SetValue(12, QStringLiteral("Value"), 1);
    // Names are folded to upper case in the key, so this call overwrites the 2.5 stored under
    // 00000003VALUE; four calls leave three entries.
    tags.SetValue(3, QStringLiteral("VALUE"), 4);
    tags.SetValue(3, QStringLiteral("cost"), 7);
    ASSERT_EQ(tags.Values().Count(), 3);
    EXPECT_EQ(tags.Values().Key(0), QStringLiteral("00000003COST"));
    EXPECT_EQ(tags.Values().Key(1), QStringLiteral("00000003VALUE"));
    // Without the zero padding, "12VALUE" would sort ahead of "3VALUE".
    EXPECT_EQ(tags.Values().Key(2), QStringLiteral("00000012VALUE")) << "text order is card order";
    EXPECT_EQ(tags.GetValue(3, QStringLiteral("Value")), 4);
    // A card without the tag reads as 0, so GetValue alone cannot tell a missing value from a
    // stored zero.
    EXPECT_EQ(tags.GetValue(4, QStringLiteral("Value")), 0);
    ASSERT_EQ(tags.GetNameCount(), 2);
    EXPECT_EQ(tags.GetName(0), QStringLiteral("COST"));
    EXPECT_EQ(tags.GetName(1), QStringLiteral("VALUE"));
    // An index past the last name yields an empty string.
    EXPECT_EQ(tags.GetName(2), QString());
}

TEST(TDeckTags, RulesAndFilters) {
    TDeckTags tags;
    tags.AddRule(QStringLiteral("power"), QStringLiteral("1-3"), QStringLiteral("LOW"));
    EXPECT_EQ(tags.GetRuleCount(), 1);
    // Rules are counted from 0 but their columns from 1; an index outside either range gives an
    // empty string.
    EXPECT_EQ(tags.GetRule(0, 1), QStringLiteral("POWER"));
    EXPECT_EQ(tags.GetRule(0, 2), QStringLiteral("1-3"));
    EXPECT_EQ(tags.GetRule(0, 3), QStringLiteral("LOW"));
    EXPECT_EQ(tags.GetRule(0, 4), QString());
    EXPECT_EQ(tags.GetRule(1, 1), QString());
    tags.AddFilter(QStringLiteral("power"), QStringLiteral("2.5"), QStringLiteral("3"));
    // Neither this "x" nor the comma decimal below alters the table: POWER keeps Amount 2.5 and
    // Value 3.
    tags.AddFilter(QStringLiteral("power"), QStringLiteral("2.5"), QStringLiteral("x"));
    tags.AddFilter(QStringLiteral("power"), QStringLiteral("2,5"), QStringLiteral("3"));
    ASSERT_EQ(tags.Filters().Count(), 1);
    EXPECT_EQ(tags.Filters().Key(0), QStringLiteral("POWER"));
    EXPECT_EQ(tags.Filters().Object(0)->Value, 3);
    EXPECT_EQ(tags.Filters().Object(0)->Amount, 2.5);
    tags.SetValue(1, QStringLiteral("power"), 1);
    tags.Clear();
    EXPECT_EQ(tags.Values().Count() + tags.GetNameCount() + tags.GetRuleCount() + tags.Filters().Count(), 0);
}

TEST(TDeckTags, ListPadsValuesAndCardsSoThatTextOrderIsNumericOrder) {
    TDeckTags tags;
    // With no tags stored, the list falls back to the plain card numbers from 1 up to the
    // argument.
    EXPECT_EQ(tags.GetListText(2), QStringLiteral("CARD 1\nCARD 2\n"));
    tags.SetValue(12, QStringLiteral("STRENGTH"), 7.5);
    tags.SetValue(100, QStringLiteral("STRENGTH"), -12);
    tags.SetValue(100, QStringLiteral("ZERO"), 0);
    // Card 12 becomes 012 to match the three digits of 100, and 7.5 becomes 07.5 to match the two
    // digits of 12. A zero value is left out together with its parentheses.
    EXPECT_EQ(tags.GetListText(2), QStringLiteral("STRENGTH (07.5) 012\nSTRENGTH (-12) 100\nZERO 100\n"));
}

}  // namespace
}  // namespace tavomir
