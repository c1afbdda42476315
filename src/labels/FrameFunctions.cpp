// The table of frame functions by number, filled from the families' registrations.
#include "labels/FrameFunctions.h"

#include <array>

#include "labels/TFunctionEvaluator.h"

namespace tavomir {

namespace {

using TFrameFunctionTable = std::array<TFrameFunctionBody, FrameFunctionCount + 1>;

TFrameFnResult NoFrameFunction(TFunctionEvaluator&, const TCardContext&, TFrameFnCall& call) {
    return TFunctionEvaluator::FrameFnErrorResult(call);
}

TFrameFunctionTable BuildFrameFunctionTable() {
    TFrameFunctionTable table;
    // Filling first gives slot 0 and every unregistered function a body that can be called.
    table.fill(&NoFrameFunction);
    // Entries numbered outside 1 to 21 are skipped, which keeps slot 0 for the error body. If two
    // entries share a number, the later one wins.
    for (const TFrameFunctionEntry& entry : RegisteredFrameFunctions())
        if (entry.Function >= 1 && entry.Function <= FrameFunctionCount)
            table[std::size_t(entry.Function)] = entry.Body;
    return table;
}

}  // namespace

std::vector<TFrameFunctionEntry> RegisteredFrameFunctions() {
    std::vector<TFrameFunctionEntry> entries;
    for (const auto family : {GridFrameFunctions(), CurveFrameFunctions(), ImageFrameFunctions(),
                              SelectionFrameFunctions(), GroupFrameFunctions(), MazeFrameFunctions()})
        entries.insert(entries.end(), family.begin(), family.end());
    return entries;
}

TFrameFunctionBody FrameFunctionBody(int function) {
    // The table is built once, on the first call, and kept for the rest of the run.
    static const TFrameFunctionTable table = BuildFrameFunctionTable();
    // Checked before the cast, because a negative number would become a huge index.
    if (function < 1 || function > FrameFunctionCount) return table[0];
    return table[std::size_t(function)];
}

}  // namespace tavomir
