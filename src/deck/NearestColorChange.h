// What one colour replacement of COLORCHANGE asks of the deck: the area, how near a pixel must be
// to a source colour, and what it becomes.
#pragma once

#include <QStringList>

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

}  // namespace tavomir
