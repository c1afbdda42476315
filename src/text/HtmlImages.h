// The HTMLIMAGE keys of an HTML text replaced by their image tags.
#pragma once

#include <QString>

#include "platform/TResult.h"

namespace tavomir {

struct TCardState;

// The text with the card's image keys replaced, the text keys (G) first. The scale is the
// auto-fit's size factor (1 without fitting); images that keep their size (D) use 1. Keys inside
// tags are left alone unless replaceInsideTags. fontTagUsed is set when a text key's variable
// text was put in its style tag. The text is built in one pass, in time that grows with its
// length; when the tags the keys add would take the page past the bound on its elements
// (ScriptLimits::MaxHtmlElements), it is refused, naming the bound, before it is built.
TResult<QString> ApplyHtmlImages(const TCardState& state, const QString& text, bool replaceInsideTags, double scale,
                                 bool& fontTagUsed);

}  // namespace tavomir
