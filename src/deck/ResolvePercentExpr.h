// ResolvePercentExpr: a coordinate text with percentages of a reference length and expressions
// turned into a value in the deck's unit.
#pragma once

#include <QString>

namespace tavomir {

struct TCardState;

// Every "operand%" becomes that share of the reference length (cm), in the deck's unit, divided
// by the zoom (%) so that the zoom of the pixel conversion does not scale it twice; the first
// percentage, or the whole value when there is none, is also scaled by the ORIGIN percentage.
// The rest is evaluated with the card state's counters; the unit is the deck's.
double ResolvePercentExpr(int unit, TCardState& state, const QString& text, double referenceLength, double zoom,
                          double originPercent);

}  // namespace tavomir
