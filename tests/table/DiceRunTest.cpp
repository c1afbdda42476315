// The dice page of the hand simulator on a built deck: counters made dice by DICE, several items,
// a round action between samples, and what is refused.
#include <gtest/gtest.h>

#include "output/BuildServices.h"
#include "render/BuildTestDeck.h"
#include "table/TDiceRun.h"

namespace tavomir {
namespace {

// The constructor registers the build services with the executors and steps that BuildDiceDeck
// later hands to the build driver. Each test here calls BuildDiceDeck before its first run, as the
// expressions need A and B from a built deck.
class DiceRunTest : public TBuildTestDeck {
protected:
    DiceRunTest() { RegisterBuildServices(Executors, Steps, Log); }

    // A card whose script makes counter A a die of three faces and B a plain counter of 4.
    void BuildDiceDeck() {
        Engine.ValidateDeck(Deck, QStringLiteral("CARDS=1\nCARDSIZE=6,9\nDICE=1, A, 1-3\nCOUNTER=1, B, 4\n"), Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        ASSERT_TRUE(Deck.Document().Built) << LogText().toStdString();
    }
};

TEST_F(DiceRunTest, ADieMadeByDiceGivesEachFaceAboutEquallyOften) {
    BuildDiceDeck();
    const TResult<TSimulationReport> run = TDiceRun::Run(Deck, QStringLiteral("A"), 3000);
    ASSERT_TRUE(run.HasValue()) << run.Reason().toStdString();
    const TSimulationReport& report = run.Value();
    ASSERT_EQ(report.Series.size(), 1u);
    EXPECT_EQ(report.Series[0].Title, QStringLiteral("A"));
    EXPECT_FALSE(report.ShowLegend);
    ASSERT_EQ(report.Series[0].Bars.size(), 3u);
    for (int face = 0; face < 3; ++face) {
        EXPECT_EQ(report.Series[0].Bars[std::size_t(face)].Label, QString::number(face + 1));
        // With 3000 samples the share of a face strays from 1/3 by about 0.0086 (one standard
        // deviation), so 0.05 leaves ample room for chance.
        EXPECT_NEAR(report.Series[0].Bars[std::size_t(face)].Value, 1.0 / 3, 0.05);
        EXPECT_TRUE(report.Lines[face].startsWith(QString::number(face + 1) + QStringLiteral(" = ")));
        EXPECT_TRUE(report.Lines[face].endsWith(u'%'));
    }
}

TEST_F(DiceRunTest, EveryItemFeedsTheSameResultsSortedAsNumbers) {
    BuildDiceDeck();
    // The blank item is dropped and three remain: A*4 gives 4, 8 or 12, B+6 gives 10, and 1/2 is
    // no integer, so it adds no bar.
    const TResult<TSimulationReport> run = TDiceRun::Run(Deck, QStringLiteral(" A*4 | | B+6 | 1/2"), 200);
    ASSERT_TRUE(run.HasValue());
    QStringList labels;
    double total = 0;
    for (const TSimulationBar& bar : run.Value().Series[0].Bars) {
        labels.append(bar.Label);
        total += bar.Value;
    }
    // Sorted as text, "10" and "12" would come before "4".
    EXPECT_EQ(labels, QStringList({"4", "8", "10", "12"}));
    EXPECT_DOUBLE_EQ(total, 2.0);  // two items that give integers
    EXPECT_TRUE(run.Value().Lines.contains(QStringLiteral("10 = 100.0000%")));
}

TEST_F(DiceRunTest, WithARoundActionItRunsBeforeEachSampleAndEveryItemOnceARound) {
    BuildDiceDeck();
    int rounds = 0;
    const TResult<TSimulationReport> run = TDiceRun::Run(Deck, QStringLiteral("B|B"), 25, [&] { ++rounds; });
    ASSERT_TRUE(run.HasValue());
    EXPECT_EQ(rounds, 25);
    // Both items give 4 in each round, so one bar collects 50 results. Shares are taken of the 25
    // samples, not of the results: 50 / 25 = 200%.
    EXPECT_EQ(run.Value().Lines, QStringList({"4 = 200.0000%"}));
}

TEST_F(DiceRunTest, AnEmptyExpressionAndNoSamplesAreRefused) {
    BuildDiceDeck();
    // The sample count is valid here, and the expression is valid in the run below, so each
    // refusal has one possible cause.
    const TResult<TSimulationReport> empty = TDiceRun::Run(Deck, QString(), 10);
    ASSERT_TRUE(empty.IsFailed());
    EXPECT_EQ(empty.Reason(), QStringLiteral("You must specify an expression"));
    const TResult<TSimulationReport> none = TDiceRun::Run(Deck, QStringLiteral("A"), 0);
    ASSERT_TRUE(none.IsFailed());
    EXPECT_EQ(none.Reason(), TSimulationReport::NoSamplesMessage());
}

TEST(DiceItemsTest, ItemsAreTrimmedAndEmptyOnesLeftOut) {
    EXPECT_EQ(TDiceRun::Items(QStringLiteral(" D | 2D6||  ")), QStringList({"D", "2D6"}));
    EXPECT_EQ(TDiceRun::Items(QStringLiteral("A")), QStringList({"A"}));
}

}  // namespace
}  // namespace tavomir
