// The copy map of LINKMULTI read entry by entry: drawn cards, copies, and indexes outside the map.
#include <gtest/gtest.h>

#include "deck/CardCopyMap.h"

namespace tavomir {
namespace {

TEST(CardCopyMapTest, EntriesNameTheCardACopyRepeatsAndAnythingOutsideCountsAsDrawn) {
    const QStringList map = {"-1", "0", "0", "-1", "x"};
    const struct {
        int Index;
        bool First;
        int Source;
    } cases[] = {{0, true, -1}, {1, false, 0}, {2, false, 0}, {3, true, -1}, {4, false, 0},
                 {-1, true, 0}, {5, true, 0}, {99, true, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(IsFirstCopy(map, each.Index), each.First) << each.Index;
        EXPECT_EQ(CopySourceCard(map, each.Index), each.Source) << each.Index;
    }
}

}  // namespace
}  // namespace tavomir
