// The executors of LINE and LINERECT: lines in a dot, dash and space pattern with arrow heads at
// their ends, drawn with the deck's EDGE settings and the colour's gradient.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QString>

#include <optional>

#include "render/DirectiveExecutors.h"

namespace tavomir {

// How the lines of one directive are stroked: the pattern of O, D and S letters (empty: solid)
// and the distance in pixels its dashes and gaps are measured by.
struct TLineStroke {
    QString Pattern;
    int Distance = 1;
};

// One arrow head: the length of its two spokes in pixels (0: no arrow), their angle to the line
// in degrees, and whether a third line joins the spoke ends into a triangle.
struct TArrowHead {
    int Length = 0;
    int Degrees = 45;
    bool Closed = false;
};

// The arrow head of a length in pixels and an angle in degrees, rounded: 45 when there is no
// angle (an empty one counts as none), and a negative angle closes the head.
TArrowHead ArrowHeadOf(int length, std::optional<double> angle);

// Draws one arrow head of the line from start to end, at the end when atEnd is set, else at the
// start, its spokes pointing back along the line; nothing for an arrow without length or a line
// whose two points are the same.
void LineRectSegment(QPainter& painter, QPoint start, QPoint end, const TArrowHead& arrow, bool atEnd,
                     const TLineStroke& stroke);

// LINE = range, x1, y1, x2, y2 [, colour [, thickness [, pattern [, end arrow [, start arrow
//        [, end angle [, start angle [, distance]]]]]]]]
// The colour is black when absent or empty; thickness, arrows and distance are lengths in the
// deck's unit that are not remembered; the angles are degrees, 45 when absent, and a negative
// angle closes its arrow head. The distance is the thickness when absent.
bool ExecLine(const TExecutorCall& call);
// LINERECT = range, x, y, width, height [, colour [, thickness [, pattern [, end arrow
//            [, start arrow [, flags [, end angle [, start angle [, distance]]]]]]]]]
// The lines of the box that the flags name: T, R, B and L its sides, H and V its middle lines,
// D and G its diagonals from the top-left and from the bottom-left corner; D alone without flags.
bool ExecLineRect(const TExecutorCall& call);

}  // namespace tavomir
