// Coordinates of the visual editor written as percentages of the card.
#include "visual/TVisualCoordinateFormat.h"

#include <cmath>
#include <numeric>

#include "render/DrawingSupport.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

constexpr int PlainDecimals = 2;

QString Percent(double number) { return FloatToPointText(number) + u'%'; }

QString Fraction(const QString& numerator, const QString& denominator) {
    return u'{' + numerator + u'/' + denominator + QStringLiteral("}%");
}

}  // namespace

QString TVisualCoordinateFormat::Format(double value, bool snapped, bool zeroBecomesStep) const {
    // A card area without width cannot give percentages: the coordinate is at the card's edge.
    const double percent = FExtent > 0 ? FOriginPercent * value / FExtent : 0;
    return snapped && FSteps > 0 ? FormatSnapped(percent, zeroBecomesStep) : FormatPlain(value, percent);
}

QString TVisualCoordinateFormat::FormatSnapped(double percent, bool zeroBecomesStep) const {
    const double step = 100 / FSteps;
    const double snapped = SnapToStep(zeroBecomesStep, step, percent);
    if (CountDecimals(snapped) <= PlainDecimals) return Percent(snapped);
    // Grid lines that fall between hundredths are written as their number of steps.
    return Fraction(FloatToPointText(FOriginPercent * snapped / step), FloatToPointText(FSteps));
}

QString TVisualCoordinateFormat::FormatPlain(double value, double percent) const {
    if (CountDecimals(percent) <= PlainDecimals || FExtent <= 0) return Percent(percent);
    // The view pixel as the fraction of the card area it is, reduced.
    long long numerator = static_cast<long long>(std::trunc(value * FOriginPercent));
    long long denominator = static_cast<long long>(std::ceil(FExtent));
    const long long divisor = std::gcd(numerator, denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    return Fraction(QString::number(numerator), QString::number(denominator));
}

}  // namespace tavomir
