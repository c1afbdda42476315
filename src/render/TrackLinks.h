// The links that join a race-track section's lines to the same-named lines of the section before
// it on the card, straight or curved, and the cross lines (link spaces) of the lanes between them.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QString>

#include <optional>

#include "deck/TDeckTracks.h"
#include "render/LineExecutors.h"

namespace tavomir {

// What a section hands the link of one of its lines. A side line's link spaces are those of the
// lane on its inner side; "C" draws none.
struct TTrackLinkLine {
    QString Name;
    int LaneParity = 0;        // the lane number's lowest bit
    bool HalfAhead = false;    // H: twice the link spaces, every other one per lane, alternating
    bool CentreLane = false;   // on for the right lines of a section with an odd lane count
    int LinkSpaces = 0;        // below 1: none
    QPoint Start;              // where the link leaves this section's line
    double Factor = 0;         // a curve's pull at the previous section's end
    QPoint Control;            // a curve's first control point, behind the start
};

// The link the line would draw: straight from its start to the previous section's end of the
// same name, or the curve from the start through its control point and the point the factor
// reaches beyond that end along the previous line's direction. None when the previous section
// has no line of the name (or this is the card's first section).
std::optional<TTrackLink> PlannedTrackLink(const TDeckTracks& tracks, const TTrackLinkLine& line, bool curved);

// Draws the line's link with the stroke (a curve without the pattern) and its lane's link spaces
// against the link its side remembers, then remembers the link for its side: "C" for both sides
// and draws no spaces, and with the centre-lane switch "R1" for the left too, so that the centre
// lane gets its spaces from L1. Nothing is drawn or remembered without a previous line.
void DrawTrackLinkLinear(QPainter& painter, TDeckTracks& tracks, const TTrackLinkLine& line, const TLineStroke& stroke);
void DrawTrackLinkCurved(QPainter& painter, TDeckTracks& tracks, const TTrackLinkLine& line, const TLineStroke& stroke);

// Which of the positions 0 .. Count, both ends included, get a cross line.
struct TLinkSpacing {
    int Count = 0;
    bool EvenOn = true;
    bool OddOn = true;
};

// The cross lines from position i of the link to position i of the other, i / Count of the way
// along each (straight: from start to end, each product rounded; curved: the curve's point at
// i / Count, each coordinate rounded). Nothing for a count below 1.
void DrawLinkSpacesLinear(QPainter& painter, const TTrackLink& link, const TTrackLink& other,
                          const TLinkSpacing& spacing, const TLineStroke& stroke);
void DrawLinkSpacesCurved(QPainter& painter, const TTrackLink& link, const TTrackLink& other,
                          const TLinkSpacing& spacing, const TLineStroke& stroke);

// Position i of count along the link, as the link spaces take it.
QPoint LinearLinkPoint(const TTrackLink& link, int position, int count);
QPoint CurvedLinkPoint(const TTrackLink& link, int position, int count);

}  // namespace tavomir
