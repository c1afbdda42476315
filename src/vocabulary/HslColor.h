// Hue, saturation and lightness of an RGB colour as reals from 0 to 1, and back: the space in
// which COLORCHANGE compares colours and shifts them when asked to by HSL.
#pragma once

#include "vocabulary/ColorTexts.h"

namespace tavomir {

struct THsl {
    double Hue = 0;  // 0 .. 1, a whole turn; 0 for greys
    double Saturation = 0;
    double Lightness = 0;
};

THsl RgbToHsl(const TRgbBytes& rgb);
// The hue wraps round; saturation and lightness outside 0..1 give channels that are limited to
// 0..255.
TRgbBytes HslToRgb(const THsl& hsl);

}  // namespace tavomir
