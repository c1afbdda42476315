// The hand simulator's card run: workers, the merge of their counts and the report.
#include "table/THandSampler.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "deck/TDeck.h"
#include "table/TThreadSim.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

constexpr int MaxThreadItem = 6;

// The key a hand total sorts by among its tag's totals: the total in hundredths, padded.
QString TotalKey(double total) {
    return QString::number(RoundHalfEven(total * 100)).rightJustified(10, u'0') + u'|' + FloatToLocaleStr(total);
}

}  // namespace

THandSampler THandSampler::OfDeck(const TDeck& deck) {
    return THandSampler(TSimulatorTables(deck.CardState().Carried.Tags, deck.Cards().CardCount));
}

int THandSampler::ThreadsOfItem(int item) { return item >= 0 && item <= MaxThreadItem ? 1 << item : 1; }

TResult<THandSampler::TMerged> THandSampler::Count(const THandSettings& settings) const {
    if (settings.Samples < 1) return TResult<TMerged>::Failed(TSimulationReport::NoSamplesMessage());
    const long long threads = std::max(1, settings.Threads);
    const long long share = settings.Samples / threads;
    std::vector<std::unique_ptr<TThreadSim>> workers;
    for (long long worker = 0; worker < threads; ++worker) {
        const long long samples = worker + 1 < threads ? share : settings.Samples - share * (threads - 1);
        workers.push_back(std::make_unique<TThreadSim>(FTables, settings, share * worker, samples));
        workers.back()->Start();
    }
    for (const auto& worker : workers) worker->Wait();
    TMerged merged;
    merged.Totals.resize(std::size_t(FTables.TagCount()));
    merged.RuleSamples.assign(std::size_t(FTables.RuleCount()), 0);
    for (const auto& worker : workers) MergeWorker(worker->Tally(), merged);
    while (!workers.empty()) workers.pop_back();
    return merged;
}

// A worker's rule entries carry the rules' names; each adds to the first merged entry of its name.
void THandSampler::MergeWorker(const THandTally& tally, TMerged& merged) const {
    for (std::size_t tag = 0; tag < tally.Totals.size(); ++tag)
        for (const auto& [total, hands] : tally.Totals[tag]) merged.Totals[tag][total] += hands;
    for (std::size_t rule = 0; rule < tally.RuleSamples.size(); ++rule) {
        const qsizetype first = FTables.RuleNames().indexOf(FTables.RuleNames()[qsizetype(rule)]);
        merged.RuleSamples[std::size_t(first)] += tally.RuleSamples[rule];
    }
}

TResult<TSimulationReport> THandSampler::Run(const THandSettings& settings) const {
    TResult<TMerged> merged = Count(settings);
    if (!merged) return TResult<TSimulationReport>::Failed(merged.Reason());
    return Report(merged.Value(), settings.Samples);
}

// The sums are taken from the merged totals in ascending order, so that they do not depend on
// how the samples were split over the workers.
TSimulationReport THandSampler::Report(const TMerged& merged, long long samples) const {
    TSimulationReport report;
    for (int tag = 0; tag < FTables.TagCount(); ++tag) {
        const std::map<double, long long>& totals = merged.Totals[std::size_t(tag)];
        double sum = 0.0;
        for (const auto& [total, hands] : totals) sum += total * double(hands);
        report.Lines.append(FTables.GetTagName(tag) + QStringLiteral(" = ") +
                            FormatThousandsFourDecimals(sum / double(samples)));
        report.Series.push_back(TotalsSeries(tag, totals, samples));
    }
    report.ShowLegend = report.Series.size() > 1;
    for (int rule = 0; rule < FTables.RuleCount(); ++rule)
        report.AddShare(FTables.RuleNames()[rule], merged.RuleSamples[std::size_t(rule)], samples);
    return report;
}

// One bar per distinct total text, in the order of the keys, compared without case.
TSimulationSeries THandSampler::TotalsSeries(int tag, const std::map<double, long long>& totals,
                                             long long samples) const {
    std::map<QString, std::pair<QString, long long>> keyed;
    for (const auto& [total, hands] : totals) {
        std::pair<QString, long long>& entry = keyed[TotalKey(total).toCaseFolded()];
        if (entry.first.isEmpty()) entry.first = FloatToLocaleStr(total);
        entry.second += hands;
    }
    TSimulationSeries series{FTables.GetTagName(tag), {}};
    for (const auto& [key, bar] : keyed) series.Bars.push_back({bar.first, double(bar.second) / double(samples)});
    return series;
}

}  // namespace tavomir
