// The dice page of the hand simulator: evaluating the items and reporting their results.
#include "table/TDiceRun.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "deck/TDeck.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// How often each integer result came up, by its text.
using TResultCounts = std::map<QString, long long>;

// The braces turn the whole item into one expression for ExpandBraces, which works on the deck's
// own counters, labels and run state.
void EvaluateItem(TDeck& deck, const QString& item, TResultCounts& counts) {
    const QString result = ExpandBraces(u'{' + item + u'}', deck.Run().Counters, &deck.Labels(), false, deck.Run());
    // A result that is no integer is left out of the counts, but its sample still stands in the
    // divisor of the shares, so these can add up to less than 100%.
    if (ParseInteger(result)) ++counts[result];
}

TSimulationReport Report(const QString& expression, const TResultCounts& counts, long long samples) {
    std::vector<std::pair<QString, long long>> results(counts.begin(), counts.end());
    // The map orders its keys as text, which puts "10" before "2", so the results are sorted again
    // by number. Being stable, the sort leaves texts of equal value in the map's order.
    std::stable_sort(results.begin(), results.end(), [](const auto& a, const auto& b) {
        return ParseInteger(a.first).value_or(0) < ParseInteger(b.first).value_or(0);
    });
    TSimulationReport report;
    // The series has to be there before the loop, which adds its bars through Series.back(). A
    // result counted 250 times in 1000 samples gets a log line of 25% and a bar of 0.25. With two
    // items there are up to 2000 results over the same 1000 samples, so the shares can add up to
    // 200%.
    report.Series.push_back({expression, {}});
    for (const auto& [value, count] : results) {
        report.AddShare(value, count, samples);
        report.Series.back().Bars.push_back({value, double(count) / double(samples)});
    }
    return report;
}

}  // namespace

QStringList TDiceRun::Items(const QString& expression) {
    TStringListD list(u'|');
    list.SetDelimitedText(expression);
    QStringList items;
    for (const QString& item : list.Items())
        if (!item.trimmed().isEmpty()) items.append(item.trimmed());
    return items;
}

TResult<TSimulationReport> TDiceRun::Run(TDeck& deck, const QString& expression, long long samples,
                                         const std::function<void()>& beforeRound) {
    // Only a wholly empty text is refused here. "|" passes, yields no items and ends in a report
    // whose one series has no bars.
    if (expression.isEmpty()) return TResult<TSimulationReport>::Failed(NoExpressionMessage());
    if (samples < 1) return TResult<TSimulationReport>::Failed(TSimulationReport::NoSamplesMessage());
    const QStringList items = Items(expression);
    TResultCounts counts;
    if (beforeRound) {
        // The action comes first in each round, so all items of a round are evaluated on the state
        // it left. The items were split before the first round and stay the same throughout.
        for (long long round = 0; round < samples; ++round) {
            beforeRound();
            for (const QString& item : items) EvaluateItem(deck, item, counts);
        }
    } else {
        for (const QString& item : items)
            for (long long sample = 0; sample < samples; ++sample) EvaluateItem(deck, item, counts);
    }
    return Report(expression, counts, samples);
}

}  // namespace tavomir
