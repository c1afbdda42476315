// The executors of BEZIER and BEZIERS: cubic curves, one a line or a chain continued line by line,
// drawn with the deck's EDGE settings and the colour's gradient, with arrow heads at their ends.
#pragma once

#include <QPainter>
#include <QPoint>

#include "render/DirectiveExecutors.h"

namespace tavomir {

// One cubic curve from start to end pulled toward the two handles, with the painter's pen and
// without a fill.
void DrawBezierSegment(QPainter& painter, QPoint start, QPoint handle1, QPoint handle2, QPoint end);

// BEZIER = range, x1, y1, handle x1, handle y1, handle x2, handle y2, x2, y2, colour [, thickness
//          [, end arrow [, start arrow [, end angle [, start angle]]]]]
// The colour is black when empty; a colour text of several colours is a gradient over the curve.
// The thickness is a length in the deck's unit, at least one pixel; the arrows are lengths read
// like horizontal positions, none when empty or below one pixel; the angles are degrees, 45 when
// absent, and a negative angle closes its head. The curve is kept for text set along it.
bool ExecBezier(const TExecutorCall& call);
// BEZIERS = range [, x, y, handle x, handle y, colour [, thickness [, end arrow [, start arrow
//           [, end angle [, start angle]]]]]]
// A link of the card's chain: the curve from the point the previous line left, pulled toward the
// handle it left, to this line's point, pulled toward this line's handle; the next link leaves
// this point toward the same handle. The first line of a card, or the first after a line with
// the range alone, draws no curve and only starts the chain.
bool ExecBeziers(const TExecutorCall& call);

void RegisterCurveExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
