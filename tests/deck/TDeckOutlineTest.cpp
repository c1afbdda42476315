// The contour outline of the occupied areas, stacked in drawing order, and the occupied areas
// written as frame lines.
#include <gtest/gtest.h>

#include <array>

#include "deck/TDeck.h"

namespace tavomir {
namespace {

using TSegments = std::vector<std::array<int, 4>>;

// Adds the rectangles to a fresh deck in drawing order, so no segments carry over from another
// case, and returns what is left of the outline. The segments become arrays because these can be
// compared with == inside a vector, which also makes their order part of the expectation.
TSegments Outline(const std::vector<TRectLTRB>& rects) {
    TDeck deck;
    for (const TRectLTRB& rect : rects) deck.AddRectToOutline(rect);
    TSegments segments;
    for (const TRectLTRB& segment : deck.CardState().OutlineSegments)
        segments.push_back({segment.Left, segment.Top, segment.Right, segment.Bottom});
    return segments;
}

// A later rectangle cuts away the parts of earlier sides that it covers. In the band case the
// right side at x = 10 runs from 0 to 20 and the band covers 5 to 10: the piece 0 to 5 keeps its
// place in the list, and 10 to 20 is appended after the first rectangle's other sides.
TEST(TDeckOutline, LaterRectanglesHideTheOutlineTheyCover) {
    const struct {
        const char* Case;
        std::vector<TRectLTRB> Rects;
        TSegments Expected;
    } cases[] = {
        {"one rectangle: its four sides, top, right, bottom, left",
         {{0, 0, 10, 10}},
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {0, 10, 10, 10}, {0, 0, 0, 10}}},
        {"the same rectangle twice: no duplicates",
         {{0, 0, 10, 10}, {0, 0, 10, 10}},
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {0, 10, 10, 10}, {0, 0, 0, 10}}},
        {"overlapping: the first's sides end where the second starts",
         {{0, 0, 10, 10}, {5, 5, 15, 15}},
         {{0, 0, 10, 0}, {10, 0, 10, 5}, {0, 10, 5, 10}, {0, 0, 0, 10},
          {5, 5, 15, 5}, {15, 5, 15, 15}, {5, 15, 15, 15}, {5, 5, 5, 15}}},
        {"a band across: the sides it crosses are split, their lower pieces listed after the others",
         {{0, 0, 10, 20}, {-5, 5, 15, 10}},
         {{0, 0, 10, 0}, {10, 0, 10, 5}, {0, 20, 10, 20}, {0, 0, 0, 5}, {10, 10, 10, 20}, {0, 10, 0, 20},
          {-5, 5, 15, 5}, {15, 5, 15, 10}, {-5, 10, 15, 10}, {-5, 5, -5, 10}}},
        {"a covering rectangle hides the whole first one",
         {{5, 5, 10, 10}, {0, 0, 20, 20}},
         {{0, 0, 20, 0}, {20, 0, 20, 20}, {0, 20, 20, 20}, {0, 0, 0, 20}}},
    };
    for (const auto& entry : cases) EXPECT_EQ(Outline(entry.Rects), entry.Expected) << entry.Case;
}

TEST(TDeckOutline, OccupiedAreasBecomeFrameLinesInPercentOfTheCard) {
    TDeck deck;
    deck.ResetDeckSettings();
    // Comes after the reset, whose 6 x 9 cm at 300 DPI give 6 / 2.54 * 300 = 709 and 9 / 2.54 *
    // 300 = 1063 when rounded.
    deck.UpdatePixelSizes();  // 709 x 1063 pixels
    deck.AddOccupiedRect({0, 0, 709, 1063});
    deck.AddOccupiedRect({71, 106, 425, 532});
    // The last two numbers are width and height, not right and bottom: (425 - 71) / 709 is 49.9%
    // and (532 - 106) / 1063 is 40.1%. All are rounded to one decimal.
    EXPECT_EQ(deck.GetObjectFramesText(), u"<obj1>=0%,0%,100%,100%\n<obj2>=10%,10%,49.9%,40.1%"_qs);
    deck.ClearRectLists();
    EXPECT_EQ(deck.GetObjectFramesText(), QString());
}

}  // namespace
}  // namespace tavomir
