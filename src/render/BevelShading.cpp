// The bevel bands of BUTTON and the shading of one pixel.
#include "render/BevelShading.h"

#include <algorithm>

#include "render/FillPixels.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// value * numerator / denominator rounded to the nearest integer, halves away from zero, as the
// shading percentages have always been rounded.
int MulDivRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

int ShadeChannel(int percentage, int channel) {
    if (percentage > 0) return channel + MulDivRounded(255 - channel, percentage, 100);
    if (percentage < 0) return channel - MulDivRounded(channel, -percentage, 100);
    return channel;
}

// Shades beyond -100..100 would leave a byte; they stop at its ends.
int ChannelByte(int value) { return std::clamp(value, 0, 255); }

// The share of a band's shade left k pixels from its edge.
double Fade(const TBevel& bevel, int distance) {
    return bevel.Gradient ? 1 - double(distance) / bevel.Depth : 1;
}

int FadedShade(const TBevel& bevel, int shade, int distance) {
    return RoundHalfEvenInt(shade * Fade(bevel, distance));
}

}  // namespace

QRgb ShadePixel(int percentage, QRgb pixel) {
    if (percentage == 0) return pixel;
    return qRgba(ChannelByte(ShadeChannel(percentage, qRed(pixel))), ChannelByte(ShadeChannel(percentage, qGreen(pixel))),
                 ChannelByte(ShadeChannel(percentage, qBlue(pixel))), qAlpha(pixel));
}

// i and j are the row and column in the box, m and u their distances to the bottom and right
// edges; the lower and right halves cut their bands on the diagonals to the far corners.
void DrawBevel(QImage& bitmap, const TBevel& bevel) {
    if (!IsFillable(bitmap) || bevel.Depth == 0) return;
    const int firstRow = std::max(0, -bevel.Y), endRow = std::min(bevel.Height, bitmap.height() - bevel.Y);
    const int firstColumn = std::max(0, -bevel.X), endColumn = std::min(bevel.Width, bitmap.width() - bevel.X);
    const TBevelShades& shades = bevel.Shades;
    for (int i = firstRow; i < endRow; ++i) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(bevel.Y + i));
        const int m = bevel.Height - i - 1;
        const bool lower = i > bevel.Height / 2;
        for (int j = firstColumn; j < endColumn; ++j) {
            const int u = bevel.Width - j - 1;
            const bool right = j > bevel.Width / 2;
            QRgb& pixel = line[bevel.X + j];
            if (((!lower && j <= i) || (lower && j <= m)) && j <= bevel.Depth)
                pixel = ShadePixel(FadedShade(bevel, shades.Left, j), pixel);
            if (((!lower && i >= u) || (lower && m >= u)) && u <= bevel.Depth)
                pixel = ShadePixel(FadedShade(bevel, shades.Right, u), pixel);
            if (((!right && j >= i) || (right && i <= u)) && i <= bevel.Depth)
                pixel = ShadePixel(FadedShade(bevel, shades.Top, i), pixel);
            if (((!right && j >= m) || (right && u >= m)) && m <= bevel.Depth)
                pixel = ShadePixel(FadedShade(bevel, shades.Bottom, m), pixel);
        }
    }
}

}  // namespace tavomir
