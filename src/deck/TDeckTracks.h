// TDeckTracks: the lane lines of the last TRACK or TRACKRECT section drawn on the card, which the
// next section's links start from, and the two links a section's link spaces are measured against.
#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <vector>

namespace tavomir {

// One stored lane line of a section: "C" for the centre line, "R1", "R2", ... on the right of the
// direction of travel, "L1", ... on the left. The direction is the line's own, scaled to the lane
// width ("C": to the whole track width), each component rounded.
struct TTrack {
    QString Name;
    QPoint End;
    QPoint Direction;
    bool Used = true;
};

// A link drawn by the section being drawn: a straight one keeps its start and end as the first
// two points, a curve its start, two control points and end. A link whose first two points are
// both (0, 0) counts as none.
struct TTrackLink {
    std::array<QPoint, 4> Points{};

    bool IsAbsent() const { return Points[0].isNull() && Points[1].isNull(); }
};

class TDeckTracks {
public:
    const std::vector<TTrack>& Lines() const { return FLines; }
    // The last stored line of the name; null when there is none.
    const TTrack* FindTrack(const QString& name) const;
    void SetTracksUsed(bool used);
    // Every line whose used switch equals the argument goes.
    void DeleteTracksByUsed(bool used);
    // Replaces the line of the name (the last one of it) or appends it; either way it is used.
    void StoreTrackLine(const QString& name, QPoint end, QPoint direction);
    void ClearTracks() { FLines.clear(); }

    // Lines whose name begins with "L" link on the left, every other line on the right.
    const TTrackLink& LastLeftLink() const { return FLastLeftLink; }
    const TTrackLink& LastRightLink() const { return FLastRightLink; }
    void SetLastLeftLink(const TTrackLink& link) { FLastLeftLink = link; }
    void SetLastRightLink(const TTrackLink& link) { FLastRightLink = link; }
    void ClearLastLeftLink() { FLastLeftLink = {}; }
    void ClearLastRightLink() { FLastRightLink = {}; }
    bool HasNoLastLeftLink() const { return FLastLeftLink.IsAbsent(); }
    bool HasNoLastRightLink() const { return FLastRightLink.IsAbsent(); }

private:
    std::vector<TTrack> FLines;
    TTrackLink FLastLeftLink;
    TTrackLink FLastRightLink;
};

}  // namespace tavomir
