// The slots of an item grid that hold something, counted line by line.
#include "render/TOccupiedSlots.h"

#include <algorithm>
#include <utility>

namespace tavomir {

// Cleans the slot list once, then answers per-line counts from a tally built on the first question
// for each line length. Sorting comes before the duplicate pass, which drops only neighbours.
TOccupiedSlots::TOccupiedSlots(std::vector<int> occupied) : FSlots(std::move(occupied)) {
    FSlots.erase(std::remove_if(FSlots.begin(), FSlots.end(), [](int slot) { return slot < 1; }), FSlots.end());
    std::sort(FSlots.begin(), FSlots.end());
    FSlots.erase(std::unique(FSlots.begin(), FSlots.end()), FSlots.end());
}

int TOccupiedSlots::InLine(int line, int perLine) const {
    if (perLine < 1 || line < 0 || FSlots.empty()) return 0;
    auto [tally, made] = FTallies.try_emplace(perLine);
    if (made) {
        ++FTalliesMade;
        // The highest slot sets the size: slots 3 and 7 at 5 per line need two counters.
        tally->second.assign(std::size_t((FSlots.back() - 1) / perLine) + 1, 0);
        for (const int slot : FSlots) ++tally->second[std::size_t((slot - 1) / perLine)];
    }
    const std::vector<int>& counts = tally->second;
    return std::size_t(line) < counts.size() ? counts[std::size_t(line)] : 0;
}

}  // namespace tavomir
