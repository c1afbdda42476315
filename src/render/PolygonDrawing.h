// Regular polygons and stars whose sides are drawn plain, curved, or piece by piece by a schema:
// their vertices, the pieces of the sides, the profiles of a rules text and the lines of the
// vertex-style letters, random lines drawing from the run's random generator.
#pragma once

#include <QChar>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "deck/TDeckDrawingProperties.h"

namespace tavomir {

class TProgramRandom;

using TVertexStyles = std::array<TVertexStyle, VertexStyleCount>;

// What the sides of a figure are drawn with. schema -> side ("-" side)*, a side a row of
// characters each drawing an equal share of it: "0" nothing, "1" a straight line, "2" to "9" a
// profile of the rules, a letter a line by the vertex styles ("A" to "Z" the first 26). rules ->
// entry ("&" entry)*, entry -> digit "=" profile. The random lines of the letters draw from the
// generator.
struct TSideStyles {
    QString Schema;
    QString Rules;
    const TVertexStyles& Styles;
    TProgramRandom& Random;
};

// How far the control points of curved sides reach: along the sides beyond each vertex
// (tangents, as factors of the side) and away from the centre (radials, as factors of the
// distance from it).
struct TSideCurve {
    double Tangent1 = 0;
    double Tangent2 = 0;
    double Radial1 = 0;
    double Radial2 = 0;
};

// A regular polygon or star in pixels. Angles are radians with y growing downwards: vertex i lies
// at i x (360 / N) degrees + the outer angle, a star's odd vertices at the inner angle and radius.
struct TPolygonFigure {
    int Sides = 3;
    int Size = 0;  // the diameter of the outer circle
    QPoint Centre;
    bool Star = false;
    bool Curved = false;
    double InnerPercent = 100;  // a star's inner radius, as a share of the outer one
    double OuterAngle = 0;
    double InnerAngle = 0;
    TSideCurve Curve;
    int FirstSide = 1;
    int LastSide = 3;
};

// The figure's points in drawing order; a closed figure ends with its first point again. Closed
// are stars and polygons of every side; the others are the open chain of their sides.
struct TPolygonOutline {
    std::vector<QPoint> Points;
    bool Closed = false;
};
TPolygonOutline PolygonOutline(const TPolygonFigure& figure);

// The Bezier chain of a closed outline's curved sides: it starts in the middle of the first side
// and has three points for each side. Empty for fewer than three sides.
std::vector<QPoint> CurvedSideChain(const TPolygonOutline& outline, QPoint centre, const TSideCurve& curve);

// One share of a side and the character that draws it.
struct TSidePiece {
    QPoint From;
    QPoint To;
    QChar Style;
};
// The pieces of a closed outline's sides by the schema: side i takes the schema's side i modulo
// their number; pieces of "0" are left out.
std::vector<TSidePiece> SchemaPieces(const TPolygonOutline& outline, const QString& schema);

// A profile of the rules: the distances of its points from the side in percent of the side's
// length (away from the centre when positive), their places along it in percent, and whether
// the points are the handles of a Bezier chain ("*") rather than a chain of lines.
struct TSideProfile {
    std::vector<int> Distances;
    std::vector<double> Places;
    bool Curved = false;
};
// The profile of the digit's entry, the last when several have it; nothing without one.
std::optional<TSideProfile> ProfileOfDigit(const QString& rules, QChar digit);
// The profile's points on the piece from one point to the other, pushed away from the centre.
std::vector<QPoint> ProfilePoints(const TSideProfile& profile, QPoint from, QPoint to, QPoint centre);

// A point of a vertex-style line with the step its pen colour takes before the line leaving it.
struct TSteppedPoint {
    QPoint Point;
    int ColorStep = 0;
};
// The points of a vertex-style line from one point to the other: a regular fractal (kind 1), a
// random line (kind 0) or nothing (any other kind).
std::vector<TSteppedPoint> VertexStylePoints(const TVertexStyle& style, QPoint from, QPoint to, TProgramRandom& random);

// A normally distributed number (mean 0, deviation 1) from the generator.
double GaussianRandom(TProgramRandom& random);

// One piece of a side in its style, with the painter's pen.
void DrawStyledPiece(QPainter& painter, const TSidePiece& piece, QPoint centre, const TSideStyles& sides);

// The figure with the painter's pen: an open one as a chain of lines, a curved one as a Bezier
// chain, one with a schema piece by piece, all unfilled; any other filled with the brush.
void DrawPolygonCore(QPainter& painter, const TPolygonFigure& figure, const TSideStyles& sides);

// The regular polygon centred in the box, as large as its shorter side, from the first side to
// the last; angle in degrees, 0 putting a vertex at the top.
struct TRegularPolygon {
    int Sides = 3;
    int FirstSide = 1;
    int LastSide = 3;
    double Degrees = 0;
    bool Curved = false;
    TSideCurve Curve;
};
void DrawRegularPolygon(QPainter& painter, const QRect& box, const TRegularPolygon& polygon, const TSideStyles& sides);

// The star of the points centred in the box, as large as its shorter side; the angles in
// degrees, 0 putting a point at the top; the inner radius in percent of the outer one.
struct TStarShape {
    int Points = 5;
    double OuterDegrees = 0;
    double InnerDegrees = 0;
    double InnerPercent = 50;
};
void DrawStar(QPainter& painter, const QRect& box, const TStarShape& star, const TSideStyles& sides);

}  // namespace tavomir
