// Inputs found by fuzzing the readers of script texts that once crashed, hung or overflowed: each
// must now give a result at once.
#include <gtest/gtest.h>

#include <cmath>

#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/Dice.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/TScriptContext.h"
#include "vocabulary/Sequences.h"

using namespace tavomir;

namespace {

TarCounter& Counter(TarCounters& counters, char letter) { return counters.Counters[static_cast<std::size_t>(letter - 'A')]; }

// Counter C as a die the way DICE leaves it.
TarCounters CountersWithDieC(const QString& faces, const QString& count, const QString& mode, int rerolls = 0) {
    TarCounters counters;
    TarCounter& die = Counter(counters, 'C');
    die.IsDice = true;
    die.IsSet = true;
    die.DiceFaces = faces;
    die.DiceCount = count;
    die.DiceMode = mode;
    die.DiceDefaultX = 1;
    die.DiceDefaultY = 6;
    die.Rerolls = rerolls;
    return counters;
}

}  // namespace

TEST(HostileInput, SpansTooLargeToExpandStayAsWritten) {
    EXPECT_EQ(RangeToList(u"1-2000000000", true), QStringList{"1-2000000000"});
    EXPECT_EQ(RangeToList(u"5,-2147483648#2147483647", false), (QStringList{"5", "-2147483648#2147483647"}));
    EXPECT_EQ(CountRangeItems(u"1-100000"), MaxExpandedItems);
    EXPECT_EQ(CountRangeItems(u"7,1-100000"), 2);  // the span would take the list past the limit
    EXPECT_EQ(CompactRange(u"1-2000000000,4"), "4");
    EXPECT_TRUE(CardInRange(u"1-2000000000", 1999999999, 5));  // tests never expand
    EXPECT_EQ(MergeRanges(u"1-2000000000", u"1").Error, InvalidCardNumberMessage(u"1-2000000000"));

    const TRangeResult<QString> repeated = ExpandRangeDollar(u"1-3", QStringLiteral("A>") + QString(60000, u'A'));
    ASSERT_TRUE(repeated.IsOk());
    EXPECT_EQ(repeated.Value.count(u',') + 1, MaxExpandedItems);
    EXPECT_EQ(ExpandRangeDollar(u"1-2000000000", u"AB>BA").Value, "1-2000000000");
}

// Ranges whose cards would have been listed one by one to find a card's place in text order.
TEST(HostileInput, SequencesOverHugeRanges) {
    EXPECT_EQ(SequenceItemForCard("1-200000000", "a|b|c", 4, false), "a");
    EXPECT_EQ(SequenceItemForCard("1-200000000", "a|b|c", 200000000, false), "b");
    EXPECT_EQ(ExpandSequence("5--2000000000", "x|y", -3, false), "y");
}

TEST(HostileInput, ShiftedCardsLeavingTheIntegerRange) {
    const struct {
        QString Range;
        int Offset;
        QString Expected;
    } cases[] = {
        {"-15,110", -2147483647, "-2147483537"},
        {"2147483647", 1, ""},
        {"2147483640-2147483647", 5, "2147483645-2147483647"},
    };
    for (const auto& c : cases) EXPECT_EQ(RangeShift(c.Range, c.Offset), c.Expected) << c.Range.toStdString();
}

TEST(HostileInput, NumberedNamesAtTheIntegerLimitsOrTooMany) {
    const std::pair<QString, QStringList> cases[] = {
        {"A2147483647..A2147483647", {"A2147483647"}},
        {"A2147483646..A2147483647", {"A2147483646", "A2147483647"}},
        {"A1..A2000000000", {"A1..A2000000000"}},
        {"A0..A2147483647", {"A0..A2147483647"}},
    };
    for (const auto& [item, expected] : cases) {
        QStringList list = {item};
        ExpandNumberedNames(list, 0);
        EXPECT_EQ(list, expected) << item.toStdString();
    }
}

TEST(HostileInput, NumberedNamesPastTheLimitOfTheList) {
    QStringList list(5, QStringLiteral("A1..A30000"));
    for (int index = 4; index >= 0; --index) ExpandNumberedNames(list, index);
    ASSERT_EQ(list.size(), 2 + 3 * 30000);
    EXPECT_EQ(list.first(3), (QStringList{"A1..A30000", "A1..A30000", "A1"}));
    EXPECT_EQ(list.back(), "A30000");
}

// Each row once recursed until the stack ran out or rolled for hours; its value is checked where
// the allowance of 1,000 faces fixes it.
TEST(HostileInput, DiceThatRollWithoutEnd) {
    const struct {
        QString Faces;
        QString Count;
        QString Mode;
        int Rerolls;
        QString Expression;
        double Expected;  // NAN: any number will do
    } cases[] = {
        {"1", "7+C", "+", 0, "C", 7},                       // the count names its own die: C reads 0 there
        {"{C}", "1", "+", 0, "C", 0},                       // so does a face
        {"1", "X", "+", 0, "100000000C", 1000},             // a hundred million dice
        {"1", "1", "+", 0, "101000005D+C", NAN},            // the same for the default die D
        {"1**", "1", "+", 2147483647, "C", NAN},            // every face rolled again
        {"2-C\u00ac1<", "", "4", 0, "-C", NAN},             // the roll's text names the die again
        {"-1$6ABC++1", "\x03", "", 0, "0C", NAN},           // and again through counters A and B
        {"C-C", "2", "", 0, "C*C", NAN},                    // and twice over
        {"=-6>>", "76", "1)+=(6>>", 0, "C+C", NAN},         // chains of a hundred links, nested as deep
        {"1G-AF>A$CDE", "2", "", 0, "+1\nC", NAN},          // faces listed again for every roll
        {"1-99999", "1", "+", 0, QString(2000, u'C'), NAN},   // a hundred thousand faces, a thousand times
    };
    for (const auto& c : cases) {
        TScriptContext script;
        script.Random.Seed(99);
        TarCounters counters = CountersWithDieC(c.Faces, c.Count, c.Mode, c.Rerolls);
        const double value = EvaluateExpression(c.Expression, counters, script);
        if (!std::isnan(c.Expected)) {
            EXPECT_EQ(value, c.Expected) << c.Expression.toStdString() << " with faces " << c.Faces.toStdString();
        }
        RollDice(3, 2, 6, counters, script);
    }
}

TEST(HostileInput, ExpressionsNestedBeyondTheStack) {
    TarCounters counters;
    TScriptContext script;
    EXPECT_EQ(EvaluateExpression(QString(5000, u'(') + u'1' + QString(5000, u')'), counters, script), 0);
    EXPECT_EQ(EvaluateExpression(QString(150, u'{') + QStringLiteral("2+3") + QString(150, u'}'), counters, script), 5);
    EXPECT_TRUE(std::isfinite(EvaluateExpression(QString(5000, u'A'), counters, script)));
}

// Repeats and labels that bring blocks of their own once grew the text to millions of characters,
// each step rescanning all of it; the text may now grow by 16,384 characters.
TEST(HostileInput, BraceExpansionThatGrowsWithoutEnd) {
    const struct {
        QString A;
        QString B;
        QString Text;
        qsizetype MaxSize;
    } cases[] = {
        {"", "", "{abX100000}", 16384},
        {"", "", "-={X3}", 6},
        {"\uFFFD\u00ABan'A{\x01{", "+}+\u00BBA \u00AB[", "A}\u00DF{{{{{{\u00DFA{X4A{X44*2}", 16384 + 40},
        {"{[A]?1}{[A]?1}", "", "{[A]?1}", 16384 + 7},
        {"\u00ABA\u00BB\u00ABA\u00BB", "", "\u00ABA\u00BB", 16384 + 3},
    };
    for (const auto& c : cases) {
        const TLabelList labels = {{"[A]", c.A}, {"[B]", c.B}};
        TarCounters counters;
        counters.CardNumber = 3;
        TScriptContext script;
        const QString expanded = ExpandBraces(c.Text, counters, &labels, true, script);
        EXPECT_LE(expanded.size(), c.MaxSize) << c.Text.toStdString();
        EXPECT_FALSE(expanded.isEmpty()) << c.Text.toStdString();
    }
}
