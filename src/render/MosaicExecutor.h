// The executor of MOSAIC: the pictures of a folder packed at their physical size onto pages the
// size of an area of the card, one page drawn into the area.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

/* MOSAIC = range, folder [, x, y, width, height [, page [, flags [, zoom]]]]
   The folder may end in a file pattern ("*.*" when it ends in "/"); its BMP, PNG and JPEG files
   are sized by their own resolution (300 DPI when they have none) for the deck's, times the
   zoom in percent (100), and packed tallest first onto pages of the area's size; a picture
   larger than a page is left out. The pictures of the page (1) are drawn as IMAGE lines, keeping
   their proportions and transparency. Flags: H and V mirror the layout across the page, S takes
   the subfolders too. False only outside the range. */
bool ExecMosaic(const TExecutorCall& call);

void RegisterMosaicExecutor(TDirectiveExecutors& executors);

}  // namespace tavomir
