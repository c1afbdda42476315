// Places on the script tab strip.
#include "ui/TabStripPlaces.h"

namespace tavomir {

// Finds the tab under a point, the last one winning where tabs overlap, and places the button that
// adds a tab.
int TabIndexAt(const std::vector<QRect>& tabRects, QPoint point) {
    for (int index = static_cast<int>(tabRects.size()) - 1; index >= 0; --index)
        if (tabRects[static_cast<std::size_t>(index)].contains(point)) return index;
    return -1;
}

QPoint TabAddButtonPlace(int rightmostTabRight, int panelWidth, int buttonWidth, int stripTop) {
    // With a panel of 300 and a button of 20 this is 276: tabs ending at 100 put the button at
    // 104, tabs ending at 290 at 276.
    const int lastLeft = panelWidth - buttonWidth - 4;
    return {rightmostTabRight <= lastLeft ? rightmostTabRight + 4 : lastLeft, stripTop + 2};
}

}  // namespace tavomir
