// Text set character by character along a path of cubic Bezier segments: evenly spread over the
// path or with a fixed gap, from its start, its middle or its end, each character turned to the
// direction of the path where it stands; and the two paths that TEXT uses, an ellipse (or part
// of one) in a rectangle and one Bezier segment.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QString>

#include <vector>

#include "vocabulary/DeckRecords.h"

namespace tavomir {

// What every character of a curved text is drawn with besides the painter's font and pen colour.
struct TCurveText {
    int Alignment = 0;        // 0 start, 1 centre, 2 end of the path; any other value is 0
    double OutlineWidth = 0;  // pixels; not 0: the glyph outlines are stroked with this pen width
    double CharSpace = 0;     // pixels between characters when not justified
    bool Justify = true;      // spread the characters over the whole path
    double LetterAngle = 0;   // degrees added to the direction of every character
};

/* DrawTextOnBezier: points are 3n + 1 (start, then two handles and an end per segment).
   Returns the gap put between characters: negative when justified characters are longer than
   the path. Nothing is drawn and 0 returned for an empty text or a point count that is not
   3n + 1. A closed path spreads its gaps over as many gaps as characters. */
double DrawTextOnBezier(QPainter& painter, const std::vector<QPoint>& points, const TCurveText& curve, bool closed,
                        const QString& text);

// The ellipse inside the rectangle inset by offset % (0..99) of its size: part 0 whole, 1 three
// quarters, 2 half, 3 quarter; clockwise from the top centre, or counter-clockwise (part 2 from
// the bottom centre up the right side, part 3 from the right middle to the top).
std::vector<QPoint> EllipsePath(const TRectLTRB& rectangle, int offset, int part, bool clockwise);
double DrawTextOnCurve(QPainter& painter, const QString& text, const TRectLTRB& rectangle, const TCurveText& curve,
                       int offset, int part, bool clockwise);

}  // namespace tavomir
