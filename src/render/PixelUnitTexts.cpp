// Pixels as numbers in the deck's unit.
#include "render/PixelUnitTexts.h"

#include "deck/TDeck.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

// Divides pixels by the pixels of one unit, takes off the origin's offset for positions only, and
// divides by the origin's share; the scales are read once, here.
TPixelUnitTexts::TPixelUnitTexts(const TDeck& deck, const TCardOrigin& origin, bool canvas)
    : FAcross{deck.SizeToPixelXF(canvas, 1), origin.OriginX, origin.OriginPercentX / 100},
      FDown{deck.SizeToPixelYF(canvas, 1), origin.OriginY, origin.OriginPercentY / 100} {}

QString TPixelUnitTexts::Text(int pixels, bool across, bool size) const {
    const TAxis& axis = across ? FAcross : FDown;
    // A zero divisor gives the text 0 instead of infinity.
    if (axis.PixelsPerUnit == 0 || axis.Share == 0) return QStringLiteral("0");
    const double unit = size ? pixels / axis.PixelsPerUnit : pixels / axis.PixelsPerUnit - axis.Offset;
    return FormatScriptFloat(unit / axis.Share);
}

}  // namespace tavomir
