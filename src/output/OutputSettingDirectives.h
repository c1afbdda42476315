// CMYK and PNGCOMP: how SAVE writes JPEG and PNG files.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// Range, switch (ON, OFF), colour profile (an ICC file, or a JPEG whose embedded profile is
// kept as a ".icm" file beside it), colour space (AUTO, GRAY, RGB, CMYK, YCBCR, YCBCRK, YCCK),
// JPEG quality.
bool ExecCmyk(const TExecutorCall& call);
// Range, compression level 0..9 (others become 6), filter (NONE, SUB, UP, AVERAGE, PAETH).
bool ExecPngComp(const TExecutorCall& call);

}  // namespace tavomir
