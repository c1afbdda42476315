// THandSampler: the card run of the hand simulator. It splits the samples over its workers, waits
// for them, merges what they counted in the order they were made, and writes the report: per tag
// the average hand total and the share of every total, per TAGS rule the share of samples that
// met it.
#pragma once

#include <QString>

#include <map>
#include <vector>

#include "platform/TResult.h"
#include "table/THandSettings.h"
#include "table/TSimulationReport.h"
#include "table/TSimulatorTables.h"

namespace tavomir {

class TDeck;
struct THandTally;

class THandSampler {
public:
    // What the workers counted together.
    struct TMerged {
        std::vector<std::map<double, long long>> Totals;
        std::vector<long long> RuleSamples;  // per rule name of the tables, in script order
    };

    explicit THandSampler(TSimulatorTables tables) : FTables(std::move(tables)) {}
    // The tables of the deck's cards as its last validation and build left them.
    static THandSampler OfDeck(const TDeck& deck);

    // The threads of the items of the "Threads" group: 1, 2, 4 ... 64; 1 for any other item.
    static int ThreadsOfItem(int item);

    const TSimulatorTables& Tables() const { return FTables; }
    // Fails for a run of no samples, whose shares would be no numbers.
    TResult<TMerged> Count(const THandSettings& settings) const;
    TResult<TSimulationReport> Run(const THandSettings& settings) const;
    TSimulationReport Report(const TMerged& merged, long long samples) const;

private:
    void MergeWorker(const THandTally& tally, TMerged& merged) const;
    TSimulationSeries TotalsSeries(int tag, const std::map<double, long long>& totals, long long samples) const;

    TSimulatorTables FTables;
};

}  // namespace tavomir
