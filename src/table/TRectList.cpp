// The rectangles of a pile of cards on the virtual table.
#include "table/TRectList.h"

#include <algorithm>

#include "geometry/Geometry.h"

namespace tavomir {

void TRectList::AddRect(const TRectLTRB& rect, int layerIndex, int objectIndex) {
    FEntries.push_back(TRectObj{rect, layerIndex, objectIndex});
}

int TRectList::GetObjectIndex(int entry) const {
    // A result of -1 can also come from a valid entry, the card the pile was started from. A
    // caller that must tell the two apart has to check the entry against GetCount.
    if (entry < 0 || entry >= GetCount()) return -1;
    return FEntries[static_cast<std::size_t>(entry)].ObjectIndex;
}

int TRectList::IndexOfObject(int objectIndex) const {
    // AddRect takes the same object more than once without checking, hence the search for the
    // first match.
    const auto found = std::find_if(FEntries.begin(), FEntries.end(),
                                    [objectIndex](const TRectObj& entry) { return entry.ObjectIndex == objectIndex; });
    return found == FEntries.end() ? -1 : static_cast<int>(found - FEntries.begin());
}

bool TRectList::OverlapsLower(const TRectLTRB& rect, int layerIndex) const {
    // The layer comparison is strict: a rectangle in layer 3 is tested against layers 2 and below,
    // not against others in layer 3. An empty list gives false.
    return std::any_of(FEntries.begin(), FEntries.end(), [&rect, layerIndex](const TRectObj& entry) {
        return entry.LayerIndex < layerIndex && RectsIntersect(rect, entry.Rect);
    });
}

}  // namespace tavomir
