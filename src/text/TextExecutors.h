// The executors of TEXT, TEXTFONT and TEXTLIMIT, and the registration of every executor of plain text.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// TEXT = range, text [, x, y, width, height [, horizontal [, vertical [, angle [, alpha [, outline
// width [, circle offset [, circle angle [, width factor [, height factor]]]]]]]]]]: the text in the
// rectangle with the target bitmap's font and the deck's text settings; without a rectangle the
// remembered one. Drawn straight onto the card when plain, otherwise prepared in a bitmap of its
// own and pasted turned, mirrored, fitted, squeezed or transparent. False outside the range.
bool ExecText(const TExecutorCall& call);
// TEXTFONT = range, text [, x, y, width, height [, horizontal [, vertical [, angle [, alpha [, font
// name [, size [, style and flags [, text colour [, back colour [, outline width [, circle offset
// [, circle angle [, char space [, width factor [, height factor]]]]]]]]]]]]]]]]: TEXT with the font
// given on the line, which stays for the lines after it as a FONT line's would; its curve and
// char space are the line's own, it never squeezes or stretches, and its rectangle joins the
// occupied areas. False outside the range.
bool ExecTextFont(const TExecutorCall& call);
// TEXTLIMIT = range [, ON|OFF for TEXT [, ON|OFF for HTMLTEXT [, left, right, top, bottom]]]: the
// last text's edges become TL, TR, TT and TB; the names collect them as label sequences.
bool ExecTextLimit(const TExecutorCall& call);

void RegisterTextExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
