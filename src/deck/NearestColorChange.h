// What one colour replacement of COLORCHANGE asks of the deck: the area, how near a pixel must be
// to a source colour, and what it becomes.
#pragma once

#include <QImage>
#include <QStringList>

#include "deck/TDeckColors.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

// How a replaced pixel takes its destination colour.
enum class TReplaceMode {
    Solid = 0,        // the destination itself
    KeepRgbShift = 1, // the destination moved by the pixel's RGB difference from the source
    KeepHslShift = 2, // the same in hue, saturation and lightness
};

struct TNearestColorChange {
    // Rows Top..Bottom - 1 and columns Left..Right - 1, clipped to the bitmap.
    TRectLTRB Area;
    // The largest difference of any component: RGB bytes, or HSL components rounded to 0 or 1.
    int Tolerance = 0;
    int CornerRadius = 0;  // 0: a plain rectangle
    bool ByRgb = true;
    // Colour texts; source i becomes destination i modulo the destinations' count.
    QStringList Sources;
    QStringList Destinations;
    TReplaceMode Mode = TReplaceMode::Solid;
};

// COLORCHANGE's replacement: every pixel of the area whose nearest source colour (the first of
// equals) lies within the tolerance takes that source's destination. With a mask (an ARGB32
// picture stretched over the area; null for none) the destination is the source moved toward it by
// the mask's alpha. Only RGB32 bitmaps change. The colour texts are read with the card's colours.
void ReplaceNearestColors(TDeckColors& colors, QImage& bitmap, const TNearestColorChange& change, const QImage& mask);

}  // namespace tavomir
