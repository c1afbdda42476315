// The pen and the brush that shapes, lines and the card border draw with, made from the card's
// EDGE and BRUSH settings, and the dash pattern of a CUSTOM edge.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QString>

#include <cstdint>
#include <vector>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

struct TCardState;

// A deck colour (red in the low byte) as a Qt colour.
QColor ColorToQColor(TColor color);

// pattern -> letters "O" (a dot of one pixel), "D" (a dash) and "S" (a space), a dash and a
// space each twice the pen width. Lengths in pixels, alternately mark and gap, starting with a
// mark: leading spaces move to the end. An empty pattern is a dot and a space; a pattern of
// spaces alone has no marks and gives no lengths.
std::vector<std::uint32_t> BuildDashPattern(const QString& pattern, int penWidth);

// The pen of colour and width in pixels: plain and solid while EDGE is at its defaults; none
// with EDGE NULL; otherwise with EDGE's line type, tip and join. A CUSTOM edge's dash lengths
// are built for the width and kept in the card state.
QPen MakeShapePen(TCardState& state, const QColor& color, int width);

// The brush of a filled shape: the card's brush bitmap when one is set, else the colour in the
// card's BRUSH hatch style.
QBrush MakeShapeBrush(const TCardState& state, const QColor& color);

}  // namespace tavomir
