// The executors of ICON, which binds a key to a picture for the card, and of ICONS, which draws a
// string of keys as pictures laid out in a grid of an area or in a list of frames.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

/* ICON = range, key, file [, width factor [, height factor [, horizontal offset
          [, vertical offset [, alpha [, angle [, boundary [, number]]]]]]]]
   Defines the key (upper-cased) for the card being built; the definitions are gone on the next
   card. An SVG file needs the Inkscape program of the settings; without it "Inkscape exe path
   not set in Config" is logged and the key stays undefined. False only outside the range. */
bool ExecIcon(const TExecutorCall& call);

/* ICONS = range, keys, x, y, width, height, object width, object height [, angle [, flags
           [, horizontal alignment [, vertical alignment [, alpha [, key length [, width factor
           [, height factor [, frames [, turn angle [, boundary [, layout width]]]]]]]]]]]]
   Each key of key-length characters takes the next slot of a grid of object-sized cells in the
   area (or the next of the frames) and draws its picture there. "<" steps back one slot, ">"
   starts a new line, "_" merges its slot into the next icon's and "+" turns the next icon by
   the turn angle. Flags: T colour key, A smooth, R rows from the bottom, N the PNG's own
   transparency, P keep proportions, C crop to fill, V fill by columns, W and H spread over the
   area's width and height, L one line, X keys of varying length, G keep the size when turned,
   O a random layout for empty keys, Q repeated until complete, E on a hexagonal grid. False
   only outside the range. */
bool ExecIcons(const TExecutorCall& call);

void RegisterIconExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
