/*
 * Compares pixels one by one with the start pixel's exact colour along a row or column, and
 * answers with a count at the first difference or an edge distance worked out from the start
 * point.
 */
#include "deck/MeasureRun.h"

#include <algorithm>

namespace tavomir {

int MeasureRun(const QImage& bitmap, int x, int y, TMeasureDirection direction) {
    if (bitmap.isNull()) return 0;
    x = std::clamp(x, 0, bitmap.width() - 1);
    y = std::clamp(y, 0, bitmap.height() - 1);
    const int stepX = direction == MEASURE_RIGHT ? 1 : direction == MEASURE_LEFT ? -1 : 0;
    const int stepY = direction == MEASURE_DOWN ? 1 : direction == MEASURE_UP ? -1 : 0;
    const QRgb start = bitmap.pixel(x, y);
    for (int distance = 1;; ++distance) {
        const int px = x + distance * stepX;
        const int py = y + distance * stepY;
        if (!bitmap.valid(px, py)) break;
        if (bitmap.pixel(px, py) != start) return distance + 1;
    }
    switch (direction) {
        // Up and left leave the start pixel out, down and right count it: at x = 7 in a width of
        // 10, left gives 7 and right 3.
        case MEASURE_UP: return y;
        case MEASURE_LEFT: return x;
        case MEASURE_DOWN: return bitmap.height() - y;
        case MEASURE_RIGHT: return bitmap.width() - x;
    }
    return 0;
}

}  // namespace tavomir
