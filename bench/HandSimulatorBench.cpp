// What the hand simulator's default card run costs: a million samples of one hand of five from
// fifty-two cards with two tags and two TAGS rules, on one thread and on eight. The samples per
// second are the counter to read; eight threads should give at least four times one's.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "deck/TDeckTags.h"
#include "table/THandSampler.h"

namespace {

using namespace tavomir;

const long long SampleCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 10000 : 1000000;

// Four seeds of thirteen values, a full house and a straight with the ace on top.
TSimulatorTables PlayingCards() {
    TDeckTags tags;
    for (int card = 1; card <= 52; ++card) {
        tags.SetValue(card, QStringLiteral("seed"), (card - 1) / 13 + 1);
        tags.SetValue(card, QStringLiteral("value"), (card - 1) % 13 + 1);
    }
    tags.AddRule(QStringLiteral("value"), QStringLiteral("$aabbb"), QStringLiteral("Full house"));
    tags.AddRule(QStringLiteral("value"), QStringLiteral("\u00A31111!1>14"), QStringLiteral("Straight"));
    return TSimulatorTables(tags, 52);
}

void BM_HandSimulatorDefaultRun(benchmark::State& state) {
    const THandSampler sampler(PlayingCards());
    THandSettings settings;
    settings.Samples = SampleCount;
    settings.Threads = int(state.range(0));
    settings.Seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(sampler.Count(settings));
    state.counters["samples/s"] =
        benchmark::Counter(double(SampleCount) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HandSimulatorDefaultRun)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
