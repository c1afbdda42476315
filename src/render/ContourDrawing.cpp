// The contour outline of the occupied areas and the patterned line.
#include "render/ContourDrawing.h"

#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "render/ShapePen.h"
#include "deck/CardDrawnAreas.h"
#include "deck/TDeck.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Rebuilds the card's outline from its occupied rectangles and paints it once for each colour,
// widest pen first. DrawContour fills the state's OutlineSegments, which TContourPainter then
// walks in every colour pass: a segment is shortened, clipped, jittered and drawn, and its ends
// are gathered for the joining curves. Jitter takes numbers from the run's random generator, so
// the order of segments and passes decides where the ends land. A segment is treated as vertical
// unless its top equals its bottom and it has some width.
bool IsHorizontal(const TRectLTRB& segment) { return segment.Top == segment.Bottom && segment.Left != segment.Right; }

// One end of a drawn line with its control point beyond it, for the curves to its neighbours.
struct TLineEnd {
    QPoint End;
    QPoint Control;
    // Index in OutlineSegments, which keeps an end from being joined to its own line.
    std::size_t Segment;
};

// Each end joins the nearest ends of other lines, then the nearest of the rest, once a round;
// ends within a pixel of the nearest count as nearest too.
void DrawCurvesBetweenEnds(QPainter& painter, const std::vector<TLineEnd>& ends, int curveCount) {
    for (const TLineEnd& end : ends) {
        // Kept over the rounds of one end, so each round reaches for ends not yet joined to it.
        std::vector<bool> chosen(ends.size(), false);
        for (int round = 0; round < curveCount; ++round) {
            std::vector<std::pair<std::size_t, int>> candidates;
            int nearest = INT_MAX;
            for (std::size_t index = 0; index < ends.size(); ++index) {
                if (chosen[index] || ends[index].Segment == end.Segment) continue;
                const int distance = RoundHalfEvenInt(QLineF(end.End, ends[index].End).length());
                candidates.push_back({index, distance});
                nearest = std::min(nearest, distance);
            }
            for (const auto& [index, distance] : candidates) {
                // With distances 10, 11 and 13 the first round joins the ends at 10 and 11, the
                // second the one at 13. With no candidates left the loop body does not run.
                if (distance > nearest + 1) continue;
                chosen[index] = true;
                QPainterPath curve(end.End);
                curve.cubicTo(end.Control, ends[index].Control, ends[index].End);
                painter.drawPath(curve);
            }
        }
    }
}

class TContourPainter {
public:
    TContourPainter(TCardState& state, QPainter& painter, const TContourSettings& settings)
        : FState(state), FPainter(painter), FSettings(settings) {}

    // The segment shortened by the gap at both ends (the ends may cross), clipped to the area
    // across its direction and along it; false when it lies outside.
    bool Shorten(const TRectLTRB& segment, QPoint& from, QPoint& to, int& gap) const {
        const TRectLTRB& area = FSettings.Area;
        const bool horizontal = IsHorizontal(segment);
        const int length = horizontal ? segment.Right - segment.Left : segment.Bottom - segment.Top;
        gap = FSettings.HalfGap ? std::min(FSettings.Gap, length / 2) : FSettings.Gap;
        const int across = horizontal ? segment.Top : segment.Left;
        const int low = horizontal ? area.Left : area.Top, high = horizontal ? area.Right : area.Bottom;
        if (across < (horizontal ? area.Top : area.Left) || across > (horizontal ? area.Bottom : area.Right))
            return false;
        int start = (horizontal ? segment.Left : segment.Top) + gap;
        int end = (horizontal ? segment.Right : segment.Bottom) - gap;
        // Must come before the clamping, which would squeeze a line wholly outside into a dot on
        // the area's edge.
        if ((start < low && end < low) || (start > high && end > high)) return false;
        start = std::clamp(start, low, high);
        end = std::clamp(end, low, high);
        from = horizontal ? QPoint(start, across) : QPoint(across, start);
        to = horizontal ? QPoint(end, across) : QPoint(across, end);
        return true;
    }

    QPoint Jitter(QPoint point) const {
        const int range = FSettings.Random;
        // Returning early also draws no random numbers, so a contour without jitter leaves later
        // results alone.
        if (range <= 0) return point;
        // Subtracting half centres the shift: with a range of 5 a draw of 0 moves by -2 and a draw
        // of 4 by 2. Separate statements fix the order of the draws, x before y.
        const int dx = FState.Carried.Run.Random.Below(range) - range / 2;
        const int dy = FState.Carried.Run.Random.Below(range) - range / 2;
        return point + QPoint(dx, dy);
    }

    // The lines of one colour, and their curves.
    void DrawColor(int distance) {
        std::vector<TLineEnd> ends;
        for (std::size_t index = 0; index < FState.OutlineSegments.size(); ++index) {
            const TRectLTRB& segment = FState.OutlineSegments[index];
            QPoint from, to;
            int gap = 0;
            if (!Shorten(segment, from, to, gap)) continue;
            // Jitter follows clipping, so an end may land slightly outside the area, and a line
            // may slant because its ends move independently.
            from = Jitter(from);
            to = Jitter(to);
            DrawPatternedLine(FPainter, from, to, FSettings.Pattern, distance);
            if (!FSettings.Curves) continue;
            // The control points lie one gap beyond the ends: a line from 100 to 200 with a gap of
            // 10 ends at 110 and 190, with controls at 100 and 200 when nothing is clipped or
            // jittered.
            const QPoint beyond = IsHorizontal(segment) ? QPoint(gap, 0) : QPoint(0, gap);
            ends.push_back({from, from - beyond, index});
            ends.push_back({to, to + beyond, index});
        }
        // With a gap of 0 the control points would coincide with the ends and the curves would
        // have no bend.
        if (FSettings.Curves && FSettings.Gap > 0) DrawCurvesBetweenEnds(FPainter, ends, FSettings.CurveCount);
    }

private:
    TCardState& FState;
    QPainter& FPainter;
    const TContourSettings& FSettings;
};

}  // namespace

void DrawContour(TCardState& state, QImage& bitmap, const TContourSettings& settings) {
    QStringList colors;
    // The colour texts follow each other without a separator, so they are cut by length alone.
    for (qsizetype at = 0; at < settings.Colors.size(); at += ColorTextLength)
        colors.append(settings.Colors.mid(at, ColorTextLength));
    const int count = static_cast<int>(colors.size());
    state.OutlineSegments.clear();
    for (const TRectLTRB& area : state.OccupiedRects)
        AddRectToOutline(state, {area.Left - settings.Offset, area.Top - settings.Offset, area.Right + settings.Offset,
                               area.Bottom + settings.Offset});
    // The outline is already rebuilt here even though nothing is painted; leaving now also avoids
    // dividing by zero below.
    if (count == 0) return;
    const int width = settings.Thickness ? RoundHalfEvenInt(double(*settings.Thickness) / count) : 2;
    QPainter painter(&bitmap);
    TContourPainter contour(state, painter, settings);
    // Each later pen is narrower and covers the middle of the one before, leaving a rim of it on
    // both sides. Three colours of width 3 use pens of 8, 5 and 2 pixels.
    for (int colorNumber = count; colorNumber >= 1; --colorNumber) {
        painter.setPen(QPen(ColorToQColor(state.Carried.Colors.ParseColor(colors[colorNumber - 1])),
                            width * colorNumber - 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const int base = settings.Distance != 0 ? settings.Distance : width;
        // Reversed, with a base of 3 and three colours, the outermost gets 2, the next 5 and the
        // innermost 8.
        const int distance = settings.ReversedDistance ? base * (count - colorNumber + 1) - 1 : base;
        contour.DrawColor(distance);
    }
}

}  // namespace tavomir
