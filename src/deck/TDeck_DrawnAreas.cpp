// TDeck's drawn areas, bounds and contour outline: the shorthands of CardDrawnAreas.h with the
// deck's card state.
#include "deck/TDeck.h"

#include "deck/CardDrawnAreas.h"

namespace tavomir {

// The tavomir:: prefix is required here and in the forwarders below: inside the class the member
// hides the free function of the same name, so an unqualified call would look up the member and
// not compile.
void TDeck::ClearObjectRect() { tavomir::ClearObjectRect(CardState()); }

void TDeck::RecordObjectRect(int left, int top, int right, int bottom) {
    tavomir::RecordObjectRect(FGeometry, CardState(), left, top, right, bottom);
}

void TDeck::RecordImageRect(const TRectLTRB& drawn, const TRectLTRB& occupied) {
    tavomir::RecordImageRect(FGeometry, CardState(), drawn, occupied);
}

// Without an argument, the limits can come only from the geometry and the card state; the overload
// below takes the rectangle from its caller.
void TDeck::StoreObjectLimits() { tavomir::StoreObjectLimits(FGeometry, CardState()); }
void TDeck::StoreObjectLimits(const TRectLTRB& rect) { tavomir::StoreObjectLimits(FGeometry, CardState(), rect); }
void TDeck::AppendObjectLimitSeqs() { tavomir::AppendObjectLimitSeqs(FGeometry, CardState()); }
bool TDeck::HasAllLimitSeqs() { return tavomir::HasAllLimitSeqs(CardState()); }
void TDeck::StoreTextLimits() { tavomir::StoreTextLimits(FGeometry, CardState()); }
void TDeck::AppendTextLimitSeqs() { tavomir::AppendTextLimitSeqs(FGeometry, CardState()); }
// Goes to the label table, not to the drawn-area functions.
void TDeck::AppendLabelValue(const QString& labelName, const QString& value) {
    LabelTable().AppendValue(labelName, value);
}
void TDeck::AddOccupiedRect(const TRectLTRB& rect) { tavomir::AddOccupiedRect(CardState(), rect); }
void TDeck::ClearRectLists() { tavomir::ClearRectLists(CardState()); }
void TDeck::AddOutlineSegment(const TRectLTRB& segment) { tavomir::AddOutlineSegment(CardState(), segment); }
void TDeck::AddRectToOutline(const TRectLTRB& rect) { tavomir::AddRectToOutline(CardState(), rect); }

QString TDeck::GetObjectFramesText() {
    // Measured against the card's pixel size, not the canvas size that RecreateWorkBitmaps also
    // uses.
    return ObjectFramesText(CardState(), GetCardPixelWidth(), GetCardPixelHeight());
}

}  // namespace tavomir
