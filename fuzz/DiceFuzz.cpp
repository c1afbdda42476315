// Fuzzes dice as a DICE line defines them: the faces, count and mode texts of a die, then an
// expression that rolls it.
//
// Input lines: faces ("1-6", "1,2,6>>"), count ("X"), mode ("+2-"), then the expression ("2C6");
// the die is counter C, and counter D keeps its six-sided default.
#include "FuzzInput.h"

#include "vocabulary/Dice.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/TScriptContext.h"

using namespace tavomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList fields = fuzz::FuzzFields(fuzz::FuzzText(data, size), 4);
    TScriptContext script;
    script.Random.Seed(12345);
    TarCounters counters;
    TarCounter& die = counters.Counters[2];
    die.IsDice = true;
    die.IsSet = true;
    die.DiceFaces = fields[0];
    die.DiceCount = fields[1];
    die.DiceMode = fields[2];
    die.DiceDefaultX = 1;
    die.DiceDefaultY = 6;
    die.Rerolls = 2147483647;
    RollDice(3, 2, 6, counters, script);
    EvaluateExpression(fields[3], counters, script);
    return 0;
}
