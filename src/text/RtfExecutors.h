// The executors of RTFTEXT and RTFFILE, which draw rich text through the rich-text engine.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// RTFTEXT = range, text, x, y, width, height [, background [, angle [, flags [, alpha]]]]: the
// card's RTF text, its delimited expressions evaluated and "\44\" read as a comma, drawn into the
// rectangle on the background colour or gradient, turned, mirrored (H, V) and with the paper
// transparent (T). False only outside the range.
bool ExecRtfText(const TExecutorCall& call);
// RTFFILE = range, file, x, y, width, height [, background [, angle [, flags [, alpha]]]]: the
// same for an ".rtf" file, found as written or in the script's folder.
bool ExecRtfFile(const TExecutorCall& call);

void RegisterRtfExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
