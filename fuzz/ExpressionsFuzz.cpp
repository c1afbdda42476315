// Fuzzes the numeric expression evaluator with a script's expression text, under both counter
// modes and with counters, measures and markers that hold values, plus the number masks.
#include "FuzzInput.h"

#include "vocabulary/Expressions.h"
#include "vocabulary/TScriptContext.h"
#include "vocabulary/ScriptNumbers.h"

using namespace tavomir;

namespace {

// A deck in the middle of a build: card 3 of frame 2, a few drawn objects, counter A counting up.
TarCounters BusyCounters(bool manualCounters) {
    TarCounters counters;
    counters.ManualCounters = manualCounters;
    counters.CardNumber = 3;
    counters.FrameNumber = 2;
    counters.TextLeft = 1250;
    counters.TextBottom = -400;
    counters.ImageWidth = 640;
    counters.ObjectRight = 2147483647;
    counters.TextFit = 11.5;
    counters.Counters[0].Value = 5;
    counters.Counters[0].Increment = 1;
    counters.Counters[0].Limit = 9;
    counters.Counters[1].Value = 2147483640;
    counters.Counters[1].Increment = 3;
    counters.FloatCounters[2].Value = 0.5;
    counters.FloatCounters[2].Increment = -0.25;
    counters.FloatCounters[2].Limit = -1e300;
    return counters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::FuzzText(data, size);
    TScriptContext script;
    script.Random.Seed(12345);
    for (const bool manualCounters : {false, true}) {
        TarCounters counters = BusyCounters(manualCounters);
        const double value = EvaluateExpression(text, counters, script);
        FormatNumberByMask(text, value);
        FormatScriptFloat(value);
        CountDecimals(value);
        SplitLeftOperand(text, counters, true);
        SplitRightOperand(text, counters, true);
    }
    TarCounters counters;
    TScriptContext numericMarkers;
    numericMarkers.Markers.CardNumberChar = u'1';
    numericMarkers.Markers.FrameNumberChar = u'-';
    EvaluateExpression(text, counters, numericMarkers);
    FindOuterPair(u'(', u')', text);
    return 0;
}
