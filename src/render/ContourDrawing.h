// The contour of the occupied areas: the visible outline of the rectangles drawn on the card,
// grown or shrunk, in several colours from the inside out, patterned, jittered, shortened at the
// ends and with curves joining neighbouring ends; and the patterned line it is drawn with.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <optional>

#include "vocabulary/DeckRecords.h"

namespace tavomir {

class TDeck;

// pattern -> letters "O" (a dot), "D" (a dash of 1.5 x distance) and "S" (a gap of as much),
// repeated along the line; other letters are skipped. An empty pattern draws the line solid; a
// pattern of dots alone gets a gap after every dot. With a distance of 1 dots are one pixel and
// dashes and gaps two; with more a dot is a hundredth of the distance long (none below 100), the
// pen's own tip around its place.
void DrawPatternedLine(QPainter& painter, QPointF from, QPointF to, const QString& pattern, int distance);

struct TContourSettings {
    TRectLTRB Area;                  // left, top and the first column and row after it
    std::optional<int> Thickness;    // pixels, shared by the colours; 2 a colour when absent
    int Distance = 0;                // of the pattern; 0 for the colour's width
    int Random = 0;                  // pixels the line ends may move by
    int Offset = 0;                  // pixels the areas grow by (shrink when negative)
    int Gap = 0;                     // pixels the ends are shortened by
    int CurveCount = 0;              // neighbouring ends each end is joined to
    QString Colors;                  // "#RRGGBB" texts, the innermost first
    QString Pattern;
    bool ReversedDistance = false;   // the distance grows with the colours from the outside in
    bool Curves = false;
    bool HalfGap = false;            // a gap never takes more than half a line
};

// Rebuilds the deck's outline from its occupied areas and draws it.
void DrawContour(TDeck& deck, QImage& bitmap, const TContourSettings& settings);

}  // namespace tavomir
