// The places of the buttons of the card panel: the rows of tool buttons follow the panel's
// height, the four navigation buttons share its width.
#pragma once

#include <array>

namespace tavomir {

struct TToolButtonRows {
    int Gap = 0;
    int ButtonHeight = 16;

    int RowTop(int row) const { return Gap + row * (Gap + ButtonHeight); }
};

// gap = panel height / 22 (halves to the even neighbour); below 10 no gap and 16-pixel buttons,
// otherwise buttons twice the gap, at most 36.
TToolButtonRows ToolButtonRowsForHeight(int panelHeight);

struct TNavigationButtonPlaces {
    std::array<int, 4> Lefts{};
    int Width = 0;
};

// Four buttons from 8 pixels in, each (panel width - 17) / 4 wide.
TNavigationButtonPlaces NavigationButtonPlaces(int panelWidth);

}  // namespace tavomir
