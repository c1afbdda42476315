// The executors of the two measuring directives: IMAGESIZE, which gives later lines an image
// file's size in pixels as IW and IH, and IMAGELIMIT, which gives them the bounds of what was
// drawn in an area of the card as PL, PR, PT and PB.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

/* IMAGESIZE = range, file
   The file is looked for as named, in the folder of an unpacked zipped script and in the
   script's folder. A missing one logs "Missing image file <name>" and leaves IW and IH as they
   were, as does one that cannot be read, after "Image corrupted <path>". False only outside the
   range. */
bool ExecImageSize(const TExecutorCall& call);

/* IMAGELIMIT = range, x, y, width, height, colour [, threshold]
   The bounds of the area's pixels whose L*a*b* distance from the colour (white to black being
   100) exceeds the threshold (0) become PL, PR, PT and PB in the deck's unit; with no such
   pixel they stay crossed, PL right of PR and PT below PB. With CORRECTION on the area takes
   one more pixel column and row. An empty colour changes nothing. False only outside the
   range. */
bool ExecImageLimit(const TExecutorCall& call);

void RegisterImageSizeExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
