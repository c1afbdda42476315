// What replacing label references costs per script line, on a deck of 200 labels: a line with
// three references to single values, the same with sequences of ten values, and a line without
// references, which most lines are.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "labels/TLabelStep.h"

namespace {

using namespace tavomir;

constexpr int LabelCount = 200;

// Labels "[NAME1]" .. "[NAME100]" hold one value each, "[SEQ1]" .. "[SEQ100]" ten values.
void FillLabels(TDeck& deck) {
    for (int label = 1; label <= LabelCount / 2; ++label) {
        deck.SetLabel(QStringLiteral("[NAME%1]").arg(label), QStringLiteral("value %1").arg(label));
        QStringList items;
        for (int item = 1; item <= 10; ++item) items.append(QStringLiteral("item %1.%2").arg(label).arg(item));
        deck.SetLabel(QStringLiteral("[SEQ%1]").arg(label), items.join(u'|'));
    }
}

void RunExpansion(benchmark::State& state, const QString& line) {
    TLog log;
    TDeck deck;
    TEngine engine(log);
    FillLabels(deck);
    TLabelStep labelStep(engine, deck, 2);
    labelStep.SetLineName(QStringLiteral("TEXT"));
    for (auto _ : state) benchmark::DoNotOptimize(labelStep.ExpandLabelReferences(line));
}

void BM_ExpandLineWithThreeValueReferences(benchmark::State& state) {
    RunExpansion(state, QStringLiteral("TEXT=1-10, \"[NAME7] of [name50]\", 0, [NAME99], 6, 1, CENTER"));
}
BENCHMARK(BM_ExpandLineWithThreeValueReferences);

void BM_ExpandLineWithThreeSequenceReferences(benchmark::State& state) {
    RunExpansion(state, QStringLiteral("TEXT=1-10, [SEQ7], {[SEQ50]*2}, [SEQ99], 6, 1, CENTER"));
}
BENCHMARK(BM_ExpandLineWithThreeSequenceReferences);

void BM_ExpandLineWithoutReferences(benchmark::State& state) {
    RunExpansion(state, QStringLiteral("RECTANGLE=\"1-10\", 2, 3, 4, 4, #00FF00"));
}
BENCHMARK(BM_ExpandLineWithoutReferences);

}  // namespace
