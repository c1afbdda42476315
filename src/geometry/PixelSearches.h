// Searches over the pixels of a picture: the bounds of what differs from a background colour, the
// bounds of one exact colour, and the length of a run of one colour (the MEASURE label function).
#pragma once

#include <QImage>

#include <vector>

#include "vocabulary/ColorTexts.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

// Over the rows firstRow .. endRow - 1 and columns firstColumn .. endColumn - 1 inside the picture,
// the inclusive bounds of the pixels whose L*a*b* distance from the reference exceeds the
// threshold. With no such pixel the bounds stay inverted (Left = endColumn > Right = firstColumn),
// which callers read as "no content".
TRectLTRB FindContentBoundsByLab(const QImage& picture, int firstColumn, int firstRow, int endColumn, int endRow,
                                 TColor reference, int threshold);
// The inclusive bounds of the pixels of exactly the colour; without one they stay
// (width - 1, height - 1, 0, 0).
TRectLTRB FindColorBounds(const QImage& picture, TColor color);

// Directions of MeasureSameColorRun.
enum class TRunDirection { Up = 1, Right = 2, Down = 3, Left = 4 };
// From (x, y), clamped into the picture, the distance walked in the direction while the colour
// stays that of the start: a run that ends at another colour counts that pixel too, a run that
// leaves the picture upward or leftward ends on its edge. Measured from the unclamped point;
// 0 for a direction code other than 1 to 4.
int MeasureSameColorRun(const QImage& picture, int x, int y, int direction);

int SumInts(const std::vector<int>& values);

}  // namespace tavomir
