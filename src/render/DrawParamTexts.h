// The alpha parameter of the picture and text directives: an opacity in percent, or a
// transparency gradient with its start and end opacity, angle or shape, extent and marks.
#pragma once

#include <QString>

#include "vocabulary/TDrawParams.h"

namespace tavomir {

struct TCardState;

// v * 255 / 100 with the fraction dropped; clampLow turns negative values into 0, clampHigh
// values above 100 into 255.
int PercentToAlpha(int percent, bool clampLow, bool clampHigh);

/* alpha -> ["-"] [start] [end] ["@" [angle]] ["&" extent] with "!", "$" and "%" anywhere
   Without "@" the whole text is the opacity. Before "@" six or more characters are the start
   opacity (the first three) and the end opacity (the rest); fewer are the end opacity alone; none
   give full opacity. Values are expressions over the card's counters; an unreadable extent is
   100. The centre and the gradient shape values come from the card's GRADIENTS settings. */
void ParseDrawParams(TCardState& state, const QString& text, TDrawParams& params);

}  // namespace tavomir
