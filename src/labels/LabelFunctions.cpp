// The table of label functions by number, filled from the families' registrations.
#include "labels/LabelFunctions.h"

#include <array>


namespace tavomir {

namespace {

using TLabelFunctionTable = std::array<TLabelFunctionBody, LABELFN_TRIMSTRING + 1>;

// Leaves the evaluator untouched, so such a call yields empty text and no error.
QString NoLabelFunction(TFunctionEvaluator&, const TCardContext&, const QString&) { return QString(); }

TLabelFunctionTable BuildLabelFunctionTable() {
    TLabelFunctionTable table;
    // Filling first gives every slot a callable body, including slot 0 and numbers that no family
    // registers.
    table.fill(&NoLabelFunction);
    // If two entries share a number, the later one replaces the earlier.
    for (const TLabelFunctionEntry& entry : RegisteredLabelFunctions())
        if (entry.Number >= 1 && entry.Number <= LABELFN_TRIMSTRING) table[std::size_t(entry.Number)] = entry.Body;
    return table;
}

}  // namespace

std::vector<TLabelFunctionEntry> RegisteredLabelFunctions() {
    std::vector<TLabelFunctionEntry> entries;
    for (const auto family : {RangeLabelFunctions(), StringLabelFunctions(), TextAndColourLabelFunctions(),
                              FileAndSystemLabelFunctions(), CalculationLabelFunctions(),
                              SequenceLabelFunctions(), PdfAndFileLabelFunctions(),
                              ImageMakingLabelFunctions()})
        entries.insert(entries.end(), family.begin(), family.end());
    return entries;
}

TLabelFunctionBody LabelFunctionBody(int number) {
    // Built on the first call and kept for all later ones.
    static const TLabelFunctionTable table = BuildLabelFunctionTable();
    // The build never overwrites slot 0, so it serves every number out of range. The test must
    // precede the cast, which would turn -1 into a huge index.
    if (number < 1 || number > LABELFN_TRIMSTRING) return table[0];
    return table[std::size_t(number)];
}

}  // namespace tavomir
