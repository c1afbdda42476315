// Cost of picking a card's item of a sequence and of expanding brace blocks, which the build does
// for every parameter of every line on every card.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "vocabulary/BraceExpansion.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"

using namespace tavomir;

namespace {

// A deck's labels: a hundred sequences of eight items, names "[LABEL1]" .. "[LABEL100]".
TLabelList MakeLabels() {
    TLabelList labels;
    for (int label = 1; label <= 100; ++label) {
        QStringList items;
        for (int item = 1; item <= 8; ++item) items.append(QStringLiteral("value %1.%2").arg(label).arg(item));
        labels.append({QStringLiteral("[LABEL%1]").arg(label), items.join(u'|')});
    }
    return labels;
}

const TLabelList& Labels() {
    static const TLabelList labels = MakeLabels();
    return labels;
}

}  // namespace

static void BM_SequenceItemForCard(benchmark::State& state) {
    const QString range = QStringLiteral("1-200");
    const QString sequence = QStringLiteral("red|green|blue|yellow|black|white|grey|brown|pink|cyan");
    int card = 0;
    for (auto _ : state) {
        card = card % 200 + 1;
        benchmark::DoNotOptimize(SequenceItemForCard(range, sequence, card, false));
    }
}
BENCHMARK(BM_SequenceItemForCard);

static void BM_ExpandSequenceWithGroups(benchmark::State& state) {
    const QString sequence = QStringLiteral("a|") + QChar(1) + QStringLiteral("p|q|r") + QChar(2) + QStringLiteral("|b|c");
    int card = 0;
    for (auto _ : state) {
        card = card % 50 + 1;
        benchmark::DoNotOptimize(ExpandSequence(QString(), sequence, card, false));
    }
}
BENCHMARK(BM_ExpandSequenceWithGroups);

static void BM_ExpandBracesNumbers(benchmark::State& state) {
    TarCounters counters;
    TScriptContext script;
    const QString text = QStringLiteral("Card {§+1} at {(§-1)*2.5+0.5} cm, {3.14159*§Z0.00}");
    for (auto _ : state) {
        counters.CardNumber = counters.CardNumber % 100 + 1;
        benchmark::DoNotOptimize(ExpandBraces(text, counters, nullptr, true, script));
    }
}
BENCHMARK(BM_ExpandBracesNumbers);

static void BM_ExpandBracesLabels(benchmark::State& state) {
    TarCounters counters;
    TScriptContext script;
    const QString text = QStringLiteral("{[LABEL50]?§} and {[LABEL99]?-1}, {(LABEL7)} items");
    for (auto _ : state) {
        counters.CardNumber = counters.CardNumber % 100 + 1;
        benchmark::DoNotOptimize(ExpandBraces(text, counters, &Labels(), true, script));
    }
}
BENCHMARK(BM_ExpandBracesLabels);

// One drawing line as the build expands it for a card: split, then for each parameter its item
// of a sequence and its braces.
static void BM_ExpandCardLine(benchmark::State& state) {
    TarCounters counters;
    TScriptContext script;
    const QString parameters =
        QStringLiteral("\"1-100\", {(§-1)#10*0.6}, {(§-1)£10*0.9}, 0.5|0.6|0.7, 0.5, #FF0000|#00FF00|#0000FF, "
                       "{[LABEL3]?§}, \"Card {§} of 100\"");
    for (auto _ : state) {
        counters.CardNumber = counters.CardNumber % 100 + 1;
        TStringListD values;
        values.SetCommaText(parameters);
        for (int index = 1; index < values.Count(); ++index) {
            const QString item = ExpandSequence(values[0], values[index], counters.CardNumber, false);
            benchmark::DoNotOptimize(ExpandBraces(item, counters, &Labels(), true, script));
        }
    }
}
BENCHMARK(BM_ExpandCardLine);
