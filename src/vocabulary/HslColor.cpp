// Conversions between RGB bytes and HSL reals.
#include "vocabulary/HslColor.h"

#include <algorithm>
#include <cmath>

#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// The clamp comes before the narrowing cast, so a channel of 1.2 gives 306 and then 255 instead of
// wrapping round to 50.
std::uint8_t ToByte(double unit) { return std::uint8_t(std::clamp(RoundHalfEvenInt(255 * unit), 0, 255)); }

// One channel from the hue shifted to it, between the two levels of the colour.
double HueToChannel(double low, double high, double hue) {
    // Brings the hue into 0 up to 1, since the callers' shifts by a third can leave that range:
    // -0.25 becomes 0.75.
    hue -= std::floor(hue);
    if (6 * hue < 1) return low + (high - low) * hue * 6;
    if (2 * hue < 1) return high;
    if (3 * hue < 2) return low + (high - low) * (2.0 / 3 - hue) * 6;
    return low;
}

}  // namespace

THsl RgbToHsl(const TRgbBytes& rgb) {
    const double red = rgb.Red / 255.0, green = rgb.Green / 255.0, blue = rgb.Blue / 255.0;
    const double most = std::max({red, green, blue}), least = std::min({red, green, blue});
    const double spread = most - least;
    THsl hsl;
    hsl.Lightness = (most + least) / 2;
    // Greys leave here, before any division by the spread; for black and white the saturation
    // divisors would be 0 as well.
    if (spread == 0) return hsl;
    hsl.Saturation = hsl.Lightness < 0.5 ? spread / (most + least) : spread / (2 - most - least);
    double hue = 0;
    // The hue is counted in sixths of a turn from the strongest channel. Red 1, green 0, blue 0.5
    // gives -0.5, then -0.083, which wraps to 0.917.
    if (red == most) hue = (green - blue) / spread;
    else if (green == most) hue = 2 + (blue - red) / spread;
    else hue = 4 + (red - green) / spread;
    hue /= 6;
    hsl.Hue = hue < 0 ? hue + 1 : hue;
    return hsl;
}

TRgbBytes HslToRgb(const THsl& hsl) {
    const double lightness = hsl.Lightness, saturation = hsl.Saturation;
    if (saturation == 0) {
        const std::uint8_t grey = ToByte(lightness);
        return {grey, grey, grey};
    }
    // The two levels lie evenly about the lightness: 0.5 at full saturation gives 1 and 0.
    const double high = lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double low = 2 * lightness - high;
    return {ToByte(HueToChannel(low, high, hsl.Hue + 1.0 / 3)), ToByte(HueToChannel(low, high, hsl.Hue)),
            ToByte(HueToChannel(low, high, hsl.Hue - 1.0 / 3))};
}

}  // namespace tavomir
