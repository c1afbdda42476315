// What the label-function evaluator costs per script line: the build runs it on every line of
// every card, and most lines hold no call at all, so that case must cost next to nothing. The
// functions here are stand-ins that split and expand their arguments as every label function
// does, so the figures are those of the evaluator and its shared steps.
#include <benchmark/benchmark.h>

#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"

namespace {

using namespace tavomir;

// Every function joins its expanded arguments.
class TJoiningEngine : public TFunctionEvaluator {
public:
    using TFunctionEvaluator::TFunctionEvaluator;

protected:
    QString DispatchLabelFunction(const TCardContext& card, int, const QString& argumentText) override {
        return SplitLabelFnArguments(card, argumentText).Items().join(QString());
    }
};

void RunEvaluator(benchmark::State& state, const QString& line) {
    TLog log;
    TDeck deck;
    TJoiningEngine engine(log);
    deck.Run().Counters.CardNumber = 3;
    TCardResult result;
    const TCardContext card{deck, deck.CardState(), result};
    for (auto _ : state) benchmark::DoNotOptimize(engine.EvaluateLabelFunctions(card, line));
}

void BM_EvaluateLineWithoutCalls(benchmark::State& state) {
    RunEvaluator(state, QStringLiteral("RECTANGLE=\"1-10\", 2, 3, 4, 4, #00FF00"));
}
BENCHMARK(BM_EvaluateLineWithoutCalls);

void BM_EvaluateLineWithParenthesesButNoCalls(benchmark::State& state) {
    RunEvaluator(state, QStringLiteral("TEXT=1-10, \"Score (max. 10)\", 0, {(§-1)*0.5}, 6, 1, CENTER"));
}
BENCHMARK(BM_EvaluateLineWithParenthesesButNoCalls);

void BM_EvaluateLineWithTwoNestedCalls(benchmark::State& state) {
    RunEvaluator(state, QStringLiteral("TEXT=1-10, CONCAT1(Card , EVAL({§*2}), b), 0, 0, 6, 1, CENTER"));
}
BENCHMARK(BM_EvaluateLineWithTwoNestedCalls);

}  // namespace
