// The executors of HTMLTEXT and HTMLFILE, which draw HTML with the deck's style tags through one
// of the HTML engines, and of HTMLFONTSTEP, which sets how HTMLTEXT fits its text to its box.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// HTMLTEXT = range, text, x, y, width, height [, background [, angle [, flags [, alpha
//            [, font [, paragraph font [, separator [, width factor [, height factor]]]]]]]]]:
// the card's HTML text with its keys, images and style tags drawn into the box on the background
// colour or gradient, fitted to the box with F, J, G or S. False only outside the range.
bool ExecHtmlText(const TExecutorCall& call);
// HTMLFILE = range, file, x, y, width, height [, background [, angle [, flags [, alpha]]]]: the
// same for an HTML file, found as written or in the script's folder, drawn as it is.
bool ExecHtmlFile(const TExecutorCall& call);
// HTMLFONTSTEP = range, step [, least line width [, multi-step]]: the fit's step and limits for
// the HTMLTEXT lines after it.
bool ExecHtmlFontStep(const TExecutorCall& call);

void RegisterHtmlTextExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
