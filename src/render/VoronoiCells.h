// The Voronoi cells of VORONOI: an area divided among seed points by their weighted distances,
// each cell in its seed's colour, in a colour blended from all seeds, or as a seed's gradient.
#pragma once

#include <QImage>
#include <QPointF>

#include "deck/TKeyedList.h"
#include "geometry/Geometry.h"
#include "geometry/TVoroSeed.h"
#include "vocabulary/ColorTexts.h"

namespace tavomir {

// How the cells are measured and coloured.
struct TVoronoiStyle {
    int Metric = 0;  // 0 Euclidean, 1 Manhattan, 2 Minkowski with exponent 1.5
    // Pixels whose two nearest distances differ by less than this are left as they are.
    double Separation = 0;
    // A gradient cell reaches its last colour at the extent of all cells rather than its own.
    bool GlobalExtent = false;
    // The extent is the farthest pixel of the cell; else the nearest other seed.
    bool AreaExtent = true;
    // Blended colours mix red, green and blue; else hue, saturation and value.
    bool BlendRgb = true;
    // Each cell in its seed's colour; else every pixel blends all seeds by their distances.
    bool PlainColor = true;
};

// colorB + (colorA - colorB) x t, per channel rounded.
TRgbBytes BlendRgb(double t, TRgbBytes colorA, TRgbBytes colorB);
// The same in hue, saturation and value; the hue goes the straight way between the two, never
// round the circle through red.
TRgbBytes BlendHsv(double t, TRgbBytes colorA, TRgbBytes colorB);
TRgbBytes BlendColors(bool blendRgb, double t, TRgbBytes colorA, TRgbBytes colorB);
inline QPointF LerpPoint(QPointF p, QPointF q, double t) { return p + (q - p) * t; }

// Paints the area's pixels inside the bitmap (32-bit; other formats are left alone) with the cells
// of the seeds; each pixel belongs to the seed at the smallest distance divided by its weight, the
// earlier one on ties. Sets every seed's largest cell distance and smallest distance to another
// seed. Nothing happens without seeds.
void DrawVoronoi(QImage& bitmap, const TRectLTRB& area, TKeyedList<TVoroSeed>& seeds, const TVoronoiStyle& style);

}  // namespace tavomir
