// The label functions that compute on values and sequences: calculations and rounding, filters and
// lookups. CALC and FILTER have files of their own.
#include "labels/LabelFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TLabelFunctionEntry Entries[] = {
    {LABELFN_CALC, &LabelFnCalc},
    {LABELFN_FILTER, &LabelFnFilter},
    NotYetAvailable<LABELFN_JOINIF>(),
    NotYetAvailable<LABELFN_LOOKUP>(),
    NotYetAvailable<LABELFN_PRODUCT>(),
    NotYetAvailable<LABELFN_SCHEMA>(),
    NotYetAvailable<LABELFN_TRANSLATE>(),
};

}  // namespace

std::span<const TLabelFunctionEntry> CalculationLabelFunctions() { return Entries; }

}  // namespace tavomir
