// The soft mosaic of BACKGROUND: every pixel of an area outside the frames' windows takes a mix
// of the pieces' colours, each weighed by how near the pixel is to the piece's border.
#pragma once

#include <QImage>
#include <QPoint>

#include <optional>
#include <vector>

#include "geometry/Geometry.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

// Where the line through p and c meets the line of the side from s1 to s2: the crossing when the
// side crosses it, else the point of the side's line between s1 and s2 that the two ends'
// distances from the line would put it; none when both ends lie on the line.
std::optional<QPoint> IntersectLineWithSide(QPoint p, QPoint c, QPoint s1, QPoint s2);
// Where the segment from p to c crosses the one from s1 to s2; none when they are parallel or
// do not meet.
std::optional<QPoint> IntersectSegments(QPoint p, QPoint c, QPoint s1, QPoint s2);
// The point r from a toward b; none when the two are the same.
std::optional<QPoint> PointTowards(QPoint from, QPoint to, double distance);
// Rounded, halves to even, and kept to 0..255.
int ClampByte(double value);

// How pixels about equally near to several pieces are marked: the rule counts the pairs of
// pieces whose distances differ by less than the limit (pixels) and shifts the colour by the
// changes when the count is above half the pieces (1), below half (2), even (3) or odd (4); rule
// 0 marks nothing. The metric measures the distances: 0 Euclidean, 1 Manhattan, 2 Minkowski 1.5.
struct TMosaicStyle {
    int Metric = 0;
    int BorderRule = 0;
    double Distance = 0;
    int AddRed = 0;
    int AddGreen = 0;
    int AddBlue = 0;
};

// Paints the area's pixels inside the bitmap (32-bit; other formats are left alone). A window
// piece (Inner 0) keeps its inside and lends the colour of its border; a coloured piece (Inner 1)
// lends its own colour. Each piece weighs e^(-weight x distance to its border). Nothing happens
// without pieces. The rows are painted side by side on the processors, each pixel as painting
// row after row, left to right, gives it: a window's border read where it has been painted
// already lends the painted colour.
void DrawRectMosaic(QImage& bitmap, const TRectLTRB& area, const std::vector<TObjRect>& pieces,
                    const TMosaicStyle& style);

}  // namespace tavomir
