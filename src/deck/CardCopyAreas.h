// COPY between cards: the area of a source card, sized to the destination rectangle, waits in the
// card state for its destination cards; every COPY line pastes the areas meant for its card, later
// ones over earlier ones.
#pragma once

#include <QImage>
#include <QString>

#include "deck/TCardState.h"
#include "geometry/Geometry.h"

namespace tavomir {

void StoreCopyArea(TCardState& state, const QImage& picture, const QString& destinationRange,
                   const TRectLTRB& destination, const TRectLTRB& source);
// The areas whose destination range (within the deck's card count) holds the card.
void PasteCopyAreas(const TCardState& state, int cardCount, QImage& card, int cardNumber);

}  // namespace tavomir
