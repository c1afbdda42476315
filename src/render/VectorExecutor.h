// The executor of VECTOR: an SVG file painted into a rectangle of the card, by librsvg or through
// the Inkscape program the settings name.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

/* VECTOR = range, file, x, y, width, height [, angle [, opacity [, flags [, find, replacement]]]]
   The file must end in ".svg" ("Wrong extension <.png> instead of <.svg>" otherwise) and is
   looked for as IMAGE looks for its files. With a find text, a copy of the SVG in which every
   occurrence of it, letter case ignored, is replaced is drawn instead. The internal engine (I,
   the default) paints the SVG at its own aspect, centred in the rectangle, turned by the angle
   (0) and at the opacity in percent (100). E converts the SVG to PNG with Inkscape, when the
   settings name it, and draws that as an IMAGE line keeping the proportions and transparency,
   the opacity as its alpha. False only outside the range. */
bool ExecVector(const TExecutorCall& call);

void RegisterVectorExecutor(TDirectiveExecutors& executors);

}  // namespace tavomir
