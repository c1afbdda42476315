// The executors of FONT, FONTRANGE and FONTALIAS: the font of the work bitmap that is the drawing
// target, the deck's text settings that later TEXT lines draw with, and the program's font
// smoothing for the rest of the card.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// FONT = name, size, style and flags, text colour [, back colour [, outline x, outline y [, step x,
// step y [, char space]]]]. Applies on every card; it changes the target bitmap's font and the
// deck's text settings and always answers true.
bool ExecFont(const TExecutorCall& call);
// FONTRANGE = range, then the parameters of FONT: the same for the cards of the range, whose
// name, size and style may be sequences over it. False, with nothing changed, outside the range.
bool ExecFontRange(const TExecutorCall& call);
// FONTALIAS = range, ON|OFF: text is drawn smoothed or not until the card ends; any other value
// changes nothing.
bool ExecFontAlias(const TExecutorCall& call);

}  // namespace tavomir
