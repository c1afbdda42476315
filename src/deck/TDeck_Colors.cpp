// The deck's colour language: colour texts resolved against the last colour and the colour
// variables, the variables' change rules, the colour operations of COLORS and gradient masks.
#include "deck/TDeck.h"

#include "vocabulary/ColorRules.h"

namespace tavomir {

namespace {

// The variable number 1..5 of a letter Z..V; 0 for any other letter.
int ColorVariableNumber(QChar letter) { return static_cast<int>(ColorVariableLetters.indexOf(letter)) + 1; }

}  // namespace

TColor TDeck::ParseColor(const QString& text) {
    return tavomir::ParseColor(text, FColors, FRun.Random, ColorRuleApplierFor(FColors));
}

QString TDeck::ExpandColorText(const QString& text) {
    return tavomir::ExpandColorText(text, FColors, FRun.Random, ColorRuleApplierFor(FColors));
}

QString TDeck::ExpandColorsInText(const QString& text) {
    return tavomir::ExpandColorsInText(text, FColors, FRun.Random, ColorRuleApplierFor(FColors));
}

TColor TDeck::ApplyColorRules(TColor color, const QString& rules, int variable) {
    return tavomir::ApplyColorRules(color, rules, variable, FColors);
}

int TDeck::LimitColorChannel(int value, int min, int max, int variable, int channel, bool wrap, bool bounce) {
    return tavomir::LimitColorChannel(value, min, max, variable, channel, wrap, bounce, FColors);
}

double TDeck::LimitColorComponent(double value, double min, double max, int variable, int channel, bool wrap,
                                  bool bounce) {
    return tavomir::LimitColorComponent(value, min, max, variable, channel, wrap, bounce, FColors);
}

void TDeck::SetColorVariable(QChar letter, const QString& text) {
    if (const int variable = ColorVariableNumber(letter)) FColors.Variables[variable - 1] = text;
}

void TDeck::SetColorRule(QChar letter, const QString& text) {
    if (const int variable = ColorVariableNumber(letter)) FColors.Rules[variable - 1] = text;
}

void TDeck::ClearColorBounces() { FColors.ClearBounces(); }

QString TDeck::ShiftColorHsb(const QString& text, int saturation, int brightness, int hue) {
    return ColorToHex(tavomir::ShiftColorHsb(ParseColor(text), saturation, brightness, hue));
}

QString TDeck::ScaleColorHsb(const QString& text, int saturation, int brightness, int hue) {
    return ColorToHex(tavomir::ScaleColorHsb(ParseColor(text), saturation, brightness, hue));
}

QString TDeck::SetColorHsb(const QString& text, int saturation, int brightness, int hue) {
    return ColorToHex(tavomir::SetColorHsb(ParseColor(text), saturation, brightness, hue));
}

QString TDeck::ChooseColorByLevel(const QString& text) {
    const TLevelChoice choice = SplitLevelChoice(text);
    if (choice.Tested.isEmpty() || choice.IfReached.isEmpty() || choice.Otherwise.isEmpty())
        return QStringLiteral("#000000");
    return ColorReachesLevel(ParseColor(choice.Tested), choice.Level) ? choice.IfReached : choice.Otherwise;
}

// The gradient's first colour moved by one: up when both fills start with the same text (so the
// border keeps its colour), down otherwise; a gradient without a first colour gets a random one.
QString TDeck::GradientMaskColor(const QString& gradient, const QString& other) {
    const QString first = gradient.left(ColorTextLength);
    if (first.size() != ColorTextLength) return RandomMaskColor(FRun.Random);
    const TColor value = ParseColor(first);
    if (first == other.left(ColorTextLength))
        return value == 0xFFFFFF ? QStringLiteral("#FFFFFE") : ColorToHex(value + 1);
    return value == 0 ? QStringLiteral("#000001") : ColorToHex(value - 1);
}

}  // namespace tavomir
