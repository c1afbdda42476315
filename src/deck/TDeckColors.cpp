// The deck's colour language: colour texts resolved against the last colour and the colour
// variables, the variables' change rules, the colour operations of COLORS and gradient masks.
#include "deck/TDeckColors.h"

#include <QStringList>

#include <cstdint>

#include "vocabulary/ColorRules.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// The variable number 1..5 of a letter Z..V; 0 for any other letter.
int ColorVariableNumber(QChar letter) { return static_cast<int>(ColorVariableLetters.indexOf(letter)) + 1; }

}  // namespace

TColor TDeckColors::ParseColor(const QString& text) {
    return tavomir::ParseColor(text, FState, FRandom, ColorRuleApplierFor(FState));
}

QString TDeckColors::ExpandColorText(const QString& text) {
    return tavomir::ExpandColorText(text, FState, FRandom, ColorRuleApplierFor(FState));
}

QString TDeckColors::ExpandColorsInText(const QString& text) {
    return tavomir::ExpandColorsInText(text, FState, FRandom, ColorRuleApplierFor(FState));
}

TColor TDeckColors::ApplyColorRules(TColor color, const QString& rules, int variable) {
    return tavomir::ApplyColorRules(color, rules, variable, FState);
}

int TDeckColors::LimitColorChannel(int value, int min, int max, int variable, int channel, bool wrap, bool bounce) {
    return tavomir::LimitColorChannel(value, min, max, variable, channel, wrap, bounce, FState);
}

double TDeckColors::LimitColorComponent(double value, double min, double max, int variable, int channel, bool wrap,
                                        bool bounce) {
    return tavomir::LimitColorComponent(value, min, max, variable, channel, wrap, bounce, FState);
}

void TDeckColors::SetColorVariable(QChar letter, const QString& text) {
    if (const int variable = ColorVariableNumber(letter)) FState.Variables[variable - 1] = text;
}

void TDeckColors::SetColorRule(QChar letter, const QString& text) {
    if (const int variable = ColorVariableNumber(letter)) FState.Rules[variable - 1] = text;
}

QString TDeckColors::ShiftColorHsb(const QString& text, int saturation, int brightness, int hue) {
    return ColorToHex(tavomir::ShiftColorHsb(ParseColor(text), saturation, brightness, hue));
}

QString TDeckColors::ScaleColorHsb(const QString& text, int saturation, int brightness, int hue) {
    return ColorToHex(tavomir::ScaleColorHsb(ParseColor(text), saturation, brightness, hue));
}

QString TDeckColors::SetColorHsb(const QString& text, int saturation, int brightness, int hue) {
    return ColorToHex(tavomir::SetColorHsb(ParseColor(text), saturation, brightness, hue));
}

QString TDeckColors::ChooseColorByLevel(const QString& text) {
    const TLevelChoice choice = SplitLevelChoice(text);
    if (choice.Tested.isEmpty() || choice.IfReached.isEmpty() || choice.Otherwise.isEmpty())
        return QStringLiteral("#000000");
    return ColorReachesLevel(ParseColor(choice.Tested), choice.Level) ? choice.IfReached : choice.Otherwise;
}

// The gradient's first colour moved by one: up when both fills start with the same text (so the
// border keeps its colour), down otherwise; a gradient without a first colour gets a random one.
QString TDeckColors::GradientMaskColor(const QString& gradient, const QString& other) {
    const QString first = gradient.left(ColorTextLength);
    if (first.size() != ColorTextLength) return RandomMaskColor(FRandom);
    const TColor value = ParseColor(first);
    if (first == other.left(ColorTextLength))
        return value == 0xFFFFFF ? QStringLiteral("#FFFFFE") : ColorToHex(value + 1);
    return value == 0 ? QStringLiteral("#000001") : ColorToHex(value - 1);
}

QString TDeckColors::MixColors(const QString& firstColor, const QString& secondColor) {
    const TRgbBytes first = ColorToRgbBytes(ParseColor(firstColor));
    const TRgbBytes second = ColorToRgbBytes(ParseColor(secondColor));
    const auto mean = [](std::uint8_t a, std::uint8_t b) { return std::uint8_t(RoundHalfEven((a + b) / 2.0)); };
    return ColorToHex(RgbBytesToColor(mean(first.Red, second.Red), mean(first.Green, second.Green),
                                      mean(first.Blue, second.Blue)));
}

// Tracing must not move the last colour that the "L" and "I" digits of the next line read.
QString TDeckColors::TraceColorVariables(int card) {
    const QString lastColor = FState.LastColor;
    QStringList lines;
    for (const QChar letter : {u'Z', u'Y', u'X', u'W', u'V'}) {
        const QString name = u'#' + QString(6, letter);
        lines.append(QString::number(card) + QStringLiteral(") ") + name + QStringLiteral(" = ") +
                     ColorToHex(ParseColor(name)));
    }
    FState.LastColor = lastColor;
    return lines.join(u'\n');
}

}  // namespace tavomir
