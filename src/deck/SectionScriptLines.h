// The SECTION lines of a script as the sections window reads and rewrites them: finding a
// section's lines, writing its switch into them, and the ENDSECTION that closes a block.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "vocabulary/ScriptMarkers.h"

namespace tavomir {

// The 0-based indexes of the section's SECTION lines in script order: comment lines skipped, the
// directive name before the first "=", and the first parameter equal to the name, both with
// letter case and blanks around them ignored.
std::vector<int> FindSectionLines(const QStringList& lines, const QString& sectionName, const TCommentStyle& comments);

// The number of comma-separated parameters of a SECTION line (0 for any other line).
int SectionParameterCount(const QString& line);

// SECTION=name,ON|OFF[,flags[,loop count]]: the line with the switch written in and the name as
// listed without blanks around it (quoted when it needs it), in upper or lower case; none for a line with fewer than 2 or
// more than 4 parameters, which is never rewritten.
std::optional<QString> SectionLineWithSwitch(const QString& line, const QString& listedName, bool on, bool upperCase);

// The ENDSECTION line that closes the block opened at or above the line: searching down from the
// line after it, a SECTION line opens one more level and an ENDSECTION closes one; -1 when none
// closes the block.
int MatchingEndSection(const QStringList& lines, int fromLine, const TCommentStyle& comments);

}  // namespace tavomir
