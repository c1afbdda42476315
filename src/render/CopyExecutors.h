// The executor of COPY: an area of the card copied, turned and mirrored as asked, onto another
// area of the same card, or kept for the cards of a destination range built later.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// COPY = range, x1, y1, width1, height1 [, x2, y2, width2, height2 [, angle [, flags]]]
// The range may be "source|destination": the source cards' area then waits in the deck, and
// every COPY line pastes the areas meant for its card, whatever its own range says. Without a
// destination area the source area is used; the angle is an expression in degrees; flags H and V
// mirror the copy.
bool ExecCopy(const TExecutorCall& call);

void RegisterCopyExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
