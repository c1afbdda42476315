// Cost of the work done for every parameter of every line of every card: splitting the line's
// parameters, evaluating an expression, and testing the card against the line's range.
#include <benchmark/benchmark.h>

#include "vocabulary/CardRanges.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/TStringListD.h"

namespace {

// Each evaluation benchmark starts from its own set of these values, so the three run under equal
// conditions and share no state.
tavomir::TarCounters BuildCounters() {
    tavomir::TarCounters counters;
    counters.ManualCounters = true;
    counters.CardNumber = 5;
    counters.FrameNumber = 1;
    return counters;
}

// The text is built before the loop, so only evaluation is timed; a bare number without braces is
// the baseline for the two brace expressions.
void BM_EvaluatePlainNumber(benchmark::State& state) {
    tavomir::TarCounters counters = BuildCounters();
    tavomir::TScriptContext script;
    const QString text = QStringLiteral("2.5");
    for (auto _ : state) benchmark::DoNotOptimize(tavomir::EvaluateExpression(text, counters, script));
}
BENCHMARK(BM_EvaluatePlainNumber);

// The same expression is the third field of the line in BM_SplitParameterLine, so its splitting
// and evaluation costs can be set side by side.
void BM_EvaluateTypicalExpression(benchmark::State& state) {
    tavomir::TarCounters counters = BuildCounters();
    tavomir::TScriptContext script;
    const QString text = QString::fromUtf8("{(§-1)*0.65+0.5}");
    for (auto _ : state) benchmark::DoNotOptimize(tavomir::EvaluateExpression(text, counters, script));
}
BENCHMARK(BM_EvaluateTypicalExpression);

void BM_EvaluateCounterExpression(benchmark::State& state) {
    tavomir::TarCounters counters = BuildCounters();
    tavomir::TScriptContext script;
    const QString text = QStringLiteral("{A*0.5+TL/2}");
    for (auto _ : state) benchmark::DoNotOptimize(tavomir::EvaluateExpression(text, counters, script));
}
BENCHMARK(BM_EvaluateCounterExpression);

void BM_SplitParameterLine(benchmark::State& state) {
    // Nine fields when quotes are honoured; the comma inside the last one would make a plain comma
    // split yield ten.
    const QString line = QString::fromUtf8("\"1-10\", 2.5, {(§-1)*0.65+0.5}, 4, 4, #00FF00, EMPTY, 0.1, \"a, b\"");
    tavomir::TStringListD list;
    for (auto _ : state) {
        list.SetDelimitedText(line);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_SplitParameterLine);

void BM_CardInRange(benchmark::State& state) {
    const QString range = QStringLiteral("1-10,15,20-25");
    int card = 0;
    // The increment comes before the modulo, so the cards run 1 to 29 and then 0, mixing hits such
    // as 15 with misses such as 12.
    for (auto _ : state) benchmark::DoNotOptimize(tavomir::CardInRange(range, ++card % 30, 30));
}
BENCHMARK(BM_CardInRange);

}  // namespace
