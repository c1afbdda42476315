// The executors of the raster effects: BLEED, BUTTON, CONTOUR and BACKGROUND.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// BLEED = range, x1, y1, width1, height1 [, x2, y2, width2, height2]
// The outermost pixels of the inner box run out to the outer one (without it, the whole
// bitmap): the rows first, then the columns, so each corner takes its nearest inner corner.
bool ExecBleed(const TExecutorCall& call);
// BUTTON = range, x, y, width, height, depth [, flags [, top [, left, right, bottom]]]
// Bands of the depth's width along the box's edges, lightened or darkened by percentages: the
// top one alone serves all four; flag O raises the box, I presses it, G fades the bands inward.
// An empty position or size repeats the last one; a depth of 0 draws nothing.
bool ExecButton(const TExecutorCall& call);
// CONTOUR = range, x, y, width, height, colour [, thickness [, pattern [, distance [, random
//           [, offset [, flags [, gap [, curves]]]]]]]]
// The outline of the areas drawn so far, inside the box; a negative distance inverts the
// pattern's spacing. Flags: C curves at the joins, L a gap of at most half a line.
bool ExecContour(const TExecutorCall& call);
// BACKGROUND = range, x, y, width, height, frames [, flags [, distance [, red, green, blue]]]
// The soft mosaic of the frames' pieces over the box. Flags: E, M, K the metric; S, I, N, O the
// rule that shifts the colour by red, green and blue where pieces are about equally near.
bool ExecBackground(const TExecutorCall& call);

void RegisterRasterEffectExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
