// Pixels written back as numbers in the deck's unit, for the lines a directive composes and hands
// to another directive's executor (SYMBOL's shapes, MOSAIC's pictures).
#pragma once

#include <QString>

namespace tavomir {

class TDeck;
struct TCardOrigin;

// Undoes what reading a plain number does to it: the card's ORIGIN share and offset of its axis
// (for positions), ZOOM, the card's (or the canvas's) scale and oversampling, so that the executor
// reading the text comes back to the very pixel.
class TPixelUnitTexts {
public:
    TPixelUnitTexts(const TDeck& deck, const TCardOrigin& origin, bool canvas);

    // A position, or with size on a length, along the width (across) or the height.
    QString Text(int pixels, bool across, bool size) const;

private:
    struct TAxis {
        double PixelsPerUnit;
        double Offset;
        double Share;
    };
    TAxis FAcross;
    TAxis FDown;
};

}  // namespace tavomir
