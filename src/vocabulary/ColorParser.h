// Reading a colour parameter: the special digits of a colour text (last colour, its complement, the
// five colour variables, random digits) resolved against the deck's colour state, then parsed.
#pragma once

#include <QString>

#include <array>
#include <functional>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

inline constexpr int ColorVariableCount = 5;
// The colour variables in their order: Z is variable 1, V variable 5.
inline constexpr QStringView ColorVariableLetters = u"ZYXWV";
// The channels a change rule moves, in their order: R is channel 1, L (brightness) channel 6.
inline constexpr int ColorChannelCount = 6;
inline constexpr QStringView ColorChannelLetters = u"RGBHSL";

// The colour state a deck keeps for its colour texts.
struct TColorState {
    QString LastColor = QStringLiteral("#000000");
    std::array<QString, ColorVariableCount> Variables{"#000000", "#000000", "#000000", "#000000", "#000000"};
    std::array<QString, ColorVariableCount> Rules;
    // Per variable and channel: a bouncing rule has turned back and now runs the other way.
    std::array<std::array<bool, ColorChannelCount>, ColorVariableCount> Bounces{};

    // Last colour and variables back to black, every change rule empty, no rule turned back.
    void Reset() { *this = TColorState(); }
    void ClearBounces() { Bounces = {}; }
};

// Advances a colour by a variable's change rule: (colour, rule text, variable number 1..5).
using TColorRuleApplier = std::function<TColor(TColor, const QString&, int)>;

struct TResolvedColor {
    QString Text;
    std::array<bool, ColorVariableCount> UsedVariables{};
};

// Positions 2 to 7 of a text of seven or more characters with L, I, Z, Y, X, W, V and H resolved;
// the state is only read.
TResolvedColor ResolveColorDigits(const QString& text, const TColorState& state, TProgramRandom& random);

// The colour of a colour text. A text shorter than seven characters is black and changes nothing;
// otherwise the resolved text becomes the last colour, and every variable the text used that has a
// change rule is advanced through the applier (when one is given).
TColor ParseColor(const QString& text, TColorState& state, TProgramRandom& random,
                  const TColorRuleApplier& applyRule = {});

// The text with positions 2 to 7 resolved as ParseColor resolves them, variables advanced alike;
// the last colour stays as it was. A text shorter than seven characters comes back unchanged.
QString ExpandColorText(const QString& text, TColorState& state, TProgramRandom& random,
                        const TColorRuleApplier& applyRule = {});

// Every colour text that starts with "#" inside a free text resolved by ExpandColorText.
QString ExpandColorsInText(const QString& text, TColorState& state, TProgramRandom& random,
                           const TColorRuleApplier& applyRule = {});

}  // namespace tavomir
