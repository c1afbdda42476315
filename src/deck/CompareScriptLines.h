// CompareScriptLines: the line-by-line differences between two versions of a script, as readable
// sentences or in the machine form the light build reads.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "platform/TResult.h"

namespace tavomir {

enum class TComparisonForm {
    // "Line 5 modified: "old" ==> "new"", "Line "new" inserted (3)", "Line "old" removed (2)".
    Readable,
    // "MOD|old|new|5", "ADD|new|3", "REM|old|2": split at "|", the first field names the kind.
    Machine,
};

// The table of the comparison is never larger than this many cells (64 MiB): the lines after
// the common end of the two scripts may change this much before the comparison gives up.
inline constexpr std::int64_t MaxComparisonCells = std::int64_t{1} << 24;

// The changes from the old lines to the new ones, from the end of the scripts towards the start
// (line numbers count from 1: the old script's for modified and removed lines, the new one's for
// inserted lines). Lines equal but for letter case are unchanged; between scripts of equal length
// a changed line is modified, between scripts of different length it is removed and inserted.
// With reportUnchanged, a first line lists the unchanged lines ("Not changed: " or "UNC|" and
// the lines as one comma-separated text). Fails, naming the sizes, when the lines before the
// scripts' common end would need a table larger than MaxComparisonCells.
TResult<QStringList> CompareScriptLines(const QStringList& oldLines, const QStringList& newLines, TComparisonForm form,
                                        bool reportUnchanged = false);

}  // namespace tavomir
