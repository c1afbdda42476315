// The label functions on strings: cutting, searching, replacing, splitting into tokens,
// changing case and trimming.
#include "labels/LabelFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TLabelFunctionEntry Entries[] = {
    NotYetAvailable<LABELFN_CASESTRING>(),
    NotYetAvailable<LABELFN_HTMLTOANSI>(),
    NotYetAvailable<LABELFN_REPLACE>(),
    NotYetAvailable<LABELFN_STRINGLABEL>(),
    NotYetAvailable<LABELFN_STRINGSUB>(),
    NotYetAvailable<LABELFN_TOKENIZE>(),
    NotYetAvailable<LABELFN_TOKENIZESEQ>(),
    NotYetAvailable<LABELFN_TRIMSTRING>(),
};

}  // namespace

std::span<const TLabelFunctionEntry> StringLabelFunctions() { return Entries; }

}  // namespace tavomir
