// The executors of EDGE, BRUSH and CORRECTION: how later shapes are outlined and filled.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// EDGE = range, type, pattern, tip, join. Types SOLID, DASH, DOT, DASHDOT, DASHDOTDOT and
// INSIDE clear the pattern and NULL; NULL draws no outline; CUSTOM takes the pattern. Unknown
// words leave their setting as it was.
bool ExecEdge(const TExecutorCall& call);
// BRUSH = range, style, image file, width, height, flags (A, R, T, P): a hatch style, or CUSTOM
// with a picture as the brush. A missing or unreadable picture is logged and leaves no brush
// picture; the line still applies.
bool ExecBrush(const TExecutorCall& call);
// CORRECTION = range, ON or anything else for off.
bool ExecCorrection(const TExecutorCall& call);

void RegisterPenExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
