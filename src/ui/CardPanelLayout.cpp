// The card panel's button places.
#include "ui/CardPanelLayout.h"

#include <algorithm>

#include "vocabulary/Rounding.h"

namespace tavomir {

// Computes button places from the panel's pixel size alone: the height sets the tool rows, the
// width the navigation row.
TToolButtonRows ToolButtonRowsForHeight(int panelHeight) {
    const int gap = RoundHalfEvenInt(panelHeight / 22.0);
    if (gap < 10) return {0, 16};
    return {gap, std::min(2 * gap, 36)};
}

TNavigationButtonPlaces NavigationButtonPlaces(int panelWidth) {
    // Whole division drops the remainder: a width of 420 gives 403 / 4 = 100, with lefts 8, 108,
    // 208 and 308.
    const int width = std::max(panelWidth - 17, 0) / 4;
    return {{8, 8 + width, 8 + 2 * width, 8 + 3 * width}, width};
}

}  // namespace tavomir
