// The lines drawn in a pattern of dots, dashes and gaps that lines, contours and polygon sides
// share, along one segment or a chain of them, and a line drawn in alternate pieces.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QString>

#include <vector>

namespace tavomir {

// pattern -> letters "O" (a dot), "D" (a dash of 1.5 x distance) and "S" (a gap of as much),
// repeated along the line; other letters are skipped. The signed lengths in pixels, gaps
// negative. A pattern of dots alone gets a gap after every dot. With a distance of 1 dots are one
// pixel and dashes and gaps two; with more a dot is a hundredth of the distance long (none below
// 100), the pen's own tip around its place.
std::vector<double> PatternLengths(QString pattern, int distance);

// The chain of segments through the points, drawn with the painter's pen in the pattern of
// PatternLengths; the pattern runs on over the corners. An empty pattern draws the chain solid.
void DrawPatternedPolyline(QPainter& painter, const std::vector<QPointF>& points, const QString& pattern,
                           int distance);
// The same for the one segment from one point to the other.
void DrawPatternedLine(QPainter& painter, QPointF from, QPointF to, const QString& pattern, int distance);

// The line cut into the number of equal pieces (ends rounded to whole pixels): piece m, counted
// from 0 at the first point, is drawn when m is odd and oddOn is set or m is even and evenOn is.
// With both set the line is drawn whole.
struct TAlternatePieces {
    int Parts = 1;
    bool OddOn = true;
    bool EvenOn = true;
};
void DrawAlternateLinePieces(QPainter& painter, QPointF from, QPointF to, const QString& pattern, int distance,
                             const TAlternatePieces& pieces);

}  // namespace tavomir
