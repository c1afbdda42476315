// The executors of COUNTER and DICE, and the report of counters read before anything set them.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

class TDeck;
struct TarCounters;
class TLog;
struct TBuildSteps;

// COUNTER = range, counter, value [, increment [, limit]]. A one-letter name sets the integer
// counter A to J (values rounded, halves to even); a longer name sets the real counter of its
// first letter (AA to JJ), unrounded. A limit also makes the new value the start value. Every
// counter it sets is traced. A letter outside A to J changes nothing but still applies.
bool ExecCounter(const TExecutorCall& call);
// DICE = range, counter, faces [, count [, flags [, default before [, default after [, rerolls]]]]]
// turns the integer counter into a die, rolled whenever an expression reads it. The faces and the
// count are kept as written; missing fields after the count keep their values.
bool ExecDice(const TExecutorCall& call);

// One warning line for each counter an expression read while no COUNTER, DICE or FOR had set it:
// A to J first, then AA to JJ.
void WarnUninitializedCounters(const TarCounters& counters, TLog& log);

void RegisterCounterExecutors(TDirectiveExecutors& executors);
// The log must outlive the build.
void AddCounterSteps(TBuildSteps& steps, TLog& log);

}  // namespace tavomir
