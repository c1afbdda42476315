// The scroll-bar sizes are those the widgets themselves take.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "ui/ScrollBarMetrics.h"

namespace tavomir {
namespace {

TEST(ScrollBarMetrics, MatchTheSizesOfRealScrollBars) {
    EXPECT_EQ(GetHScrollBarHeight(), QScrollBar(Qt::Horizontal).sizeHint().height());
    EXPECT_EQ(GetVScrollBarWidth(), QScrollBar(Qt::Vertical).sizeHint().width());
}

}  // namespace
}  // namespace tavomir
