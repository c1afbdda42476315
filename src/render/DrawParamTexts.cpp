// Reading the alpha parameter into a draw-parameter record.
#include "render/DrawParamTexts.h"

#include "deck/CardCoordinates.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Marks a text without "@". It cannot be 0, because a bare "@" gives a gradient of angle 0.
constexpr double NoGradient = 9999;
constexpr int StartAlphaDigits = 3;
constexpr int SplitOpacityLength = 6;

// Rounds the percentage half to even and clamps only below: "-20" gives 0, while "150" gives 382,
// above the usual 255.
int OpacityOf(TCardState& state, const QString& text) {
    return PercentToAlpha(RoundHalfEvenInt(EvaluateWithCounters(state, text)), true, false);
}

// The "&" percentage, cut off the text; 100 without one or when it is no integer.
int TakeExtent(QString& text) {
    const qsizetype ampersand = text.indexOf(u'&');
    if (ampersand < 0) return 100;
    bool ok = false;
    const int extent = text.mid(ampersand + 1).toInt(&ok);
    // The "&" part is cut off even when its number is unreadable, so it never reaches the opacity
    // expression.
    text.truncate(ampersand);
    return ok ? extent : 100;
}

}  // namespace

int PercentToAlpha(int percent, bool clampLow, bool clampHigh) {
    if (clampLow && percent < 0) return 0;
    if (clampHigh && percent > 100) return 255;
    // The product is widened so that a large percentage cannot overflow int; 50 gives 12750 / 100
    // = 127.
    return int(static_cast<long long>(percent) * 255 / 100);
}

void ParseDrawParams(TCardState& state, const QString& text, TDrawParams& params) {
    QString rest = text;
    // The sign is taken off before anything is evaluated and comes back only on a start opacity.
    // "-050100@45" gives Alpha 255 and Alpha2 -127; "-50" without "@" is plain 127.
    const bool negative = rest.startsWith(u'-');
    if (negative) rest.remove(0, 1);
    params.FlagBang = rest.contains(u'!');
    params.FlagDollar = rest.contains(u'$');
    params.FlagPercent = rest.contains(u'%');
    const TDeckGradient& gradient = state.Gradient;
    params.CenterX = gradient.GradientPointX;
    params.CenterY = gradient.GradientPointY;
    params.Rotation = gradient.GradientRotation;
    params.StarFactor = gradient.GradientFactor;
    params.Twist = gradient.GradientTwist;
    params.Scatter = gradient.GradientScatter;
    // The marks must go before the extent is read and the opacities are split: a "!" would spoil
    // the integer or shift the three start characters.
    rest.remove(u'!').remove(u'$').remove(u'%');
    params.Extent = TakeExtent(rest);

    const qsizetype at = rest.indexOf(u'@');
    if (at < 0) {
        params.Alpha = OpacityOf(state, rest);
        params.Alpha2 = 0;
        params.Gradient = NoGradient;
        return;
    }
    const QString opacities = rest.left(at), angle = rest.mid(at + 1);
    if (opacities.isEmpty()) {
        params.Alpha = 255;
    } else if (opacities.size() >= SplitOpacityLength) {
        params.Alpha = OpacityOf(state, opacities.mid(StartAlphaDigits));
        const int start = OpacityOf(state, opacities.left(StartAlphaDigits));
        params.Alpha2 = negative ? -start : start;
    } else {
        params.Alpha = OpacityOf(state, opacities);
        params.Alpha2 = 0;
    }
    // An empty angle is 0 and is not evaluated.
    params.Gradient = angle.isEmpty() ? 0 : EvaluateWithCounters(state, angle);
}

}  // namespace tavomir
