// TDeck's drawn areas: the rectangle of the last drawn object with what it feeds (LIMIT values and
// sequences, occupied areas).
#include "deck/TDeck.h"

namespace tavomir {

void TDeck::ClearObjectRect() { FGeometry.LastObjectRect = TRectLTRB{}; }

void TDeck::RecordObjectRect(int left, int top, int right, int bottom) {
    const TRectLTRB rect{left, top, right, bottom};
    NoteDrawnRect(rect);
    AddOccupiedRect(rect);
}

void TDeck::RecordImageRect(const TRectLTRB& drawn, const TRectLTRB& occupied) {
    NoteDrawnRect(drawn);
    AddOccupiedRect(occupied);
}

// The LIMIT sequences are fed whenever all four names are set, whatever LIMIT ON/OFF says.
void TDeck::NoteDrawnRect(const TRectLTRB& rect) {
    FGeometry.LastObjectRect = rect;
    FGeometry.LastObjectRectSet = true;
    if (CardState().Limits.LimitOn) StoreObjectLimits();
    if (HasAllLimitSeqs()) AppendObjectLimitSeqs();
}

}  // namespace tavomir
