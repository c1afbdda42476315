// The executor of COLORCHANGE: colours near given source colours replaced by destination colours
// or gradients, and the area effects (blur, inversion, scatter, blocks, row sort) run by flag.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// COLORCHANGE = range, x, y, width, height, source colours, destination colours [, level
//               [, flags [, mask file [, schema [, corner radius [, upper level]]]]]]
// Flags: S solid (the default), V keeping the pixel's RGB difference from the source, H its HSL
// difference; R compares by RGB (the default), L by HSL; A reads both colour lists as whole
// sequences. B blur, I invert, N scatter (C takes the noise from the level), P pixelate and O sort
// rows by brightness (D descending) run in the order written, a letter written twice twice. The
// level is the replacement's tolerance, the passes of B and N, the block of P and the lowest
// brightness of O; B, N and P raise a level of 0 to 1 for the rest of the line. A mask file that
// cannot be read is logged and the line runs without it.
bool ExecColorChange(const TExecutorCall& call);

void RegisterColorChangeExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
