// The deck's colour replacement of COLORCHANGE: pixels near a list of source colours take the
// corresponding destination colours.
#include "deck/NearestColorChange.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "geometry/Geometry.h"
#include "geometry/TScaledMask.h"
#include "vocabulary/HslColor.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// HSL is worked out once per source here, so that the pixel loop has only the pixels to convert.
struct TSourceColor {
    TRgbBytes Rgb;
    THsl Hsl;
    TRgbBytes Destination;
};

// The three component differences, source minus pixel: bytes, or HSL reals rounded to whole
// numbers (so each is -1, 0 or 1).
struct TDifference {
    int First = 0;
    int Second = 0;
    int Third = 0;
    // Picks the nearest source; Largest then decides whether it is near enough.
    int Sum() const { return std::abs(First) + std::abs(Second) + std::abs(Third); }
    int Largest() const { return std::max({std::abs(First), std::abs(Second), std::abs(Third)}); }
};

TDifference RgbDifference(const TRgbBytes& source, const TRgbBytes& pixel) {
    return {source.Red - pixel.Red, source.Green - pixel.Green, source.Blue - pixel.Blue};
}

// Rounding makes the HSL match coarse: a component off by 0.4 counts as 0 and one off by 0.6 as 1,
// so a tolerance of 0 still accepts the first, and a tolerance of 1 accepts the nearest source
// whatever the pixel.
TDifference HslDifference(const THsl& source, const THsl& pixel) {
    return {RoundHalfEvenInt(source.Hue - pixel.Hue), RoundHalfEvenInt(source.Saturation - pixel.Saturation),
            RoundHalfEvenInt(source.Lightness - pixel.Lightness)};
}

TRgbBytes ToRgb(QRgb pixel) {
    return {std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel))};
}

std::uint8_t ClampByte(int value) { return std::uint8_t(std::clamp(value, 0, 255)); }

// The source moved toward the destination by the mask's alpha.
TRgbBytes Replacement(const TSourceColor& source, int alpha) {
    return {std::uint8_t(TScaledMask::Fade(source.Rgb.Red, source.Destination.Red, alpha)),
            std::uint8_t(TScaledMask::Fade(source.Rgb.Green, source.Destination.Green, alpha)),
            std::uint8_t(TScaledMask::Fade(source.Rgb.Blue, source.Destination.Blue, alpha))};
}

TRgbBytes Replaced(TReplaceMode mode, const TSourceColor& source, const TRgbBytes& replacement,
                   const TRgbBytes& pixel, const THsl& pixelHsl) {
    switch (mode) {
        // The pixel keeps its offset from the source: source red 200, pixel 190 and replacement
        // 100 give 90. A replacement of 5 would give -5, which ClampByte raises to 0.
        case TReplaceMode::KeepRgbShift:
            return {ClampByte(replacement.Red - (source.Rgb.Red - pixel.Red)),
                    ClampByte(replacement.Green - (source.Rgb.Green - pixel.Green)),
                    ClampByte(replacement.Blue - (source.Rgb.Blue - pixel.Blue))};
        // The same offset, taken in HSL; this is the only mode that reads pixelHsl, so callers may
        // pass a default one for the others.
        case TReplaceMode::KeepHslShift: {
            const THsl target = RgbToHsl(replacement);
            return HslToRgb({target.Hue - (source.Hsl.Hue - pixelHsl.Hue),
                             target.Saturation - (source.Hsl.Saturation - pixelHsl.Saturation),
                             target.Lightness - (source.Hsl.Lightness - pixelHsl.Lightness)});
        }
        case TReplaceMode::Solid: break;
    }
    return replacement;
}

QRgb ToPixel(const TRgbBytes& rgb) { return qRgb(rgb.Red, rgb.Green, rgb.Blue); }

// Worked out for each pixel, since the mask's alpha changes with the position and the result
// cannot be reused along a run.
QRgb MaskedResult(TReplaceMode mode, const TSourceColor& source, QRgb own, int alpha) {
    const TRgbBytes pixel = ToRgb(own);
    const THsl pixelHsl = mode == TReplaceMode::KeepHslShift ? RgbToHsl(pixel) : THsl{};
    return ToPixel(Replaced(mode, source, Replacement(source, alpha), pixel, pixelHsl));
}

// The first source of the smallest distance to the pixel, when it lies within the tolerance.
const TSourceColor* NearestAccepted(const std::vector<TSourceColor>& sources, const TRgbBytes& pixel,
                                    const THsl& pixelHsl, const TNearestColorChange& change) {
    const TSourceColor* nearest = nullptr;
    TDifference nearestDifference;
    int nearestSum = std::numeric_limits<int>::max();
    for (const TSourceColor& source : sources) {
        const TDifference difference =
            change.ByRgb ? RgbDifference(source.Rgb, pixel) : HslDifference(source.Hsl, pixelHsl);
        if (difference.Sum() < nearestSum) {
            nearest = &source;
            nearestDifference = difference;
            nearestSum = difference.Sum();
        }
    }
    // The tolerance is held against the nearest source alone. At tolerance 10, differences (12, 0,
    // 0) and (8, 8, 8) sum to 12 and 24: the first is nearest, its 12 is too large, and the pixel
    // is left alone without trying the second.
    return nearest && nearestDifference.Largest() <= change.Tolerance ? nearest : nullptr;
}

}  // namespace

void ReplaceNearestColors(TDeckColors& colors, QImage& bitmap, const TNearestColorChange& change, const QImage& mask) {
    // The loop below reads scan lines as 32-bit QRgb values, so other formats are left alone; an
    // empty destination list would make the modulo below divide by zero.
    if (bitmap.format() != QImage::Format_RGB32 || change.Sources.isEmpty() || change.Destinations.isEmpty()) return;
    std::vector<TSourceColor> sources;
    for (qsizetype index = 0; index < change.Sources.size(); ++index) {
        const TRgbBytes rgb = ColorToRgbBytes(colors.ParseColor(change.Sources[index]));
        // Destinations repeat when there are fewer of them than sources: with three sources and
        // two destinations the third source takes the first destination.
        const QString& destination = change.Destinations[index % change.Destinations.size()];
        sources.push_back({rgb, RgbToHsl(rgb), ColorToRgbBytes(colors.ParseColor(destination))});
    }
    const TRectLTRB& area = change.Area;
    const TScaledMask scaled(mask, area.Right - area.Left + 1, area.Bottom - area.Top + 1);
    const bool needsHsl = !change.ByRgb || change.Mode == TReplaceMode::KeepHslShift;
    // Only the loop bounds are clipped. The mask and the corners go by the whole area, so with
    // Left at -10 the bitmap's column 0 reads mask column 10.
    const int left = std::max(area.Left, 0), right = std::min(area.Right, bitmap.width());
    const int top = std::max(area.Top, 0), bottom = std::min(area.Bottom, bitmap.height());
    // Cards hold long runs of one colour: a pixel like the one before has the same nearest source
    // and, without a mask, the same result.
    QRgb lastPixel = 0;
    const TSourceColor* source = nullptr;
    std::optional<QRgb> unmaskedResult;
    // Keeps the first pixel from being taken for a repeat of the initial lastPixel.
    bool known = false;
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = left; x < right; ++x) {
            // lastPixel holds the colour from before the replacement, so a run is still recognised
            // after its first pixels were overwritten, also from one row to the next.
            if (!known || line[x] != lastPixel) {
                lastPixel = line[x];
                known = true;
                const TRgbBytes pixel = ToRgb(lastPixel);
                const THsl pixelHsl = needsHsl ? RgbToHsl(pixel) : THsl{};
                source = NearestAccepted(sources, pixel, pixelHsl, change);
                unmaskedResult.reset();
                if (source && !scaled.IsUsed())
                    unmaskedResult = ToPixel(Replaced(change.Mode, *source, source->Destination, pixel, pixelHsl));
            }
            if (!source) continue;
            // Depends on the position, so it is tested pixel by pixel and not kept with the run's
            // source.
            if (change.CornerRadius != 0 && IsOutsideRoundedCorners({x, y}, area, change.CornerRadius)) continue;
            line[x] = unmaskedResult ? *unmaskedResult
                                     : MaskedResult(change.Mode, *source, line[x], scaled.Alpha(x - area.Left, y - area.Top));
        }
    }
}

}  // namespace tavomir
