// The flood fill of FILL: the region of pixels joined to a start point (through their four
// neighbours), bounded by a border colour or made of one colour, painted with a brush.
#pragma once

#include <QBrush>
#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

#include "vocabulary/ColorTexts.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

enum class TFloodMode {
    Border,  // every joined pixel that is not of the colour
    Area,    // every joined pixel that is of the colour
};

// One byte a pixel, 1 where the flood reached; Box holds the reached pixels (ends included) and
// is inverted when none was.
struct TFloodRegion {
    int Width = 0;
    std::vector<std::uint8_t> Reached;
    TRectLTRB Box{0, 0, -1, -1};
    bool IsEmpty() const { return Box.Left > Box.Right; }
    bool Contains(int x, int y) const { return Reached[std::size_t(y) * std::size_t(Width) + std::size_t(x)] != 0; }
};

// Colours are compared without alpha. Nothing is reached from a start outside the bitmap, from a
// pixel of the border colour in border mode or from one of another colour in area mode.
TFloodRegion FloodRegion(const QImage& bitmap, QPoint start, TColor color, TFloodMode mode);

// The region's pixels take the brush: a plain colour directly, a pattern or picture as a painter
// lays it from the brush origin over the bitmap. Bitmaps of other formats than 32 bits are painted
// through a 32-bit copy.
void PaintRegion(QImage& bitmap, const TFloodRegion& region, const QBrush& brush, QPoint brushOrigin);

}  // namespace tavomir
