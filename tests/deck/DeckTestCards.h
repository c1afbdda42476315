// Card geometries that make pixel arithmetic in deck tests easy to follow.
#pragma once

#include "deck/TDeck.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir::testing {

// A card of one inch at 100 DPI, measured in inches: 100 x 100 pixels, pixel 10 is 0.1.
inline void MakeInchCard(TDeck& deck) {
    deck.ResetDeckSettings();
    deck.Geometry().CardWidth = 2.54;
    deck.Geometry().CardHeight = 2.54;
    deck.Geometry().Dpi = 100;
    deck.Geometry().Unit = UNIT_INCH;
    deck.UpdatePixelSizes();
}

}  // namespace tavomir::testing
