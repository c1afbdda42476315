// The program's shared counters record: the one the conditions of IF, ELSEIF and CASE are
// evaluated against while validation checks the lines and while the build looks ahead over them.
#pragma once

#include "vocabulary/TarCounters.h"

namespace tavomir {

// The cards being built use their deck's own counters; this record serves the passes that have
// no card in hand.
TarCounters& SharedCounters();

}  // namespace tavomir
