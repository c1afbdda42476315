// The most used colour of an area within a range of brightness.
#include "deck/DominantColorInValueRange.h"

#include <algorithm>
#include <unordered_map>

namespace tavomir {

namespace {

constexpr TColor White = 0xFFFFFF;


}  // namespace

TColor DominantColorInValueRange(const QImage& picture, int left, int top, int maxValue, int minValue, int endRow,
                                 int endColumn) {
    struct TCount {
        int Count = 0;
        int Value = 0;
    };
    // Counts colours outside the brightness range as well; the range is tested at each increment,
    // so one pass over the area is enough.
    std::unordered_map<TColor, TCount> counts;
    TColor best = White;
    int bestCount = 0;
    const int lastRow = std::min(endRow, picture.height());
    const int lastColumn = std::min(endColumn, picture.width());
    for (int row = std::max(top, 0); row < lastRow; ++row) {
        for (int column = std::max(left, 0); column < lastColumn; ++column) {
            const TColor color = PixelToColor(picture.pixel(column, row));
            // Only a colour's first pixel adds an entry, so its HSV value is worked out once
            // however often it recurs.
            auto [entry, added] = counts.try_emplace(color);
            if (added) entry->second.Value = ColorHsvValue(color);
            TCount& count = entry->second;
            ++count.Count;
            // The strict comparison settles ties: in the order A, B, B, A colour B reaches 2 first
            // and stays the best when A also gets to 2.
            if (count.Value >= minValue && count.Value <= maxValue && count.Count > bestCount) {
                best = color;
                bestCount = count.Count;
            }
        }
    }
    return best;
}

}  // namespace tavomir
