// The executors of the counters and dice, and the warnings about counters never set.
#include "render/CounterExecutors.h"

#include <optional>

#include "render/TBuildSteps.h"
#include "render/TExecutorParameters.h"
#include "deck/CardCoordinates.h"
#include "deck/TCardState.h"
#include "deck/host/TLog.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// The 0-based index of the counter named by the first letter of the name, upper-cased; none for
// an empty name or a letter outside A to J.
std::optional<std::size_t> CounterIndex(const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    // Upper-casing makes "c", "C" and "CC" all give index 2, while "K" gives none.
    const char16_t letter = name.front().toUpper().unicode();
    if (letter < u'A' || letter >= u'A' + CounterCount) return std::nullopt;
    return static_cast<std::size_t>(letter - u'A');
}

// The texts of a COUNTER line for the card: each the card's element of its sequence, braces
// expanded; a missing increment or limit is empty.
struct TCounterTexts {
    QString Value;
    QString Increment;
    QString Limit;
};

TCounterTexts CounterTexts(const TExecutorParameters& parameters) {
    // An absent field and an empty one end up alike, and both leave the counter's old setting in
    // place.
    return {parameters.ForCard(2), parameters.Has(3) ? parameters.ForCard(3) : QString(),
            parameters.Has(4) ? parameters.ForCard(4) : QString()};
}

void SetIntegerCounter(TCardState& state, TarCounter& counter, const TCounterTexts& texts) {
    // Out-of-range and undefined results are clamped rather than wrapped.
    const auto rounded = [&state](const QString& text) { return RoundHalfEvenInt(EvaluateWithCounters(state, text)); };
    // Halves go to the even neighbour: 2.5 is stored as 2 and 3.5 as 4.
    counter.Value = rounded(texts.Value);
    if (!texts.Increment.isEmpty()) counter.Increment = rounded(texts.Increment);
    if (!texts.Limit.isEmpty()) {
        counter.Limit = rounded(texts.Limit);
        // The start moves only together with a limit; a line without one changes the value and
        // leaves the old start and limit.
        counter.Start = counter.Value;
    }
    // Cleared after the texts are evaluated, so an expression in them that reads this counter
    // while it is a die still rolls it.
    counter.IsDice = false;
    counter.IsSet = true;
}

// Follows the same steps as SetIntegerCounter but keeps fractions, so 2.5 stays 2.5. Increment,
// limit and start obey the same rules about empty texts.
void SetRealCounter(TCardState& state, TarCountfl& counter, const TCounterTexts& texts) {
    counter.Value = EvaluateWithCounters(state, texts.Value);
    if (!texts.Increment.isEmpty()) counter.Increment = EvaluateWithCounters(state, texts.Increment);
    if (!texts.Limit.isEmpty()) {
        counter.Limit = EvaluateWithCounters(state, texts.Limit);
        counter.Start = counter.Value;
    }
    counter.IsDice = false;
    counter.IsSet = true;
}

// A DICE default or reroll count: the whole number written, else the fallback.
std::int32_t IntegerOr(const QString& text, std::int32_t fallback) { return ParseInteger(text).value_or(fallback); }

void SetDiceFields(const TDeckOutputTables& tables, TarCounter& die, const TExecutorParameters& parameters) {
    die.IsDice = true;
    // Faces and count stay text here, since they are worked out at the roll and not when the line
    // runs.
    die.DiceFaces = parameters.Raw(2);
    // Unlike the fields after it, a missing count does not keep the earlier one but goes back to a
    // single die.
    die.DiceCount = parameters.Has(3) ? parameters.Raw(3) : QStringLiteral("1");
    die.IsSet = true;
    if (parameters.Has(4))
        die.DiceMode = tables.MergeFlags(parameters.ForCard(4).toUpper(), QStringLiteral("DICE"));
    // Absent keeps the old default, while a text that is no whole number sets 1; for the rerolls
    // below such a text sets 0.
    if (parameters.Has(5)) die.DiceDefaultX = IntegerOr(parameters.Raw(5), 1);
    if (parameters.Has(6)) die.DiceDefaultY = IntegerOr(parameters.Raw(6), 1);
    if (parameters.Has(7)) die.Rerolls = IntegerOr(parameters.Raw(7), 0);
}

// The reverse of CounterIndex: 0 gives A and 9 gives J.
QChar CounterLetter(std::size_t index) { return QChar(static_cast<char16_t>(u'A' + index)); }

}  // namespace

bool ExecCounter(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const QString name = parameters.Raw(1);
    const std::optional<std::size_t> index = CounterIndex(name);
    // The range covers the card, so the line counts as applied although no counter has this name.
    if (!index) return true;
    TCardState& state = call.State;
    TarCounters& counters = state.Carried.Run.Counters;
    const TCounterTexts texts = CounterTexts(parameters);
    // The length picks the table and the first letter the slot: "B" is integer counter 1, "BB" is
    // real counter 1. The two are stored apart and do not affect each other.
    if (name.size() == 1) {
        TarCounter& counter = counters.Counters[*index];
        SetIntegerCounter(state, counter, texts);
        // Traced after setting, so the trace shows the rounded value and not the text of the line.
        call.Result.Traces.AddCounterTrace(name, static_cast<int>(counter.Value), call.Card);
    } else {
        TarCountfl& counter = counters.FloatCounters[*index];
        SetRealCounter(state, counter, texts);
        call.Result.Traces.AddCounterTrace(name, counter.Value, call.Card);
    }
    return true;
}

bool ExecDice(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    // Dice live only in the integer table, so a longer name such as "AA" turns counter A into a
    // die.
    if (const std::optional<std::size_t> index = CounterIndex(parameters.Raw(1)))
        SetDiceFields(call.State.Carried.OutputTables, call.State.Carried.Run.Counters.Counters[*index], parameters);
    return true;
}

void WarnUninitializedCounters(const TarCounters& counters, TLog& log) {
    const auto warn = [&log](const QString& name, const QString& firstUse) {
        log.AddMessage(QStringLiteral("Warning: counter ") + name + QStringLiteral(" used without initialization: ") +
                       firstUse);
    };
    for (std::size_t index = 0; index < CounterCount; ++index) {
        const TarCounter& counter = counters.Counters[index];
        // The flags are taken as they stand at this call: a counter read early but marked as set
        // by now gives no line.
        if (counter.IsUsed && !counter.IsSet) warn(QString(CounterLetter(index)), counter.FirstUse);
    }
    for (std::size_t index = 0; index < CounterCount; ++index) {
        const TarCountfl& counter = counters.FloatCounters[index];
        // Repeats the letter, so index 0 is reported as "AA".
        if (counter.IsUsed && !counter.IsSet) warn(QString(2, CounterLetter(index)), counter.FirstUse);
    }
}

void RegisterCounterExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"COUNTER", ExecCounter);
    executors.Register(u"DICE", ExecDice);
}

void AddCounterSteps(TBuildSteps& steps, TLog& log) {
    // The step holds the log by reference but receives the counters at each call, so it reports on
    // whichever set the build hands over.
    steps.WarnUninitializedCounters = [&log](const TarCounters& counters) { WarnUninitializedCounters(counters, log); };
}

}  // namespace tavomir
