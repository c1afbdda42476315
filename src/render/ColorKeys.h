// Colour keys of picture placement: the pixels of one or several key colours, exactly or within
// an L*a*b* tolerance, become transparent white; a transparency ramp between two colours; and
// the choice of a key colour from a corner of a picture. Pictures are 32-bit (QImage ARGB32).
#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

// What a keyed pixel becomes: alpha 0 over white.
inline constexpr QRgb TransparentWhite = 0x00FFFFFFu;
// Key mode that keys nothing.
inline constexpr int NoColorKey = 6;

// A deck colour (red in the low byte) as an opaque 32-bit pixel.
inline QRgb ColorToPixel32(TColor color) {
    return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

// Only the low 24 bits of the keys count.
void KeyColorToTransparent(QImage& picture, QRgb key);
void KeyColorsToTransparent(QImage& picture, const std::vector<QRgb>& keys);
void KeyColorToTransparentLab(QImage& picture, QRgb key, int tolerance);
// Key i uses tolerance i modulo the number of tolerances.
void KeyColorsToTransparentLab(QImage& picture, const std::vector<QRgb>& keys, const std::vector<int>& tolerances);

// Modes 1 to 5 key the colour of the top-left, top-right, bottom-left, bottom-right or centre
// pixel, exactly when the first tolerance is 0, else within it; any other mode keys the deck
// colours of the list, within their tolerances unless all are 0.
void ColorKeyTransparency(QImage& picture, int keyMode, const std::vector<TColor>& keyColors,
                          const std::vector<int>& tolerances);

// The alpha of every pixel from where its colour lies between colour0 (transparent) and colour1
// (opaque), averaged over the channels in which the two differ; colours are 32-bit pixels.
void AlphaFromColorRamp(QImage& picture, QRgb color0, QRgb color1);

// Codes 1 to 5: the colour of the top-left, top-right, bottom-left, bottom-right or centre pixel;
// otherwise the first colour of the list, white for an empty list.
TColor PickKeyColor(const QImage& picture, int where, const std::vector<TColor>& colors);

}  // namespace tavomir
