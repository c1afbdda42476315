// The areas a card's lines drew: the rectangle of the last object and text with what they feed
// (LIMIT and TEXTLIMIT values and sequences), the occupied areas and their contour outline.
// Rectangles are in card pixels; the deck gives only its units.
#pragma once

#include <QString>

#include "deck/TCardState.h"
#include "deck/TDeckProperties.h"
#include "geometry/Geometry.h"

namespace tavomir {

void ClearObjectRect(TCardState& state);
// An object drawn: its rectangle feeds the LIMIT values and goes to the occupied areas.
void RecordObjectRect(const TDeckGeometry& units, TCardState& state, int left, int top, int right, int bottom);
// A picture drawn: the drawn rectangle feeds the LIMIT values, the occupied one goes to the
// occupied areas.
void RecordImageRect(const TDeckGeometry& units, TCardState& state, const TRectLTRB& drawn,
                     const TRectLTRB& occupied);

// PL, PR, PT and PB of the last object's rectangle, or of another rectangle in pixels.
void StoreObjectLimits(const TDeckGeometry& units, TCardState& state);
void StoreObjectLimits(const TDeckGeometry& units, TCardState& state, const TRectLTRB& rect);
void AppendObjectLimitSeqs(const TDeckGeometry& units, TCardState& state);
bool HasAllLimitSeqs(const TCardState& state);
// TL, TR, TT and TB of the last text's rectangle, and the text-limit sequences.
void StoreTextLimits(const TDeckGeometry& units, TCardState& state);
void AppendTextLimitSeqs(const TDeckGeometry& units, TCardState& state);

void AddOccupiedRect(TCardState& state, const TRectLTRB& rect);
// Empties the occupied areas, the distinct rectangles and the contour outline.
void ClearRectLists(TCardState& state);
// The contour outline of the occupied areas: horizontal and vertical segments, each kept as a
// rectangle with left = right or top = bottom. A segment equal to a listed one is not added again.
void AddOutlineSegment(TCardState& state, const TRectLTRB& segment);
// Merges a rectangle drawn over the earlier ones: the outline it covers is hidden and its own
// four sides are added.
void AddRectToOutline(TCardState& state, const TRectLTRB& rect);
// The occupied areas as frame lines "<objN>=left%,top%,width%,height%" of the card of the pixel
// size given.
QString ObjectFramesText(const TCardState& state, int cardPixelWidth, int cardPixelHeight);

}  // namespace tavomir
