// The card panel's button places: rows by the panel's height, navigation buttons by its width.
#include "ui/CardPanelLayout.h"

#include <gtest/gtest.h>

namespace tavomir {
namespace {

TEST(CardPanelLayout, ToolButtonRowsFollowThePanelHeight) {
    const struct {
        int Height;
        int Gap;
        int ButtonHeight;
    } cases[] = {{100, 0, 16}, {207, 0, 16}, {209, 10, 20} /* 9.5 to the even 10 */, {220, 10, 20}, {231, 10, 20} /* 10.5 to the even 10 */,
                 {253, 12, 24} /* 11.5 to the even 12 */, {440, 20, 36}, {1000, 45, 36}};
    for (const auto& panel : cases) {
        const TToolButtonRows rows = ToolButtonRowsForHeight(panel.Height);
        EXPECT_EQ(rows.Gap, panel.Gap) << panel.Height;
        EXPECT_EQ(rows.ButtonHeight, panel.ButtonHeight) << panel.Height;
    }
    EXPECT_EQ(ToolButtonRowsForHeight(220).RowTop(2), 10 + 2 * 30);
}

TEST(CardPanelLayout, NavigationButtonsShareTheWidth) {
    const TNavigationButtonPlaces places = NavigationButtonPlaces(217);
    EXPECT_EQ(places.Width, 50);
    EXPECT_EQ(places.Lefts, (std::array<int, 4>{8, 58, 108, 158}));
    EXPECT_EQ(NavigationButtonPlaces(10).Width, 0);
}

}  // namespace
}  // namespace tavomir
