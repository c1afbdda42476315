// The executor of LOADPDF: one page of a PDF file rendered and drawn into a rectangle of the card,
// by Poppler or by the Ghostscript program the settings name.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

/* LOADPDF = range, file, x, y, width, height [, page [, resolution [, angle [, flags]]]]
   The file is looked for as IMAGE looks for its files; a missing one is logged as
   "Missing PDF file <name>" and nothing is drawn or recorded. Page (1), resolution in DPI (300)
   and angle in degrees (0) are whole numbers, braces expanded when the parameter is wholly in
   braces; anything else takes the default. The page is rendered at the resolution, turned about
   its centre by the angle (width and height exchanged near a quarter turn) and stretched into the
   rectangle. Flags: I the internal engine (the default), E Ghostscript when the settings name it
   (E wins over I). A page that cannot be rendered draws nothing; the rectangle is recorded all the
   same. False only outside the range. */
bool ExecLoadPdf(const TExecutorCall& call);

void RegisterLoadPdfExecutor(TDirectiveExecutors& executors);

}  // namespace tavomir
