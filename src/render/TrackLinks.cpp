// The straight and curved links between race-track sections and their link spaces.
#include "render/TrackLinks.h"

#include "render/CurveExecutors.h"
#include "render/PatternedLines.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

using TLinkPoint = QPoint (*)(const TTrackLink&, int, int);
using TLinkSpacesDrawing = void (*)(QPainter&, const TTrackLink&, const TTrackLink&, const TLinkSpacing&,
                                    const TLineStroke&);

// H doubles the spaces and leaves each lane every other position: a lane of odd number the even
// ones, its neighbours the odd ones, so that neighbouring lanes' cross lines fall half a space apart.
TLinkSpacing SpacingOf(const TTrackLinkLine& line) {
    if (!line.HalfAhead) return {line.LinkSpaces, true, true};
    // With two link spaces the count becomes 4: a lane of parity 1 gets cross lines at positions
    // 0, 2 and 4, a lane of parity 0 at 1 and 3, so only the former has them at the link's two
    // ends.
    return {2 * line.LinkSpaces, line.LaneParity == 1, line.LaneParity == 0};
}

// Both links are read through the same pointAt, so they must be of one kind: the straight reading
// takes Points[1] as the end, which in a curve is the first control point.
void DrawLinkSpaces(QPainter& painter, const TTrackLink& link, const TTrackLink& other, const TLinkSpacing& spacing,
                    const TLineStroke& stroke, TLinkPoint pointAt) {
    // A count of 0 (or below) would divide by zero: such a lane's link gets no cross lines.
    if (spacing.Count < 1) return;
    for (int position = 0; position <= spacing.Count; ++position)
        if (position % 2 == 0 ? spacing.EvenOn : spacing.OddOn)
            DrawPatternedLine(painter, pointAt(link, position, spacing.Count), pointAt(other, position, spacing.Count),
                              stroke.Pattern, stroke.Distance);
}

// The link's spaces against its side's last link, and the link remembered in its place.
void RememberLink(QPainter& painter, TDeckTracks& tracks, const TTrackLinkLine& line, const TTrackLink& link,
                  const TLineStroke& stroke, TLinkSpacesDrawing drawSpaces) {
    // The centre line lies between the first lines of both sides, so its link becomes the inner
    // neighbour that R1 and L1 are each measured against.
    if (line.Name == u"C") {
        tracks.SetLastLeftLink(link);
        tracks.SetLastRightLink(link);
        return;
    }
    const bool left = line.Name.startsWith(u'L');
    const TTrackLink& last = left ? tracks.LastLeftLink() : tracks.LastRightLink();
    // A side's first line may have no inner neighbour yet, hence the test. The spaces are drawn
    // before the setters below replace the link they are measured against.
    if (!last.IsAbsent()) drawSpaces(painter, link, last, SpacingOf(line), stroke);
    if (left) tracks.SetLastLeftLink(link);
    else tracks.SetLastRightLink(link);
    // R1 has to be linked before L1: in the other order this would overwrite L1's link on the
    // left, and L2's cross lines would run from R1 across two lanes.
    if (line.CentreLane && line.Name == u"R1") tracks.SetLastLeftLink(link);
}

// Only the distance from the start is rounded, halves to even: position 1 of 2 between 11 and 16
// gives 11 + 2 = 13, where rounding 13.5 would give 14. The count must not be 0.
int RoundedShare(int from, int to, int position, int count) {
    return from + RoundHalfEvenInt(static_cast<double>(position) * (to - from) / count);
}

}  // namespace

std::optional<TTrackLink> PlannedTrackLink(const TDeckTracks& tracks, const TTrackLinkLine& line, bool curved) {
    // The tracks must still hold the previous section's line under this name when the link is
    // planned, since its end and direction shape the link.
    const TTrack* previous = tracks.FindTrack(line.Name);
    if (!previous) return std::nullopt;
    TTrackLink link;
    if (!curved) {
        link.Points = {line.Start, previous->End, QPoint(), QPoint()};
        return link;
    }
    // Factor 0.5 with a direction of (21, 40) pulls by (10, 20), as 10.5 rounds to the even 10.
    const QPoint pull(RoundHalfEvenInt(line.Factor * previous->Direction.x()),
                      RoundHalfEvenInt(line.Factor * previous->Direction.y()));
    // The curve runs backwards, from this section's start to the previous end. Its third point
    // lies on the previous line's direction, so the curve meets that line without a kink unless
    // the pull is zero.
    link.Points = {line.Start, line.Control, previous->End + pull, previous->End};
    return link;
}

void DrawTrackLinkLinear(QPainter& painter, TDeckTracks& tracks, const TTrackLinkLine& line, const TLineStroke& stroke) {
    const std::optional<TTrackLink> link = PlannedTrackLink(tracks, line, false);
    if (!link) return;
    DrawPatternedLine(painter, link->Points[0], link->Points[1], stroke.Pattern, stroke.Distance);
    RememberLink(painter, tracks, line, *link, stroke, DrawLinkSpacesLinear);
}

void DrawTrackLinkCurved(QPainter& painter, TDeckTracks& tracks, const TTrackLinkLine& line, const TLineStroke& stroke) {
    const std::optional<TTrackLink> link = PlannedTrackLink(tracks, line, true);
    if (!link) return;
    const auto& points = link->Points;
    // The curve is drawn without the stroke, which reaches only the link's cross lines.
    DrawBezierSegment(painter, points[0], points[1], points[2], points[3]);
    RememberLink(painter, tracks, line, *link, stroke, DrawLinkSpacesCurved);
}

void DrawLinkSpacesLinear(QPainter& painter, const TTrackLink& link, const TTrackLink& other,
                          const TLinkSpacing& spacing, const TLineStroke& stroke) {
    DrawLinkSpaces(painter, link, other, spacing, stroke, LinearLinkPoint);
}

void DrawLinkSpacesCurved(QPainter& painter, const TTrackLink& link, const TTrackLink& other,
                          const TLinkSpacing& spacing, const TLineStroke& stroke) {
    DrawLinkSpaces(painter, link, other, spacing, stroke, CurvedLinkPoint);
}

QPoint LinearLinkPoint(const TTrackLink& link, int position, int count) {
    const QPoint start = link.Points[0], end = link.Points[1];
    return {RoundedShare(start.x(), end.x(), position, count), RoundedShare(start.y(), end.y(), position, count)};
}

QPoint CurvedLinkPoint(const TTrackLink& link, int position, int count) {
    // Equal steps of t are not equal lengths along the curve. A count of 0 would divide by zero
    // here; DrawLinkSpaces turns it away beforehand.
    const double t = static_cast<double>(position) / count, u = 1 - t;
    // The weights sum to 1. Halfway they are 1/8, 3/8, 3/8 and 1/8; at position 0 only the first
    // point counts and at the last position only the fourth, so the ends are met exactly.
    const double weights[4] = {u * u * u, 3 * t * u * u, 3 * t * t * u, t * t * t};
    double x = 0, y = 0;
    for (int index = 0; index < 4; ++index) {
        x += weights[index] * link.Points[static_cast<std::size_t>(index)].x();
        y += weights[index] * link.Points[static_cast<std::size_t>(index)].y();
    }
    return {RoundHalfEvenInt(x), RoundHalfEvenInt(y)};
}

}  // namespace tavomir
