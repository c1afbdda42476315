// A hand simulator worker: dealing its samples and counting their hands.
#include "table/TThreadSim.h"

#include <numeric>

#include "table/TSampleRandom.h"

namespace tavomir {

TThreadSim::TThreadSim(const TSimulatorTables& tables, const THandSettings& settings, long long firstSample,
                       long long samples)
    : FTables(tables), FSettings(settings), FFirstSample(firstSample), FSamples(samples) {
    FTally.Totals.resize(std::size_t(FTables.TagCount()));
    FTally.RuleSamples.assign(std::size_t(FTables.RuleCount()), 0);
    FAllCards.resize(std::size_t(FTables.CardCount()));
    std::iota(FAllCards.begin(), FAllCards.end(), 1);
}

TThreadSim::~TThreadSim() { Wait(); }

void TThreadSim::Start() { FThread = std::thread([this] { Execute(); }); }

void TThreadSim::Wait() {
    if (FThread.joinable()) FThread.join();
}

void TThreadSim::Execute() {
    for (long long sample = FFirstSample; sample < FFirstSample + FSamples; ++sample) RunSample(sample);
}

void TThreadSim::RunSample(long long sample) {
    TSampleRandom random(FSettings.Seed, std::uint64_t(sample));
    FPool = FAllCards;
    FHandHits.assign(FTally.RuleSamples.size(), 0);
    for (int hand = 0; hand < FSettings.HandCount; ++hand) {
        DealHand(random);
        CountHand();
    }
    for (std::size_t rule = 0; rule < FHandHits.size(); ++rule)
        if (FHandHits[rule] > 0) ++FTally.RuleSamples[rule];
}

// Without reinsertion the pool shrinks from hand to hand of a sample, and a draw from an empty
// pool leaves the hand shorter.
void TThreadSim::DealHand(TSampleRandom& random) {
    FHand.clear();
    for (int position = 1; position <= FSettings.HandSize; ++position) {
        if (FSettings.Reinsert) FPool = FAllCards;
        if (FPool.empty()) continue;
        const int index = PickIndex(position, random);
        if (index < 0) continue;
        FHand.push_back(FPool[std::size_t(index)]);
        FPool[std::size_t(index)] = FPool.back();
        FPool.pop_back();
    }
}

// Under a TAGF filter the card is one of those the filter lets through, each as likely as the
// others; when none of the pool may stand there the draw is skipped instead of searched for ever.
int TThreadSim::PickIndex(int position, TSampleRandom& random) {
    if (!FTables.HasFilterAt(position)) return int(random.Below(std::uint32_t(FPool.size())));
    FCandidates.clear();
    for (std::size_t index = 0; index < FPool.size(); ++index)
        if (FTables.AllowedAt(position, FPool[index])) FCandidates.push_back(int(index));
    if (FCandidates.empty()) return -1;
    return FCandidates[random.Below(std::uint32_t(FCandidates.size()))];
}

void TThreadSim::CountHand() {
    for (int tag = 0; tag < FTables.TagCount(); ++tag) {
        double total = 0.0;
        for (const int card : FHand) total += FTables.Value(card, tag);
        ++FTally.Totals[std::size_t(tag)][total];
    }
    for (int rule = 0; rule < FTables.RuleCount(); ++rule) {
        const int target = FTables.RuleTarget(rule);
        if (target >= 0 && FTables.Rule(rule).Holds(FHand, FTables, FScratch)) ++FHandHits[std::size_t(target)];
    }
}

}  // namespace tavomir
