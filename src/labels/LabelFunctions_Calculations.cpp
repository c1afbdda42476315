// The label functions that compute on values and sequences: calculations and rounding, filters,
// tests and lookups. Their bodies have files of their own (Calc, Filter, Selection, Mappings).
#include "labels/LabelFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TLabelFunctionEntry Entries[] = {
    {LABELFN_CALC, &LabelFnCalc},     {LABELFN_FILTER, &LabelFnFilter},       {LABELFN_JOINIF, &LabelFnJoinIf},
    {LABELFN_LENGTH, &LabelFnLength}, {LABELFN_LOOKUP, &LabelFnLookup},       {LABELFN_PRODUCT, &LabelFnProduct},
    {LABELFN_REPEAT, &LabelFnRepeat}, NotYetAvailable<LABELFN_ROUND>(),       {LABELFN_SCHEMA, &LabelFnSchema},
    {LABELFN_TRANSLATE, &LabelFnTranslate},
};

}  // namespace

std::span<const TLabelFunctionEntry> CalculationLabelFunctions() { return Entries; }

}  // namespace tavomir
