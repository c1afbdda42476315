// CIE L*a*b* colours and their distance, for colour matching that follows what the eye sees.
#pragma once

namespace tavomir {

struct TLabColor {
    float L = 0;
    float A = 0;
    float B = 0;
};

// From sRGB channels (0 to 255) with the D65 white point.
TLabColor RgbToLab(int red, int green, int blue);
// The Euclidean distance of the two colours, rounded to the nearest whole number.
int LabDistance(const TLabColor& first, const TLabColor& second);

}  // namespace tavomir
