// Cost of the directive-name lookup, which runs once for every script line of a validation.
#include <benchmark/benchmark.h>

#include "vocabulary/Vocabulary.h"

static void BM_FindKeywordIndex(benchmark::State& state) {
    const QString name = QStringLiteral("RECTANGLE");
    for (auto _ : state) benchmark::DoNotOptimize(tavomir::FindKeywordIndex(name));
}
BENCHMARK(BM_FindKeywordIndex);
