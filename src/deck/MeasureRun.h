// How far a run of one colour reaches from a point of a bitmap, for scripts that fit what they
// draw next to what is drawn already.
#pragma once

#include <QImage>

namespace tavomir {

enum TMeasureDirection { MEASURE_UP = 1, MEASURE_RIGHT = 2, MEASURE_DOWN = 3, MEASURE_LEFT = 4 };

// Steps from the point (moved into the bitmap when outside it) in the direction while the pixels
// keep the start pixel's colour. The pixels to the first other colour plus one; when the run
// reaches the edge first, the distance to that edge. 0 for an empty bitmap.
int MeasureRun(const QImage& bitmap, int x, int y, TMeasureDirection direction);

}  // namespace tavomir
