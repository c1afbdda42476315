// The executors of HTMLKEY and HTMLIMAGE, which define the words an HTML text replaces before it
// is drawn: by a text (plainly or as a regular expression) or by image tags.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// HTMLKEY = range, key [, text [, font tag [, flags [, replace character [, from [, to]]]]]]: a
// line with the key alone deletes it. False only for a card outside the range.
bool ExecHtmlKey(const TExecutorCall& call);
// HTMLIMAGE = range, key, image file, width, height [, flags [, angle [, margin top [, margin left
// [, margin right [, margin bottom [, alpha [, font tag [, text x [, text y [, CSS]]]]]]]]]]]: an
// empty file deletes the key. False only for a card outside the range.
bool ExecHtmlImage(const TExecutorCall& call);

void RegisterHtmlKeyExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
