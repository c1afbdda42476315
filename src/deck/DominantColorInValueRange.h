// DominantColorInValueRange: the most used colour of an area of a picture among the colours of
// a range of brightness, as COLORS samples the card.
#pragma once

#include <QImage>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

// Over the rows top .. endRow - 1 and the columns left .. endColumn - 1 (clipped to the picture),
// the colour counted most often among those whose HSV value, in percent and rounded, lies in
// minValue .. maxValue; on a tie the colour that reached the count first. White when none does.
TColor DominantColorInValueRange(const QImage& picture, int left, int top, int maxValue, int minValue, int endRow,
                                 int endColumn);

}  // namespace tavomir
