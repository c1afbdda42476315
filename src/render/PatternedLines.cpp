// The patterned line and chain of lines, and the line of alternate pieces.
#include "render/PatternedLines.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// The chain measured along its length: where each segment starts, so that a distance walked
// from the first point finds its place.
class TMeasuredChain {
public:
    explicit TMeasuredChain(const std::vector<QPointF>& points) : FPoints(points) {
        FStarts.reserve(points.size());
        double length = 0;
        for (std::size_t index = 0; index < points.size(); ++index) {
            FStarts.push_back(length);
            if (index + 1 < points.size()) length += QLineF(points[index], points[index + 1]).length();
        }
        FTotal = length;
    }

    double Total() const { return FTotal; }

    // The point at the distance along the chain, measured from the start of its segment so that
    // a single segment gives from + step x distance.
    QPointF PointAt(double distance) const {
        const std::size_t segment = SegmentAt(distance);
        const QPointF from = FPoints[segment], to = FPoints[segment + 1];
        const double length = FStarts[segment + 1] - FStarts[segment];
        if (length == 0) return from;
        return from + (to - from) / length * (distance - FStarts[segment]);
    }

    // The piece of the chain from one distance to the other, through the corners between them.
    QPolygonF Piece(double start, double end) const {
        QPolygonF piece{PointAt(start)};
        for (std::size_t corner = SegmentAt(start) + 1; corner + 1 < FPoints.size() && FStarts[corner] < end; ++corner)
            piece.append(FPoints[corner]);
        piece.append(PointAt(end));
        return piece;
    }

private:
    // The last segment starting at or before the distance that has a length.
    std::size_t SegmentAt(double distance) const {
        const auto after = std::upper_bound(FStarts.begin(), FStarts.end() - 1, distance);
        std::size_t segment = std::size_t(std::max<std::ptrdiff_t>(1, after - FStarts.begin()) - 1);
        while (segment > 0 && FStarts[segment + 1] == FStarts[segment]) --segment;
        return segment;
    }

    const std::vector<QPointF>& FPoints;
    std::vector<double> FStarts;
    double FTotal = 0;
};

void DrawSolid(QPainter& painter, const QPolygonF& points) {
    if (points.size() == 2) painter.drawLine(points[0], points[1]);
    else painter.drawPolyline(points);
}

}  // namespace

std::vector<double> PatternLengths(QString pattern, int distance) {
    if (!pattern.isEmpty() && pattern.count(u'O') == pattern.size()) pattern.replace(u"O"_qs, u"OS"_qs);
    const bool thin = distance == 1;
    std::vector<double> lengths;
    for (const QChar letter : pattern) {
        if (letter == u'O') lengths.push_back(thin ? 1 : distance / 100);
        else if (letter == u'D') lengths.push_back(thin ? 2 : 1.5 * distance);
        else if (letter == u'S') lengths.push_back(thin ? -2 : -1.5 * distance);
    }
    return lengths;
}

// A walk along the chain that switches between drawing and moving at every pattern length.
void DrawPatternedPolyline(QPainter& painter, const std::vector<QPointF>& points, const QString& pattern,
                           int distance) {
    if (points.size() < 2) return;
    const TMeasuredChain chain(points);
    const double total = chain.Total();
    if (total == 0) return;
    const std::vector<double> lengths = PatternLengths(pattern, distance);
    double cycle = 0;
    for (const double length : lengths) cycle += std::abs(length);
    if (lengths.empty() || cycle <= 0) return DrawSolid(painter, QPolygonF(points.begin(), points.end()));
    double walked = 0;
    for (std::size_t index = 0; walked < total; index = (index + 1) % lengths.size()) {
        const double length = lengths[index];
        const double next = std::min(total, walked + std::abs(length));
        // A piece ends before its last pixel, which starts the next piece: a dot is one pixel, or
        // with a wider distance a stroke of no length, which the pen's tip makes a round dot.
        if (length >= 0) {
            const double end = std::max(walked, next - 1);
            if (end == walked) painter.drawPoint(chain.PointAt(walked));
            else DrawSolid(painter, chain.Piece(walked, end));
        }
        walked = next;
    }
}

void DrawPatternedLine(QPainter& painter, QPointF from, QPointF to, const QString& pattern, int distance) {
    DrawPatternedPolyline(painter, {from, to}, pattern, distance);
}

void DrawAlternateLinePieces(QPainter& painter, QPointF from, QPointF to, const QString& pattern, int distance,
                             const TAlternatePieces& pieces) {
    if (pieces.OddOn && pieces.EvenOn) return DrawPatternedLine(painter, from, to, pattern, distance);
    const int parts = std::max(1, pieces.Parts);
    const auto pieceEnd = [&](int piece) {
        const QPointF point = from + (to - from) * piece / parts;
        return QPointF(RoundHalfEvenInt(point.x()), RoundHalfEvenInt(point.y()));
    };
    for (int piece = 0; piece < parts; ++piece)
        if (piece % 2 == 1 ? pieces.OddOn : pieces.EvenOn)
            DrawPatternedLine(painter, pieceEnd(piece), pieceEnd(piece + 1), pattern, distance);
}

}  // namespace tavomir
