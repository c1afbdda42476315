// The executor of FILL: a flood fill of the card from a point, up to a border colour or over the
// area of one colour, in a colour or a gradient.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// FILL = range, x, y, fill colour, border colour [, flags]
// Flags B (the default) fills outward up to the border colour; A fills the joined pixels that
// have that colour, and wins when both are given. Empty colours are black. A fill of several
// colours floods a mask colour first, and the gradient then repaints every pixel of the card in
// that colour over their box. The start point is remembered; nothing is recorded as drawn.
bool ExecFill(const TExecutorCall& call);

void RegisterFillExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
