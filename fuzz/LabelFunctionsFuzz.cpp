// Fuzzes the label-function evaluator with label values and parameter texts as scripts write
// them: finding the calls innermost first, splitting and expanding their arguments, and
// rewriting the text with each result.
#include "FuzzInput.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

#include "deck/TDeck.h"
#include "deck/TLog.h"
#include "labels/LabelFunctionCalls.h"
#include "labels/TEngineCore.h"
#include "vocabulary/ProgramRandom.h"

using namespace tavomir;

// The deck needs the application object, headless, and a data folder of its own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir home;
    setenv("XDG_DATA_HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argumentCount = 1;
    static char programName[] = "fuzz_labelfunctions";
    static char* arguments[] = {programName, nullptr};
    static QGuiApplication application(argumentCount, arguments);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::FuzzText(data, size);
    SeedProgramRandom(12345);
    TLog log;
    TDeck deck;
    TEngineCore engine(log);
    engine.SetLineReference(QStringLiteral("fuzz.tvm:1"));
    FindNextFunctionCall(text);
    MatchFunctionName(text, static_cast<int>(text.size()));
    engine.EvaluateLabelFunctions(deck, text);
    return 0;
}
