// TThreadSim: one worker of the hand simulator. It deals its share of the samples from its own
// copy of the deck's TAG tables on a thread of its own, and counts the hand totals of every tag
// and the samples in which each TAGS rule was met.
#pragma once

#include <thread>
#include <unordered_map>
#include <vector>

#include "table/THandSettings.h"
#include "table/TSimulatorTables.h"

namespace tavomir {

class TSampleRandom;

// What a worker counted: per tag, how many hands reached each total; per rule, the samples in
// which a hand met it (counted under the first rule of its name).
struct THandTally {
    std::vector<std::unordered_map<double, long long>> Totals;
    std::vector<long long> RuleSamples;
};

class TThreadSim {
public:
    // Made on the calling thread: the tables are copied here and nothing else is read later.
    TThreadSim(const TSimulatorTables& tables, const THandSettings& settings, long long firstSample,
               long long samples);
    // Waits for a thread still running.
    ~TThreadSim();
    TThreadSim(const TThreadSim&) = delete;
    TThreadSim& operator=(const TThreadSim&) = delete;

    void Start();
    void Wait();
    // The worker loop, on whichever thread calls it.
    void Execute();

    const TSimulatorTables& Tables() const { return FTables; }
    const THandTally& Tally() const { return FTally; }

private:
    void RunSample(long long sample);
    void DealHand(TSampleRandom& random);
    // The pool's index of the card drawn at that place of the hand; -1 when no card may go there.
    int PickIndex(int position, TSampleRandom& random);
    void CountHand();

    const TSimulatorTables FTables;
    const THandSettings FSettings;
    const long long FFirstSample;
    const long long FSamples;
    THandTally FTally;
    std::vector<int> FAllCards;
    std::vector<int> FPool;
    std::vector<int> FHand;
    std::vector<int> FCandidates;
    std::vector<int> FHandHits;
    TRuleScratch FScratch;
    std::thread FThread;
};

}  // namespace tavomir
