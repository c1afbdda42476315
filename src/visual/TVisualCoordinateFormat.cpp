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

// A place is kept in floats, whose seventh digit is noise: 33.33 % of 600 px comes back as
// 33.3299993 %. Four decimals of a percent are far finer than a view pixel and leave the noise out.
double WithoutFloatNoise(double percent) { return std::round(percent * 1e4) / 1e4; }

QString Percent(double number) { return FloatToPointText(number) + u'%'; }

QString Fraction(const QString& numerator, const QString& denominator) {
    return u'{' + numerator + u'/' + denominator + QStringLiteral("}%");
}

}  // namespace

QString TVisualCoordinateFormat::Format(double value, bool snapped, bool zeroBecomesStep) const {
    // A card area without width cannot give percentages: the coordinate is at the card's edge.
    // The inverse of the build's reading: a percentage x is drawn at x * ORIGIN / 100 of the card.
    const double percent = FExtent > 0 ? WithoutFloatNoise(CardSpan() * value / FExtent) : 0;
    return snapped && FSteps > 0 ? FormatSnapped(percent, zeroBecomesStep) : FormatPlain(value, percent);
}

QString TVisualCoordinateFormat::FormatSnapped(double percent, bool zeroBecomesStep) const {
    const double step = 100 / FSteps;
    const double snapped = SnapToStep(zeroBecomesStep, step, percent);
    if (CountDecimals(snapped) <= PlainDecimals) return Percent(snapped);
    // Grid lines that fall between hundredths are written as their number of steps.
    return Fraction(FloatToPointText(snapped * FSteps), FloatToPointText(FSteps));
}

QString TVisualCoordinateFormat::FormatPlain(double value, double percent) const {
    // A fraction needs whole numbers: places beyond any card (or no number at all) stay decimal.
    constexpr double LargestNumerator = 1e15;
    const double numeratorValue = std::trunc(value * CardSpan());
    if (CountDecimals(percent) <= PlainDecimals || FExtent <= 0 || !(std::abs(numeratorValue) < LargestNumerator) ||
        FExtent >= LargestNumerator)
        return Percent(percent);
    // The view pixel as the fraction of the card area it is, reduced.
    long long numerator = static_cast<long long>(numeratorValue);
    long long denominator = static_cast<long long>(std::ceil(FExtent));
    const long long divisor = std::gcd(numerator, denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    return Fraction(QString::number(numerator), QString::number(denominator));
}

}  // namespace tavomir
