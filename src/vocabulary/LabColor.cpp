// CIE L*a*b* colours and their distance.
#include "vocabulary/LabColor.h"

#include <cmath>

#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// sRGB channel (0..255) to linear light (0..1).
double Linearize(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double LabCurve(double ratio) {
    constexpr double Epsilon = 216.0 / 24389.0;
    constexpr double Kappa = 24389.0 / 27.0;
    return ratio > Epsilon ? std::cbrt(ratio) : (Kappa * ratio + 16) / 116;
}

}  // namespace

TLabColor RgbToLab(int red, int green, int blue) {
    const double r = Linearize(red), g = Linearize(green), b = Linearize(blue);
    // sRGB to CIE XYZ, then relative to the D65 white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = (0.2126729 * r + 0.7151522 * g + 0.0721750 * b) / 1.0;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

int LabDistance(const TLabColor& first, const TLabColor& second) {
    const double dl = first.L - second.L, da = first.A - second.A, db = first.B - second.B;
    return static_cast<int>(RoundHalfEven(std::sqrt(dl * dl + da * da + db * db)));
}

}  // namespace tavomir
