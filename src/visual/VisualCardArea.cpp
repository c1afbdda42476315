// The visual editor's card area.
#include "visual/VisualCardArea.h"

#include <algorithm>
#include <cmath>

namespace tavomir {

namespace {

constexpr double PixelsPerCm = 100;

// The room of one side of the view in whole hundreds of pixels, never less than one hundred.
double HundredsOfRoom(int viewSide, int scrollBarSize) {
    const double room = std::floor(static_cast<double>(viewSide - scrollBarSize) / 100) * 100;
    return std::max(room, 100.0);
}

}  // namespace

QSizeF VisualCardArea(double cardWidthCm, double cardHeightCm, int viewWidth, int viewHeight, int scrollBarSize) {
    if (!(cardWidthCm > 0)) cardWidthCm = 6;
    if (!(cardHeightCm > 0)) cardHeightCm = 9;
    if (cardWidthCm * PixelsPerCm < viewWidth && cardHeightCm * PixelsPerCm < viewHeight)
        return {std::round(cardWidthCm * PixelsPerCm), std::round(cardHeightCm * PixelsPerCm)};
    if (cardWidthCm > cardHeightCm) {
        const double width = HundredsOfRoom(viewWidth, scrollBarSize);
        return {width, std::round(width * cardHeightCm / cardWidthCm)};
    }
    const double height = HundredsOfRoom(viewHeight, scrollBarSize);
    return {std::round(height * cardWidthCm / cardHeightCm), height};
}

}  // namespace tavomir
