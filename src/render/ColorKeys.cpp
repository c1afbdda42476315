// Colour keys, the two-colour transparency ramp and the key colour of a picture's corner.
#include "render/ColorKeys.h"

#include <algorithm>
#include <numeric>

#include "vocabulary/LabColor.h"
#include "geometry/PixelSearches.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Edits 32-bit pictures in place, keying chosen colours out or working out an alpha from the
// colour. ColorKeyTransparency picks the route: a pixel of the picture itself goes to the
// single-key functions, a list of colours to the list ones. The tolerant routes and the exact list
// share KeyPixels, which asks a predicate about each new colour. Colours are compared without
// their alpha byte. Scan lines are read as QRgb, so a picture with another pixel size must be
// converted beforehand.
QRgb* PixelRow(QImage& picture, int row) { return reinterpret_cast<QRgb*>(picture.scanLine(row)); }

// Calls keep(pixel) for every pixel and makes transparent white those it answers true for. The
// answer for a run of equal colours is asked once, since pictures hold long runs.
template <typename TKeeps>
void KeyPixels(QImage& picture, TKeeps isKey) {
    QRgb lastColor = 0;
    // Black is 0 once masked, the same as the initial lastColor, so without haveLast a black first
    // pixel would take the initial false unasked.
    bool lastIsKey = false, haveLast = false;
    const int width = picture.width();
    for (int row = 0; row < picture.height(); ++row) {
        QRgb* line = PixelRow(picture, row);
        for (int column = 0; column < width; ++column) {
            const QRgb color = line[column] & 0xFFFFFF;
            if (!haveLast || color != lastColor) {
                lastIsKey = isKey(color);
                lastColor = color;
                haveLast = true;
            }
            // The remembered colour is the one read before this write, so overwriting a pixel does
            // not break the run.
            if (lastIsKey) line[column] = TransparentWhite;
        }
    }
}

TLabColor PixelLab(QRgb pixel) { return RgbToLab(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

// The picture must not be null; both callers test that first. Position 1 takes the default branch.
QRgb CornerPixel(const QImage& picture, int where) {
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    switch (where) {
        case 2: return picture.pixel(right, 0);
        case 3: return picture.pixel(0, bottom);
        case 4: return picture.pixel(right, bottom);
        // Integer halving: a picture 4 wide gives column 2, the right one of the two middle
        // columns.
        case 5: return picture.pixel(picture.width() / 2, picture.height() / 2);
        default: return picture.pixel(0, 0);
    }
}

}  // namespace

void KeyColorToTransparent(QImage& picture, QRgb key) {
    // One colour compared as it is: nothing to spare by remembering the last answer.
    const QRgb wanted = key & 0xFFFFFF;
    const int width = picture.width();
    for (int row = 0; row < picture.height(); ++row) {
        QRgb* line = PixelRow(picture, row);
        for (int column = 0; column < width; ++column)
            if ((line[column] & 0xFFFFFF) == wanted) line[column] = TransparentWhite;
    }
}

void KeyColorsToTransparent(QImage& picture, const std::vector<QRgb>& keys) {
    std::vector<QRgb> wanted;
    for (const QRgb key : keys) wanted.push_back(key & 0xFFFFFF);
    // An empty key list matches nothing and leaves the picture as it was.
    KeyPixels(picture, [&wanted](QRgb color) { return std::find(wanted.begin(), wanted.end(), color) != wanted.end(); });
}

void KeyColorToTransparentLab(QImage& picture, QRgb key, int tolerance) {
    const TLabColor keyLab = PixelLab(key);
    // The tolerance is inclusive, a distance equal to it still keys.
    KeyPixels(picture, [&](QRgb color) { return LabDistance(PixelLab(color), keyLab) <= tolerance; });
}

void KeyColorsToTransparentLab(QImage& picture, const std::vector<QRgb>& keys, const std::vector<int>& tolerances) {
    // Without tolerances the modulo below would divide by zero.
    if (keys.empty() || tolerances.empty()) return;
    std::vector<TLabColor> keyLabs;
    for (const QRgb key : keys) keyLabs.push_back(PixelLab(key));
    KeyPixels(picture, [&](QRgb color) {
        const TLabColor lab = PixelLab(color);
        // Tolerances repeat over the keys: with three keys and two tolerances, keys 0 and 2 use
        // the first and key 1 the second.
        for (std::size_t index = 0; index < keyLabs.size(); ++index)
            if (LabDistance(lab, keyLabs[index]) <= tolerances[index % tolerances.size()]) return true;
        return false;
    });
}

void ColorKeyTransparency(QImage& picture, int keyMode, const std::vector<TColor>& keyColors,
                          const std::vector<int>& tolerances) {
    if (picture.isNull()) return;
    if (keyMode >= 1 && keyMode <= 5) {
        // Taken by value before any pixel changes, since the corner itself gets keyed.
        const QRgb key = CornerPixel(picture, keyMode);
        const int tolerance = tolerances.empty() ? 0 : tolerances.front();
        if (tolerance == 0) KeyColorToTransparent(picture, key);
        else KeyColorToTransparentLab(picture, key, tolerance);
        return;
    }
    std::vector<QRgb> keys;
    for (const TColor color : keyColors) keys.push_back(ColorToPixel32(color));
    // One tolerance above 0 sends the whole list through L*a*b*: with {0, 5} the first key is
    // compared by distance too, with 0 allowed.
    if (SumInts(tolerances) != 0) KeyColorsToTransparentLab(picture, keys, tolerances);
    else KeyColorsToTransparent(picture, keys);
}

void AlphaFromColorRamp(QImage& picture, QRgb color0, QRgb color1) {
    const int start[3] = {qRed(color0), qGreen(color0), qBlue(color0)};
    // Signed on purpose: where a channel falls from colour0 to colour1, dividing by the negative
    // difference still gives a share rising from 0 to 1.
    const int difference[3] = {qRed(color1) - start[0], qGreen(color1) - start[1], qBlue(color1) - start[2]};
    const int changing = int(std::count_if(std::begin(difference), std::end(difference), [](int d) { return d != 0; }));
    for (int row = 0; row < picture.height(); ++row) {
        QRgb* line = PixelRow(picture, row);
        for (int column = 0; column < picture.width(); ++column) {
            const QRgb pixel = line[column];
            // Two equal colours make no ramp, and every pixel becomes fully transparent.
            int alpha = 0;
            if (changing > 0) {
                const int channel[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
                double share = 0;
                for (int index = 0; index < 3; ++index)
                    if (difference[index] != 0) share += double(channel[index] - start[index]) / difference[index];
                // From white to pure blue the differences are -255, -255 and 0, so two channels
                // count. Pixel (204, 102, 255) has shares 0.2 and 0.6, and 0.8 * 255 / 2 gives
                // alpha 102. Colours outside the ramp are clamped to its ends.
                alpha = std::clamp(RoundHalfEvenInt(share * 255 / changing), 0, 255);
            }
            line[column] = (pixel & 0xFFFFFF) | (QRgb(alpha) << 24);
        }
    }
}

TColor PickKeyColor(const QImage& picture, int where, const std::vector<TColor>& colors) {
    // A null picture has no pixel to read and falls through to the list.
    if (where >= 1 && where <= 5 && !picture.isNull()) return PixelToColor(CornerPixel(picture, where));
    return colors.empty() ? TColor(0xFFFFFF) : colors.front();
}

}  // namespace tavomir
