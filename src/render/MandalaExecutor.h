// The executor of MANDALA: a random, radially mirrored ornament of coloured strokes in a
// rectangle of the work bitmap.
#pragma once

#include <QString>

#include <vector>

#include "render/DirectiveExecutors.h"
#include "vocabulary/ColorTexts.h"

namespace tavomir {

class TDeckColors;

// The colours of a text of colour texts written one after the other, seven characters each: as
// many as the text holds "#", colour i read from the seven characters at 7 x i through the card's
// colours.
std::vector<TColor> ReadMandalaColors(TDeckColors& parser, const QString& text);

/* MANDALA = range, x, y, width, height [, strokes [, turns [, steps [, min width, max width
             [, min length, max length [, colours [, red [, green [, blue]]]]]]]]]
   Strokes (8, at most 16 are drawn) wander over steps (32) moves, each turned up to turns (16)
   times about the centre; widths are lengths (1 and 5 pixels), step lengths too (a tenth and a
   fifth of the width); the colours are colour texts one after the other (random without); red,
   green and blue how far each channel moves per step (-1: random). Nothing is drawn outside the
   rectangle, which CORRECTION grows by one pixel column and row. The deck's random generator
   decides the rest. False only outside the range. */
bool ExecMandala(const TExecutorCall& call);

void RegisterMandalaExecutor(TDirectiveExecutors& executors);

}  // namespace tavomir
