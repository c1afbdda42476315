// The label functions on card ranges ("1-5,8"): building, counting, combining and changing them,
// and turning labels into ranges.
#include "labels/LabelFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TLabelFunctionEntry Entries[] = {
    NotYetAvailable<LABELFN_AUTORANGE>(),
    NotYetAvailable<LABELFN_LABELRANGE>(),
    NotYetAvailable<LABELFN_RANGEADD>(),
    NotYetAvailable<LABELFN_RANGECOUNT>(),
    NotYetAvailable<LABELFN_RANGEINS>(),
    NotYetAvailable<LABELFN_RANGEINT>(),
    NotYetAvailable<LABELFN_RANGELABEL>(),
    NotYetAvailable<LABELFN_RANGEMERGE>(),
    NotYetAvailable<LABELFN_RANGEMUL>(),
    NotYetAvailable<LABELFN_RANGEREM>(),
    NotYetAvailable<LABELFN_RANGEREP>(),
    NotYetAvailable<LABELFN_RANGEREV>(),
    NotYetAvailable<LABELFN_RANGESUB>(),
    NotYetAvailable<LABELFN_RANGETRANS>(),
};

}  // namespace

std::span<const TLabelFunctionEntry> RangeLabelFunctions() { return Entries; }

}  // namespace tavomir
