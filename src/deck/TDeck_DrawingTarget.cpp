// The work bitmaps of a build, sized from the deck.
#include "deck/TDeck.h"

namespace tavomir {

namespace {

// The canvas keeps the deck's DEPTH where the painter can draw into it: 16 bit, or 24 bit held
// as 32-bit pixels. The painter cannot draw into palette pictures, so the 4- and 8-bit depths
// draw at 24 bit too.
QImage::Format CanvasFormat(std::uint8_t depthCode) {
    return depthCode == 2 ? QImage::Format_RGB555 : QImage::Format_RGB32;
}

}  // namespace

void TDeck::RecreateWorkBitmaps() {
    CardState().Work.Recreate(QSize(GetCardPixelWidth(), GetCardPixelHeight()),
                              QSize(GetCanvasPixelWidth(), GetCanvasPixelHeight()),
                              CanvasFormat(FGeometry.DeckDepth));
}

}  // namespace tavomir
