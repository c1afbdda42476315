// TRectList: the rectangles of the cards found while gathering a pile, each with its layer's place
// in the stacking order and its object's index in the table's object list.
#pragma once

#include <vector>

#include "vocabulary/DeckRecords.h"

namespace tavomir {

// One card of a pile; object index -1 stands for the card the pile was started from.
struct TRectObj {
    TRectLTRB Rect;
    int LayerIndex = 0;
    int ObjectIndex = -1;
};

class TRectList {
public:
    void AddRect(const TRectLTRB& rect, int layerIndex, int objectIndex);
    int GetCount() const { return static_cast<int>(FEntries.size()); }
    // -1 out of range.
    int GetObjectIndex(int entry) const;
    // The first entry of the object, -1 when it holds none.
    int IndexOfObject(int objectIndex) const;
    // Whether the rectangle meets (edges included) an entry lying in a lower layer.
    bool OverlapsLower(const TRectLTRB& rect, int layerIndex) const;

private:
    std::vector<TRectObj> FEntries;
};

}  // namespace tavomir
