// The hand simulator's card run: the same results on any number of threads, the TAGS tests on
// chosen hands, TAGF filters, drawing without and with reinsertion, and the report's lines.
#include <gtest/gtest.h>

#include "deck/TDeckTags.h"
#include "table/THandSampler.h"
#include "table/TThreadSim.h"

namespace tavomir {
namespace {

// Fifty-two cards: SEED 1 to 4 by thirteens, VALUE 1 to 13 within each seed.
TDeckTags PlayingCards() {
    TDeckTags tags;
    for (int card = 1; card <= 52; ++card) {
        // Integer division gives the seed and the remainder the value: card 14 is 13 / 13 + 1 =
        // seed 2 with value 13 % 13 + 1 = 1, and card 52 is seed 4 with value 13.
        tags.SetValue(card, QStringLiteral("seed"), (card - 1) / 13 + 1);
        tags.SetValue(card, QStringLiteral("value"), (card - 1) % 13 + 1);
    }
    return tags;
}

// The fixed seed makes each run repeatable, so the tolerances in these tests cannot fail by
// chance. Fields not set here keep their defaults; tests that need more hands or reinsertion set
// them afterwards.
THandSettings Settings(long long samples, int handSize, int threads = 1) {
    THandSettings settings;
    settings.Samples = samples;
    settings.HandSize = handSize;
    settings.Threads = threads;
    settings.Seed = 20261214;
    return settings;
}

TSimulationReport RunReport(const TDeckTags& tags, int cards, const THandSettings& settings) {
    // The sampler and its tables are temporaries that live until the end of this statement, so
    // they outlast the run. A failed run is recorded as a test failure and gives the caller an
    // empty report.
    const TResult<TSimulationReport> report = THandSampler(TSimulatorTables(tags, cards)).Run(settings);
    EXPECT_TRUE(report.HasValue()) << report.Reason().toStdString();
    return report.ValueOr({});
}

QStringList Labels(const TSimulationSeries& series) {
    QStringList labels;
    for (const TSimulationBar& bar : series.Bars) labels.append(bar.Label);
    return labels;
}

TEST(HandSamplerTest, AFixedSeedGivesTheSameResultsOnOneAndOnSixtyFourThreads) {
    TDeckTags tags = PlayingCards();
    tags.AddRule(QStringLiteral("value"), QStringLiteral("$aabbb"), QStringLiteral("Full house"));
    tags.AddRule(QStringLiteral("value"), QStringLiteral("\u00A31111!1>14"), QStringLiteral("Straight"));
    // Ten samples are fewer than 64 threads, so some threads have nothing to do, and 20000 / 64 =
    // 312.5 cannot be split evenly. Neither may change the result.
    for (const long long samples : {10LL, 20000LL}) {
        const TSimulationReport single = RunReport(tags, 52, Settings(samples, 5, 1));
        for (const int threads : {2, 8, 64}) {
            const TSimulationReport split = RunReport(tags, 52, Settings(samples, 5, threads));
            EXPECT_EQ(split.Lines, single.Lines) << threads << " threads, " << samples << " samples";
            EXPECT_TRUE(split.Series == single.Series) << threads << " threads, " << samples << " samples";
        }
    }
    // A sampler that ignored its seed would pass the comparisons above, so another seed has to
    // give other lines.
    THandSettings otherSeed = Settings(20000, 5);
    otherSeed.Seed = 7;
    EXPECT_NE(RunReport(tags, 52, otherSeed).Lines, RunReport(tags, 52, Settings(20000, 5)).Lines);
}

TEST(HandSamplerTest, TheReportGivesAveragesBarsInOrderAndRuleShares) {
    TDeckTags tags = PlayingCards();
    tags.AddRule(QStringLiteral("seed"), QStringLiteral("+"), QStringLiteral("Any hand"));
    // Seeds run from 1 to 4, so no hand meets this rule. It still gets a line, with a share of
    // zero.
    tags.AddRule(QStringLiteral("seed"), QStringLiteral("=9"), QStringLiteral("Never"));
    // With one card a hand the averages are those of the deck: (1 + 4) / 2 = 2.5 for the seed and
    // (1 + 13) / 2 = 7 for the value.
    const TSimulationReport report = RunReport(tags, 52, Settings(26000, 1));
    ASSERT_EQ(report.Lines.size(), 4);
    EXPECT_TRUE(report.Lines[0].startsWith(u"SEED = ")) << report.Lines[0].toStdString();
    // The 7 skips "SEED = "; the longer "VALUE = " below needs 8.
    EXPECT_NEAR(report.Lines[0].mid(7).toDouble(), 2.5, 0.05);
    EXPECT_TRUE(report.Lines[1].startsWith(u"VALUE = ")) << report.Lines[1].toStdString();
    EXPECT_NEAR(report.Lines[1].mid(8).toDouble(), 7.0, 0.1);
    // The average has one digit before the point, so equal length means four decimals.
    EXPECT_EQ(report.Lines[1].size(), QStringLiteral("VALUE = 7.0000").size());
    EXPECT_EQ(report.Lines[2], QStringLiteral("Any hand = 100.0000%"));
    EXPECT_EQ(report.Lines[3], QStringLiteral("Never = 0.0000%"));
    ASSERT_EQ(report.Series.size(), 2u);
    EXPECT_TRUE(report.ShowLegend);
    EXPECT_EQ(report.Series[1].Title, QStringLiteral("VALUE"));
    EXPECT_EQ(Labels(report.Series[1]), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}));
    for (const TSimulationBar& bar : report.Series[1].Bars) EXPECT_NEAR(bar.Value, 1.0 / 13, 0.01) << bar.Label.toStdString();
}

TEST(HandSamplerTest, AverageAndBarsUseTheThousandsAndDecimalsOfTheLocale) {
    TDeckTags tags;
    tags.SetValue(1, QStringLiteral("gold"), 1234.5);
    const TSimulationReport report = RunReport(tags, 1, Settings(3, 1));
    EXPECT_EQ(report.Lines, QStringList({"GOLD = 1,234.5000"}));
    ASSERT_EQ(report.Series.size(), 1u);
    EXPECT_FALSE(report.ShowLegend);
    // The bar's label has neither the thousands separator nor the padded decimals of the line. All
    // three samples total 1234.5, hence the single bar of 1.0.
    EXPECT_EQ(report.Series[0].Bars, std::vector<TSimulationBar>({{"1234.5", 1.0}}));
}

TEST(HandSamplerTest, ADeckWithoutTagsOrRulesReportsNothing) {
    // RunReport expects success, so having nothing to count is a valid run with an empty report,
    // unlike a run without samples.
    const TSimulationReport report = RunReport(TDeckTags(), 10, Settings(100, 5));
    EXPECT_TRUE(report.Lines.isEmpty());
    EXPECT_TRUE(report.Series.empty());
}

TEST(HandSamplerTest, NoSamplesAreRefusedWithAMessage) {
    // This test calls the sampler itself because RunReport would count the refusal as a failure.
    const TResult<TSimulationReport> report = THandSampler(TSimulatorTables(PlayingCards(), 52)).Run(Settings(0, 5));
    ASSERT_TRUE(report.IsFailed());
    EXPECT_EQ(report.Reason(), TSimulationReport::NoSamplesMessage());
}

TEST(HandSamplerTest, ThreadItemsGoFromOneToSixtyFour) {
    // Item n stands for 2 to the power n threads, so item 3 is 8. An item outside 0 to 6 falls
    // back to one thread.
    EXPECT_EQ(THandSampler::ThreadsOfItem(0), 1);
    EXPECT_EQ(THandSampler::ThreadsOfItem(3), 8);
    EXPECT_EQ(THandSampler::ThreadsOfItem(6), 64);
    EXPECT_EQ(THandSampler::ThreadsOfItem(7), 1);
    EXPECT_EQ(THandSampler::ThreadsOfItem(-1), 1);
}

// Three cards worth 1 each, dealt two hands of five.
TEST(HandSamplerTest, WithoutReinsertionLaterHandsRunShortAndWithItEveryHandIsFull) {
    TDeckTags tags;
    for (int card = 1; card <= 3; ++card) tags.SetValue(card, QStringLiteral("one"), 1);
    THandSettings settings = Settings(50, 5);
    settings.HandCount = 2;
    const TSimulationReport drawn = RunReport(tags, 3, settings);
    // The first hand takes all three cards and the second finds none. The average adds up the
    // hands of a sample, 3 + 0, while the bars count each hand's total by itself: 50 / 50 = 1.0
    // for "0" and for "3".
    EXPECT_EQ(drawn.Lines, QStringList({"ONE = 3.0000"}));
    EXPECT_EQ(drawn.Series[0].Bars, std::vector<TSimulationBar>({{"0", 1.0}, {"3", 1.0}}));
    settings.Reinsert = true;
    const TSimulationReport reinserted = RunReport(tags, 3, settings);
    // Cards go back after each draw, so both hands reach five cards: 5 + 5 = 10 a sample, and the
    // bar "5" gets 100 hands / 50 samples = 2.0.
    EXPECT_EQ(reinserted.Lines, QStringList({"ONE = 10.0000"}));
    EXPECT_EQ(reinserted.Series[0].Bars, std::vector<TSimulationBar>({{"5", 2.0}}));
}

TEST(HandSamplerTest, ATagFilterChoosesTheFirstCardOfEveryHand) {
    TDeckTags tags = PlayingCards();
    tags.AddFilter(QStringLiteral("seed"), QStringLiteral("1"), QStringLiteral("1"));
    tags.AddRule(QStringLiteral("seed"), QStringLiteral("+1"), QStringLiteral("Seed 1 drawn"));
    const TSimulatorTables tables(tags, 52);
    // The worker is run directly, over all 2000 samples, because its tally shows the raw totals
    // that a report turns into shares.
    TThreadSim worker(tables, Settings(2000, 1), 0, 2000);
    worker.Execute();
    // Index 0 is the seed, the first tag set. The map is keyed by a hand's total, so a single key
    // of 1 proves that no one-card hand drew another seed.
    const auto& seeds = worker.Tally().Totals[0];
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_EQ(seeds.begin()->first, 1.0);
    // The other two cards of a hand are free, but the first is enough to meet the rule each time.
    EXPECT_EQ(RunReport(tags, 52, Settings(500, 3)).Lines.last(), QStringLiteral("Seed 1 drawn = 100.0000%"));
}

TEST(HandSamplerTest, AFilterNoCardMeetsSkipsTheDrawInsteadOfSearchingForEver) {
    TDeckTags tags = PlayingCards();
    // No card has seed 9, so the second draw of each hand has no candidate and the hand ends up
    // with two cards instead of three.
    tags.AddFilter(QStringLiteral("seed"), QStringLiteral("9"), QStringLiteral("2"));
    const TSimulationReport report = RunReport(tags, 52, Settings(100, 3));
    ASSERT_EQ(report.Series.size(), 2u);
    double seedTotal = 0;
    // Label times share, added over the bars, gives back the average total: a bar "5" with a share
    // of 0.25 adds 1.25. The upper bound below is two cards of seed 4.
    for (const TSimulationBar& bar : report.Series[0].Bars) seedTotal += bar.Label.toDouble() * bar.Value;
    EXPECT_GE(seedTotal, 2.0);  // two cards a hand, at least 1 each
    EXPECT_LE(seedTotal, 8.0);
}

TEST(HandSamplerTest, ARuleMetInTwoHandsOfASampleCountsOnce) {
    TDeckTags tags = PlayingCards();
    tags.AddRule(QStringLiteral("value"), QStringLiteral("+"), QStringLiteral("Always"));
    THandSettings settings = Settings(40, 2);
    settings.HandCount = 2;
    // Both hands of each sample meet the rule. Counted by hand this would be 80 / 40 = 200%;
    // counted by sample it is 40 / 40.
    EXPECT_EQ(RunReport(tags, 52, settings).Lines.last(), QStringLiteral("Always = 100.0000%"));
}

TEST(HandSamplerTest, RulesOfOneNameCountUnderTheFirstOfThem) {
    TDeckTags tags = PlayingCards();
    tags.AddRule(QStringLiteral("value"), QStringLiteral("+"), QStringLiteral("Twice"));
    tags.AddRule(QStringLiteral("value"), QStringLiteral("+"), QStringLiteral("Twice"));
    const TSimulationReport report = RunReport(tags, 52, Settings(30, 2));
    // The first two lines are the tag averages. Both rules are met in each sample, yet the hits go
    // to the first rule alone, and only once a sample, so it shows 100% rather than 200%.
    EXPECT_EQ(report.Lines.mid(2), QStringList({"Twice = 100.0000%", "Twice = 0.0000%"}));
}

}  // namespace
}  // namespace tavomir
