// Tone tables and saturation of the colour adjustment.
#include "render/ColorBalance.h"

#include <QRgb>

#include <algorithm>
#include <cmath>

#include "vocabulary/Rounding.h"

namespace tavomir {

// Recolours a picture in two stages: each channel goes through its own 256-entry table, then the
// three results are spread from or drawn to their common lightness. The power and the rounding are
// thus worked out per table entry, not per pixel.
TToneTable BuildToneTable(int gain, int brightness, int contrast) {
    const double factor = std::pow(2.0, (contrast - 128) / 128.0);
    TToneTable table{};
    for (int index = 0; index < 256; ++index) {
        // With all three values at 128, index 200 gives 72 * 1 + 128 = 200; contrast 256 doubles
        // the 72 and 272 is cut to 255.
        const double value = (index * gain / 128.0 - 128) * factor + brightness;
        table[std::size_t(index)] = std::uint8_t(std::clamp(RoundHalfEvenInt(value), 0, 255));
    }
    return table;
}

void AdjustSaturation(int& red, int& green, int& blue, int amount) {
    // Taken before any channel changes, so all three move around the same value.
    const int lightness = (std::max({red, green, blue}) + std::min({red, green, blue})) / 2;
    // Amount 64 doubles a channel's distance from the lightness, amount -128 removes it.
    const int divisor = amount <= 0 ? 128 : 64;
    auto adjust = [&](int& channel) { channel = std::clamp(channel + amount * (channel - lightness) / divisor, 0, 255); };
    adjust(red);
    adjust(green);
    adjust(blue);
}

void ApplyToneTables(QImage& picture, const TToneTable& red, const TToneTable& green, const TToneTable& blue,
                     int saturation) {
    const int amount = saturation - 128;
    for (int row = 0; row < picture.height(); ++row) {
        // Reading rows as QRgb needs a picture with 32-bit pixels.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int column = 0; column < picture.width(); ++column) {
            const QRgb pixel = line[column];
            int r = red[std::size_t(qRed(pixel))], g = green[std::size_t(qGreen(pixel))], b = blue[std::size_t(qBlue(pixel))];
            if (amount != 0) AdjustSaturation(r, g, b, amount);
            line[column] = qRgba(r, g, b, qAlpha(pixel));
        }
    }
}

void AdjustColorBalance(QImage& picture, int gainRed, int gainGreen, int gainBlue, int brightness, int contrast,
                        int saturation) {
    ApplyToneTables(picture, BuildToneTable(gainRed, brightness, contrast), BuildToneTable(gainGreen, brightness, contrast),
                    BuildToneTable(gainBlue, brightness, contrast), saturation);
}

}  // namespace tavomir
