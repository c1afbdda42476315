// The executors of HTMLFONT, HTMLBORDER and HTMLMARGINS, which define the deck's HTML style tags
// as CSS texts for the HTML texts drawn after them, and the CSS pieces they write.
#pragma once

#include <QString>

#include "render/DirectiveExecutors.h"

namespace tavomir {

// HTMLFONT = tag, font, size, style flags, colour [, alignment [, shadow x, shadow y [, shadow blur
// [, shadow colour [, outline colour [, outline width [, indent [, highlight [, character spacing
// [, angle [, CSS]]]]]]]]]]]: the tag's style attribute and flags. Applies on every card and
// always answers true.
bool ExecHtmlFont(const TExecutorCall& call);
// HTMLBORDER = tag, type, colour, thickness [, gap top, gap left, gap right, gap bottom [, corner
// rounding [, background [, alpha [, min. height [, max. height [, image file [, slice]]]]]]]]: the
// border declarations of a tag HTMLFONT made.
bool ExecHtmlBorder(const TExecutorCall& call);
// HTMLMARGINS = tag, top [, left [, right [, bottom [, alignment [, line spacing [, cell width
// [, cell height [, stretch hor. [, stretch ver. [, angle]]]]]]]]]]: the margins, the wrappers that
// place the text vertically, the line height and the transform of a tag HTMLFONT made. A line
// without any margin changes nothing.
bool ExecHtmlMargins(const TExecutorCall& call);

// The outline of a text as CSS text shadows: eight around it, or sixteen when refined; x and y
// are the horizontal and vertical offsets in pixels.
QString FormatTextShadow(const QString& color, bool refined, double x, double y);
// "background-color: " colour "; ", or nothing for no colour.
QString FormatBackgroundColor(const QString& color);

void RegisterHtmlStyleExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
