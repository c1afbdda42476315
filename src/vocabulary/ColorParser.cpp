// Reading a colour parameter against the deck's colour state.
#include "vocabulary/ColorParser.h"

#include "vocabulary/SmallHelpers.h"

namespace tavomir {

namespace {

// The digit at a position of a colour text, or nothing when the text is too short.
bool DigitAt(const QString& colorText, qsizetype index, QChar& digit) {
    if (colorText.size() <= index) return false;
    digit = colorText[index];
    return true;
}

void AdvanceVariable(int variable, TColorState& state, TProgramRandom& random, const TColorRuleApplier& applyRule) {
    // The rule is taken away while the variable's own text is parsed, so it advances only once.
    const QString rule = state.Rules[variable];
    state.Rules[variable].clear();
    TColor color = ParseColor(state.Variables[variable], state, random, applyRule);
    color = applyRule(color, rule, variable + 1);
    state.Variables[variable] = ColorToHex(color);
    state.Rules[variable] = rule;
}

}  // namespace

// colour -> any {digit} where digit -> hexdigit | "L" | "I" | "Z" | "Y" | "X" | "W" | "V" | "H",
// positions 2 to 7 resolved; "H" is tested after the others, so a variable may bring one in
TResolvedColor ResolveColorDigits(const QString& text, const TColorState& state, TProgramRandom& random) {
    TResolvedColor resolved{text, {}};
    if (text.size() < ColorTextLength) return resolved;
    for (qsizetype index = 1; index < ColorTextLength; ++index) {
        QChar& digit = resolved.Text[index];
        QChar source;
        const qsizetype variable = ColorVariableLetters.indexOf(digit);
        if (digit == u'L') {
            if (DigitAt(state.LastColor, index, source)) digit = source;
        } else if (digit == u'I') {
            if (DigitAt(state.LastColor, index, source)) digit = ComplementHexDigit(source);
        } else if (variable >= 0) {
            if (DigitAt(state.Variables[variable], index, source)) {
                digit = source;
                resolved.UsedVariables[variable] = true;
            }
        }
        if (digit == u'H') digit = RandomHexDigit(random);
    }
    return resolved;
}

namespace {

// The digits resolved, then every variable they used advanced by its rule, in the order Z to V:
// this text has taken the old value, the next use takes the new one.
QString ResolveAndAdvance(const QString& text, TColorState& state, TProgramRandom& random,
                          const TColorRuleApplier& applyRule) {
    const TResolvedColor resolved = ResolveColorDigits(text, state, random);
    if (applyRule) {
        for (int variable = 0; variable < ColorVariableCount; ++variable)
            if (resolved.UsedVariables[variable] && !state.Rules[variable].isEmpty())
                AdvanceVariable(variable, state, random, applyRule);
    }
    return resolved.Text;
}

}  // namespace

TColor ParseColor(const QString& text, TColorState& state, TProgramRandom& random, const TColorRuleApplier& applyRule) {
    if (text.size() < ColorTextLength) return 0;
    const QString resolved = ResolveAndAdvance(text, state, random, applyRule);
    state.LastColor = resolved;
    return HexToColor(resolved);
}

QString ExpandColorText(const QString& text, TColorState& state, TProgramRandom& random,
                        const TColorRuleApplier& applyRule) {
    if (text.size() < ColorTextLength) return text;
    // Advancing a variable parses its text, which would move the last colour.
    const QString lastColor = state.LastColor;
    const QString resolved = ResolveAndAdvance(text, state, random, applyRule);
    state.LastColor = lastColor;
    return resolved;
}

QString ExpandColorsInText(const QString& text, TColorState& state, TProgramRandom& random,
                           const TColorRuleApplier& applyRule) {
    QString expanded = text;
    for (qsizetype start = expanded.indexOf(u'#'); start >= 0; start = expanded.indexOf(u'#', start + 1)) {
        const QString colorText = expanded.mid(start, ColorTextLength);
        expanded.replace(start, colorText.size(), ExpandColorText(colorText, state, random, applyRule));
    }
    return expanded;
}

}  // namespace tavomir
