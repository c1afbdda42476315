// The executors of STAR, POLYGON, POLY and PIE: stars, regular polygons, free polygons built
// point by point and pie slices, drawn with the deck's EDGE, BRUSH and gradient settings as the
// other shapes are.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// STAR = range, x, y, width, height, points, angle, factor, border colour [, fill colour
//        [, thickness [, inner angle [, schema [, rules]]]]]
// The star centred in the box, as large as its shorter side; the factor is the inner radius in
// percent of the outer one (0 a needle, 100 a polygon); angles in degrees from the top, the inner
// one the angle when absent.
bool ExecStar(const TExecutorCall& call);
// POLYGON = range, x, y, width, height, sides, angle, border colour [, fill colour [, thickness
//           [, start side, end side [, zoom [, factor start, factor end [, radius start,
//           radius end [, schema [, rules]]]]]]]]
// The regular polygon centred in the box, from the start side to the end side (an open chain
// unless all are drawn); zoom scales the box about its centre in percent; the factors and radii,
// when all are numbers, curve the sides.
bool ExecPolygon(const TExecutorCall& call);
// POLY = range, x, y [, border colour [, fill colour [, thickness]]]
// Adds the point to the card's list; a line with a colour draws the polygon through every point
// listed and empties the list.
bool ExecPoly(const TExecutorCall& call);
// PIE = range, x, y, width, height, start angle, end angle [, border colour [, fill colour
//       [, thickness]]]
// The slice of the ellipse filling the box, clockwise from the start angle to the end angle, in
// degrees from the top.
bool ExecPie(const TExecutorCall& call);

}  // namespace tavomir
