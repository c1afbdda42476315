// The executor of GRID: a rectangle divided into equal cells by straight lines, drawn with the
// deck's EDGE settings, a dot and dash pattern and the colour's gradient.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// GRID = range, x, y, width, height, colour, thickness, horizontal cells, vertical cells
//        [, pattern]
// The frame runs along the rectangle's first and last pixel columns and rows; the inner lines
// stop one pixel before the frame's right and bottom lines. The cells are expressions, rounded;
// fewer than two draw no inner line that way. The thickness is a length, at least one pixel; the
// pattern holds the letters O, D and S, measured by the thickness. False outside the range.
bool ExecGrid(const TExecutorCall& call);

}  // namespace tavomir
