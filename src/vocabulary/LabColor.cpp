// CIE L*a*b* colours and their distance. The arithmetic is single precision with four-digit
// matrix coefficients throughout, so that colour keys and crops pick the same pixels on every
// machine and in every build of the program.
#include "vocabulary/LabColor.h"

#include <cmath>

#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// sRGB channel (0..255) to linear light (0..100).
float Linearize(int channel) {
    const float value = float(channel) / 255.0f;
    const float linear = value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    return linear * 100.0f;
}

float LabCurve(float ratio) {
    return ratio > 0.008856f ? std::cbrt(ratio) : 7.787f * ratio + 16.0f / 116.0f;
}

}  // namespace

TLabColor RgbToLab(int red, int green, int blue) {
    const float r = Linearize(red), g = Linearize(green), b = Linearize(blue);
    // sRGB to CIE XYZ, relative to the D65 white point.
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 95.047f;
    const float y = (0.2126f * r + 0.7152f * g + 0.0722f * b) / 100.0f;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 108.883f;
    const float fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

int LabDistance(const TLabColor& first, const TLabColor& second) {
    const float dl = first.L - second.L, da = first.A - second.A, db = first.B - second.B;
    return static_cast<int>(RoundHalfEven(std::sqrt(dl * dl + da * da + db * db)));
}

}  // namespace tavomir
