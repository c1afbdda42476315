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
    const auto byWidth = [&] {
        const double width = HundredsOfRoom(viewWidth, scrollBarSize);
        return QSizeF(width, std::round(width * cardHeightCm / cardWidthCm));
    };
    const auto byHeight = [&] {
        const double height = HundredsOfRoom(viewHeight, scrollBarSize);
        return QSizeF(std::round(height * cardWidthCm / cardHeightCm), height);
    };
    // The long side first; when the short side then passes the view's other side (a tall card
    // in a narrow view), the short side decides if that gives the smaller area, so that the
    // whole card shows.
    const auto smaller = [](QSizeF first, QSizeF second) { return second.width() < first.width() ? second : first; };
    if (cardWidthCm > cardHeightCm) {
        const QSizeF area = byWidth();
        return area.height() > viewHeight - scrollBarSize ? smaller(area, byHeight()) : area;
    }
    const QSizeF area = byHeight();
    return area.width() > viewWidth - scrollBarSize ? smaller(area, byWidth()) : area;
}

}  // namespace tavomir
