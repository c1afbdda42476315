// The contour of the occupied areas: the visible outline of the rectangles drawn on the card,
// grown or shrunk, in several colours from the inside out, patterned, jittered, shortened at the
// ends and with curves joining neighbouring ends, drawn with the patterned line of PatternedLines.h.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <optional>

#include "render/PatternedLines.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

struct TCardState;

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
void DrawContour(TCardState& state, QImage& bitmap, const TContourSettings& settings);

}  // namespace tavomir
