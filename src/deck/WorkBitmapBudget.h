// Whether the deck's card and canvas bitmaps fit their budget at its size, DPI and OVERSAMPLE,
// checked before a build makes them.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;

// "Card size W x H pixels is over the limit of N megapixels" (or "Canvas size ...") for a bitmap
// the deck's geometry would make past the budget; empty when both fit.
QString WorkBitmapRefusal(const TDeck& deck);

}  // namespace tavomir
