// The TAGS tests of the hand simulator on chosen hands: patterns, runs with aliases, exact and
// at-least values, and rules of several parts.
#include <gtest/gtest.h>

#include "deck/TDeckTags.h"
#include "table/TSimulatorTables.h"

namespace tavomir {
namespace {

struct TRuleCase {
    const char* Tags;
    const char* Schema;
    std::vector<double> Values;  // of tag VALUE, one card each, in the order drawn
    std::vector<double> Seeds;   // of tag SEED; none when empty
    bool Met;
};

void PrintTo(const TRuleCase& rule, std::ostream* out) { *out << rule.Schema; }

class TagRuleTest : public ::testing::TestWithParam<TRuleCase> {};

TEST_P(TagRuleTest, TheRuleIsMetByExactlyTheHandsItDescribes) {
    const TRuleCase& rule = GetParam();
    TDeckTags tags;
    std::vector<int> hand;
    for (std::size_t index = 0; index < rule.Values.size(); ++index) {
        const int card = int(index) + 1;
        tags.SetValue(card, QStringLiteral("value"), rule.Values[index]);
        if (index < rule.Seeds.size()) tags.SetValue(card, QStringLiteral("seed"), rule.Seeds[index]);
        hand.push_back(card);
    }
    tags.AddRule(QString::fromUtf8(rule.Tags).toUpper(), QString::fromUtf8(rule.Schema), QStringLiteral("Rule"));
    const TSimulatorTables tables(tags, int(rule.Values.size()));
    TRuleScratch scratch;
    EXPECT_EQ(tables.Rule(0).Holds(hand, tables, scratch), rule.Met);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, TagRuleTest,
    ::testing::Values(
        TRuleCase{"value", "$aabbb", {3, 3, 3, 5, 5}, {}, true},        // full house
        TRuleCase{"value", "$aabbb", {5, 3, 5, 3, 3}, {}, true},        // in any order
        TRuleCase{"value", "$aabbb", {3, 3, 3, 3, 5}, {}, false},       // four of a kind is no full house
        TRuleCase{"value", "$AAbbb", {3, 3, 3, 5, 5}, {}, true},        // chunks compared without case
        TRuleCase{"value", "$$aaaa", {4, 2, 9}, {}, false},             // width 2: one chunk twice
        TRuleCase{"value", "$$aaaa", {4, 9, 4}, {}, true},
        TRuleCase{"value", "$aab", {4, 4, 2, 2, 9}, {}, true},
        TRuleCase{"value", "\u00A31111!1>14", {10, 11, 12, 13, 1}, {}, true},  // through the alias
        TRuleCase{"value", "\u00A31111!1>14", {2, 3, 4, 5, 6}, {}, true},
        TRuleCase{"value", "\u00A31111!1>14", {6, 2, 5, 3, 4}, {}, true},
        TRuleCase{"value", "\u00A31111!1>14", {2, 3, 4, 5, 5}, {}, false},
        TRuleCase{"value", "\u00A31111!1>14", {9, 10, 11, 12, 1}, {}, false},
        TRuleCase{"value", "\u00A31111", {10, 11, 12, 13, 1}, {}, false},     // no alias, no run
        TRuleCase{"value", "\u00A311", {1.5, 2.5, 3.5}, {}, false},          // values no integers
        TRuleCase{"value", "\u00A31x", {1, 2, 3}, {}, false},                 // a chunk no integer
        TRuleCase{"value", "\u00A31!x>1!2.5>3", {1, 2.5}, {}, false},       // 2.5 read as 3: 1, 3
        TRuleCase{"value", "\u00A32!x>1!2.5>3", {1, 2.5}, {}, true},
        TRuleCase{"value", "==1011121301", {10, 11, 12, 13, 1}, {}, true},
        TRuleCase{"value", "==1011121301", {10, 11, 12, 13, 2}, {}, false},
        TRuleCase{"value", "=77", {7, 7, 7}, {}, false},    // three sevens, two asked for exactly
        TRuleCase{"value", "+77", {7, 7, 7}, {}, true},     // at least two
        TRuleCase{"value", "+77", {7, 2, 3}, {}, false},
        TRuleCase{"value", "+7x", {7, 2, 3}, {}, true},     // a chunk that is no integer is dropped
        TRuleCase{"value", "*7", {7}, {}, false},           // no test symbol: never met
        TRuleCase{"seed|value", "$aaaaa|==1011121301", {10, 11, 12, 13, 1}, {2, 2, 2, 2, 2}, true},  // royal flush
        TRuleCase{"seed|value", "$aaaaa|==1011121301", {10, 11, 12, 13, 1}, {2, 2, 2, 2, 3}, false},
        TRuleCase{"seed|value", "$aaaaa|==1011121301", {10, 11, 12, 13, 9}, {2, 2, 2, 2, 2}, false}));

TEST(TagRuleTableTest, ARuleCountsUnderTheNameOfItsLastPart) {
    TDeckTags tags;
    tags.SetValue(1, QStringLiteral("value"), 1);
    tags.AddRule(QStringLiteral("SEED|VALUE"), QStringLiteral("$aaaaa|==1011121301"), QStringLiteral("Royal flush"));
    tags.AddRule(QStringLiteral("VALUE"), QStringLiteral("+1|+2"), QStringLiteral("One|Two"));
    tags.AddRule(QStringLiteral("VALUE"), QStringLiteral("+1"), QStringLiteral("Royal flush"));
    const TSimulatorTables tables(tags, 1);
    EXPECT_EQ(tables.Rule(0).CountedName(), QStringLiteral("Royal flush"));
    EXPECT_EQ(tables.Rule(0).Parts()[0].Tag, tables.TagIndex(QStringLiteral("VALUE")));  // the part of item 1
    EXPECT_EQ(tables.Rule(0).Parts()[1].Tag, -1);                                       // SEED: no card has it
    EXPECT_EQ(tables.Rule(1).CountedName(), QStringLiteral("One"));
    EXPECT_EQ(tables.RuleTarget(0), 0);
    EXPECT_EQ(tables.RuleTarget(1), -1);  // "One" names no rule
    EXPECT_EQ(tables.RuleTarget(2), 0);
    EXPECT_EQ(tables.GetRulePart(1, 2), QStringLiteral("+1|+2"));
    EXPECT_EQ(tables.GetRulePart(1, 4), QString());
    EXPECT_EQ(tables.GetTagValue(1, QStringLiteral("value")), 1.0);
    EXPECT_EQ(tables.GetTagValue(2, QStringLiteral("value")), 0.0);
    EXPECT_EQ(tables.GetTagName(1), QString());
}

}  // namespace
}  // namespace tavomir
