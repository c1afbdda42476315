// The lane lines and cross lines of a race-track section.
#include "render/TrackSection.h"

#include <array>
#include <cmath>

#include "geometry/Geometry.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// How far from the centre line, in lane widths, side line n lies.
double LaneOffset(int lanes, int lineNumber) { return lanes % 2 == 1 ? lineNumber - 0.5 : lineNumber; }

// A side line's factor, between the mean and its side's own; the outermost line takes its side's.
double SideFactor(const TTrackSectionShape& shape, double sideFactor, int lineNumber, int linesPerSide) {
    const double mean = (shape.LeftFactor + shape.RightFactor) / 2;
    // With three lanes there are two lines per side, with shares 0.5 / 1.5 = 1/3 and 1; with four
    // lanes the shares are 1/2 and 1. For factors 2 left and 1 right, L1 of four lanes gets 1.5 +
    // 0.5 * 0.5 = 1.75.
    const double share = shape.Lanes % 2 == 1 ? (lineNumber - 0.5) / (linesPerSide - 0.5)
                                              : static_cast<double>(lineNumber) / linesPerSide;
    return mean + (sideFactor - mean) * share;
}

TTrackLine SideLine(const TTrackSectionShape& shape, bool rightSide, int lineNumber, int linesPerSide) {
    const double laneWidth = shape.Width / shape.Lanes;
    const std::array<int, 4> moved = OffsetSegment(shape.From.x(), shape.From.y(), shape.To.x(), shape.To.y(),
                                                   LaneOffset(shape.Lanes, lineNumber) * laneWidth, rightSide);
    TTrackLine line;
    line.Name = (rightSide ? QStringLiteral("R") : QStringLiteral("L")) + QString::number(lineNumber);
    line.Start = QPoint(moved[0], moved[1]);
    line.End = QPoint(moved[2], moved[3]);
    // Three lanes give R2 lane 1, R1 and L1 both lane 2, and L2 lane 3, because the first lines
    // share the centre lane. Four lanes give R2, R1, L1 and L2 the lanes 1 to 4.
    const int outwardFromCentre = shape.Lanes % 2 == 1 ? lineNumber - 1 : lineNumber;
    line.Lane = rightSide ? linesPerSide - lineNumber + 1 : linesPerSide + outwardFromCentre;
    line.Outermost = lineNumber == linesPerSide;
    line.RightSide = rightSide;
    line.Factor = SideFactor(shape, rightSide ? shape.RightFactor : shape.LeftFactor, lineNumber, linesPerSide);
    line.Direction = ScaledDirection(line.Start, line.End, laneWidth);
    return line;
}

TTrackLine CentreLine(const TTrackSectionShape& shape) {
    TTrackLine line;
    line.Name = QStringLiteral("C");
    line.Start = shape.From;
    line.End = shape.To;
    // For four lanes, a width of 80 and a mean factor of 1, this is 0.25 on a direction 80 long: a
    // pull of 20, one lane width, like that of a side line with factor 1.
    line.Factor = (shape.LeftFactor + shape.RightFactor) / 2 / shape.Lanes;
    line.Direction = ScaledDirection(shape.From, shape.To, shape.Width);
    return line;
}

QPoint RoundedPoint(double x, double y) { return {RoundHalfEvenInt(x), RoundHalfEvenInt(y)}; }

}  // namespace

std::vector<TTrackLine> TrackSectionLines(const TTrackSectionShape& shape) {
    std::vector<TTrackLine> lines;
    // This also keeps SideLine from dividing the width by zero lanes.
    if (shape.Lanes < 1) return lines;
    const int linesPerSide = shape.Lanes % 2 == 1 ? (shape.Lanes + 1) / 2 : shape.Lanes / 2;
    lines.reserve(static_cast<std::size_t>(2 * linesPerSide + 1));
    if (shape.Lanes % 2 == 0) lines.push_back(CentreLine(shape));
    // Going outward, right before left, lets each link find its inner neighbour already
    // remembered; for the same reason the centre line comes first.
    for (int lineNumber = 1; lineNumber <= linesPerSide; ++lineNumber) {
        lines.push_back(SideLine(shape, true, lineNumber, linesPerSide));
        lines.push_back(SideLine(shape, false, lineNumber, linesPerSide));
    }
    return lines;
}

std::vector<TTrackCrossLine> TrackCrossLines(const TTrackSectionShape& shape, const TTrackLine& rightEdge,
                                             const TTrackLine& leftEdge, int spaces, bool closeStart, bool closeEnd) {
    std::vector<TTrackCrossLine> crossLines;
    if (spaces < 1) return crossLines;
    const QPoint travel = shape.To - shape.From;
    // Both edges advance by the same share of the section's own vector, so before rounding the
    // cross lines stay parallel to the line joining the two starts.
    const auto along = [&](QPoint start, int step) {
        const double share = static_cast<double>(step) / spaces;
        return RoundedPoint(start.x() + share * travel.x(), start.y() + share * travel.y());
    };
    // Four spaces give steps 1 to 3, or 0 to 4 with both ends closed; a single space with both
    // ends open gives none.
    const int last = closeEnd ? spaces : spaces - 1;
    for (int step = closeStart ? 0 : 1; step <= last; ++step)
        crossLines.push_back({along(rightEdge.Start, step), along(leftEdge.Start, step), step});
    return crossLines;
}

QPoint ScaledDirection(QPoint from, QPoint to, double length) {
    const QPoint vector = to - from;
    const double full = std::hypot(vector.x(), vector.y());
    // Without this, points that meet would divide zero by zero. Otherwise (30, 40) scaled to 10
    // becomes (6, 8).
    if (full == 0) return {};
    return RoundedPoint(vector.x() * length / full, vector.y() * length / full);
}

}  // namespace tavomir
