// TrimUnlessMarked: the trimming of names and values in script lines.
#include "linking/TrimUnlessMarked.h"

#include "vocabulary/DelimitedLists.h"

namespace tavomir {

namespace {

// Cuts blanks off each end of a script text independently by narrowing a view, which
// TrimUnlessMarked then copies into a string.
bool IsTrimmed(QChar character) { return character.unicode() <= 32; }

}  // namespace

QStringView TrimmedUnlessMarked(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    if (!text.startsWith(GroupOpenMarker))
        while (start < end && IsTrimmed(text[start])) ++start;
    // For three spaces start is already 3 here, so this loop stops at once and the result is
    // empty.
    if (!text.endsWith(GroupCloseMarker))
        while (end > start && IsTrimmed(text[end - 1])) --end;
    return text.sliced(start, end - start);
}

QString TrimUnlessMarked(QStringView text) { return TrimmedUnlessMarked(text).toString(); }

}  // namespace tavomir
