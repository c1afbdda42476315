// The label functions that compute on values and sequences: calculations and rounding, filters and
// lookups, and the sequences made by joining, grouping and combining others.
#include "labels/LabelFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TLabelFunctionEntry Entries[] = {
    NotYetAvailable<LABELFN_AUTOLABEL>(),
    NotYetAvailable<LABELFN_CALC>(),
    NotYetAvailable<LABELFN_EVAL>(),
    NotYetAvailable<LABELFN_EXPAND>(),
    NotYetAvailable<LABELFN_FILTER>(),
    NotYetAvailable<LABELFN_GROUP>(),
    NotYetAvailable<LABELFN_JOIN>(),
    NotYetAvailable<LABELFN_JOINIF>(),
    NotYetAvailable<LABELFN_LOOKUP>(),
    NotYetAvailable<LABELFN_PRODUCT>(),
    NotYetAvailable<LABELFN_ROUND>(),
    NotYetAvailable<LABELFN_SCHEMA>(),
    NotYetAvailable<LABELFN_TRANSLATE>(),
};

}  // namespace

std::span<const TLabelFunctionEntry> CalculationLabelFunctions() { return Entries; }

}  // namespace tavomir
