// TOccupiedSlots: the slots of an item grid that hold something (the keys of an ICONS line),
// counted line by line. ICONS aligns each line by the distinct slots in it; asking the whole list
// for every key made a line of n keys cost n², so the slots are tallied per line once for each
// line length asked, and each key's question is a look-up.
#pragma once

#include <map>
#include <vector>

namespace tavomir {

class TOccupiedSlots {
public:
    TOccupiedSlots() = default;
    // Slot numbers from 1, in any order and repeated as keys drawn over each other repeat them;
    // 0 stands for no slot.
    explicit TOccupiedSlots(std::vector<int> occupied);

    bool IsEmpty() const { return FSlots.empty(); }
    // The distinct slots in the line (from 0) of a grid of lines of perLine slots (at least 1).
    int InLine(int line, int perLine) const;
    // The tallies made so far: one for each line length asked, however many questions.
    int TalliesMade() const { return FTalliesMade; }

private:
    std::vector<int> FSlots;  // distinct and ascending
    // Per line length: the distinct slots of each line.
    mutable std::map<int, std::vector<int>> FTallies;
    mutable int FTalliesMade = 0;
};

}  // namespace tavomir
