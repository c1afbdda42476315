// Fuzzes the label-function evaluator with label values and parameter texts as scripts write
// them: finding the calls innermost first, splitting and expanding their arguments, and
// rewriting the text with each result.
#include "FuzzInput.h"
#include "HeadlessFuzzApp.h"

#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/LabelFunctionCalls.h"
#include "labels/TFunctionEvaluator.h"

using namespace tavomir;

// The deck needs the application object, headless.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::FuzzText(data, size);
    TLog log;
    TDeck deck;
    deck.Run().Random.Seed(12345);
    TFunctionEvaluator engine(log);
    engine.SetLineReference(QStringLiteral("fuzz.tvm:1"));
    FindNextFunctionCall(text);
    MatchFunctionName(text, static_cast<int>(text.size()));
    TCardResult result;
    engine.EvaluateLabelFunctions({deck, deck.CardState(), result}, text);
    return 0;
}
