// The geometry of one straight race-track section: its lane lines, named and numbered as the links
// of the next section find them, with their link factors, and its cross lines.
#pragma once

#include <QPoint>
#include <QString>

#include <vector>

namespace tavomir {

// A section runs from one point to the other, its width (pixels) split into the lanes; each side
// line's link factor lies between the mean of the two factors and its side's own.
struct TTrackSectionShape {
    QPoint From;
    QPoint To;
    double Width = 0;
    int Lanes = 1;
    double LeftFactor = 1.0;
    double RightFactor = 1.0;
};

// One lane line: "C" (the centre line, drawn with an even lane count), or "R" or "L" and its
// number counted outward on the right or left of the direction of travel. Lanes are numbered
// from the right edge; a side line carries the lane on its inner side ("C" none: 0). The
// direction is the line's own scaled to the lane width ("C": the whole width), each component
// rounded; a section whose two points meet has none, (0, 0).
struct TTrackLine {
    QString Name;
    QPoint Start;
    QPoint End;
    int Lane = 0;
    bool Outermost = false;
    bool RightSide = false;
    double Factor = 1.0;
    QPoint Direction;
};

// The lines in the order they are drawn: "C" first, then R1, L1, R2, L2, ... out to the edges.
// Side lines lie (n - 0.5) lane widths from the centre with an odd lane count and n with an even
// one. "C" takes the mean factor divided by the lane count, as its direction spans every lane.
std::vector<TTrackLine> TrackSectionLines(const TTrackSectionShape& shape);

// A cross line at step k of the section's spaces.
struct TTrackCrossLine {
    QPoint From;  // on the outermost right line
    QPoint To;    // on the outermost left line
    int Step = 0;
};

// The cross lines at the steps 1 .. spaces - 1, with step 0 when the start is closed and the last
// step when the end is: step k lies k / spaces of the way from each edge line's start along the
// section, each coordinate rounded.
std::vector<TTrackCrossLine> TrackCrossLines(const TTrackSectionShape& shape, const TTrackLine& rightEdge,
                                             const TTrackLine& leftEdge, int spaces, bool closeStart, bool closeEnd);

// The vector from one point to the other scaled to the length, each component rounded; (0, 0)
// when the points meet.
QPoint ScaledDirection(QPoint from, QPoint to, double length);

}  // namespace tavomir
