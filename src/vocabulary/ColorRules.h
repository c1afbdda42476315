// The change rules of the colour variables, the colour operations of COLORS (hue, saturation and
// brightness set, shifted or scaled) and the choice between two colours by the level of a third.
#pragma once

#include <QString>

#include "vocabulary/ColorParser.h"
#include "vocabulary/ColorTexts.h"

namespace tavomir {

// A value brought back into min..max: with wrap it moves by whole periods of max - min; with
// bounce it is reflected at the end it passed and the (variable, channel) switch turns over;
// otherwise it stops at that end. Variables count 1..5 (Z..V), channels 1..6 (R, G, B, H, S, L).
int LimitColorChannel(long long value, int min, int max, int variable, int channel, bool wrap, bool bounce,
                      TColorState& state);
double LimitColorComponent(double value, double min, double max, int variable, int channel, bool wrap, bool bounce,
                           TColorState& state);

// The colour moved by a row of rules such as "+R10&", "-H5$>20<300" or "+L3+S2"; each rule is a
// sign, a channel letter, a step and optional "&" (wrap), "$" (bounce), ">" minimum, "<" maximum.
TColor ApplyColorRules(TColor color, const QString& rules, int variable, TColorState& state);

// The applier ParseColor uses to advance the variables of this state by their rules.
TColorRuleApplier ColorRuleApplierFor(TColorState& state);

// COLORS "++"/"--": the amounts added to saturation and brightness (clamped to 0..100) and hue.
TColor ShiftColorHsb(TColor color, int saturation, int brightness, int hue);
// COLORS "+"/"-": each component grown by that percentage of itself.
TColor ScaleColorHsb(TColor color, int saturation, int brightness, int hue);
// COLORS "=": every amount other than -1 replaces its component.
TColor SetColorHsb(TColor color, int saturation, int brightness, int hue);

// "A>B<C$Xn" split by a scan of its characters: ">" continues part B, "<" part C, "$" the level.
struct TLevelChoice {
    QString Tested;
    QString IfReached;
    QString Otherwise;
    QString Level;
};
TLevelChoice SplitLevelChoice(const QString& text);
// Whether the colour's level reaches n: the letter of the level text picks red, green, blue (as a
// percentage of 255), the hue (degrees scaled the same way), the saturation, or the brightness
// (any other letter or none); n is 50 when the rest is not an integer.
bool ColorReachesLevel(TColor color, const QString& level);

}  // namespace tavomir
