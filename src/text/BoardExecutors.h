// The executors of board and counter drawing: HEXGRID, whose cells carry labels in the target
// bitmap's font, and the registration of GRID, HEXGRID and SYMBOL.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// HEXGRID = range, x, y, width, height, hex side, flags, border colour [, inner colour
//           [, thickness]]
// Flat-topped hexagons of the side fill the area row by row (an empty position or size repeats
// the remembered one). Flags: X no outlines, D a dot in every centre, and each of L, N, P, C, 2
// and E one line of every cell's label, with ".", "-" or "_" between column and row. The border
// is black when empty; without an inner colour (or with an empty one or EMPTY) the hexagons are
// hollow; either may be a gradient. False outside the range.
bool ExecHexGrid(const TExecutorCall& call);

void RegisterBoardExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
