// The executors of RECTANGLE, RHOMBUS, ROUNDRECT, TRIANGLE, CIRCLE and ELLIPSE: filled, outlined
// shapes drawn on the work bitmap with the deck's EDGE, BRUSH and CORRECTION settings and the
// colours' gradients.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// RECTANGLE = range, x, y, width, height, border colour, fill colour, thickness. An empty
// position or size repeats the remembered one. False, with nothing drawn, for a card outside the
// range or a size that is the placeholder " 000 " of a missing frame.
bool ExecRectangle(const TExecutorCall& call);
// RHOMBUS = range, x, y, width, height, border colour, fill colour, thickness: the rhombus whose
// corners touch the middles of the box's sides.
bool ExecRhombus(const TExecutorCall& call);
// ROUNDRECT = range, x, y, width, height, border colour, fill colour, thickness, corner width,
// corner height, flags: the corners as factors of the size (F, the default) or as radii (R).
bool ExecRoundRect(const TExecutorCall& call);
// TRIANGLE = range, x1, y1, x2, y2, x3, y3, border colour, fill colour, thickness.
bool ExecTriangle(const TExecutorCall& call);
// CIRCLE = range, x, y, width, height, border colour, fill colour, thickness: the largest circle
// centred in the box; the whole box is recorded.
bool ExecCircle(const TExecutorCall& call);
// ELLIPSE = range, x, y, width, height, border colour, fill colour, thickness: the ellipse filling
// the box. An empty position or size repeats the remembered one.
bool ExecEllipse(const TExecutorCall& call);

// The shapes above, the lines of LINE and LINERECT, the curves of BEZIER and BEZIERS, and STAR,
// POLYGON, POLY and PIE.
void RegisterShapeExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
