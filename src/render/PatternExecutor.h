// The executor of PATTERN: one picture drawn a given number of times in an area, cell after cell,
// laid out as ICONS lays out its keys.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

/* PATTERN = range, file, repetitions, x, y, width, height, object width, object height
             [, angle [, flags [, horizontal alignment [, vertical alignment [, alpha]]]]]
   The repetitions (an expression, rounded) take the object-sized cells of a grid in the area
   one after another. Flags: T colour key, A smooth once, R rows from the bottom, N the PNG's own
   transparency, P keep proportions, V fill by columns. A turned picture keeps its own size, its
   corners cut off; TRANSFORM does not bend it. A file that is missing or cannot be read logs
   "Image corrupted <path>"; a repetition without a cell logs "Pattern size too big for pattern
   area", or "Pattern size equal to zero" when an object size is 0. False only outside the
   range. */
bool ExecPattern(const TExecutorCall& call);

void RegisterPatternExecutor(TDirectiveExecutors& executors);

}  // namespace tavomir
