// Fuzzes colour texts as script lines write them: "#RRGGBB" with the special digits of the deck's
// colour state, colour lists, the adjustment suffixes of COLORS, change rules and choices by level.
#include "FuzzInput.h"

#include "vocabulary/ColorParser.h"
#include "vocabulary/ColorRules.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/TProgramRandom.h"

using namespace tavomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::FuzzText(data, size);
    TProgramRandom random(12345);
    TColorState state;
    state.LastColor = QStringLiteral("#12AB34");
    state.Variables[0] = QStringLiteral("#FF0000");
    state.Rules[0] = QStringLiteral("+10");
    const TColor color = ParseColor(text, state, random, [](TColor previous, const QString&, int) { return InvertColor(previous); });
    ParseColor(text, state, random);
    ResolveColorDigits(text, state, random);
    HexToColor(text);
    RgbToHsv(color);
    CountColorsInText(text);
    ColorFromList(text, 2);
    ColorFromList(text, -1);
    ParseColorSteps(text);
    ParseColorSettings(text);
    // The text as a change rule of every variable, used through colour texts and directly.
    for (QString& rule : state.Rules) rule = text;
    ParseColor(QStringLiteral("#ZZYYXX"), state, random, ColorRuleApplierFor(state));
    ExpandColorsInText(text, state, random, ColorRuleApplierFor(state));
    ApplyColorRules(color, text, 3, state);
    const TLevelChoice choice = SplitLevelChoice(text);
    ColorReachesLevel(color, choice.Level);
    return 0;
}
