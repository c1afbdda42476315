// A syntax text cut into the runs of plain, italic (optional) and bold (emphasised) text the hint
// strip writes.
#pragma once

#include <QString>

#include <vector>

namespace tavomir {

struct TSyntaxHintRun {
    QString Text;
    bool Bold = false;
    bool Italic = false;
    bool operator==(const TSyntaxHintRun&) const = default;
};

// With firstBold -1 only the optional part between "{" and "}" is italic. Otherwise the items
// after "=" (split at commas) are written separated by ", ": items from the one beginning with
// "{" on are italic, items firstBold..lastBold bold; the braces are not written. Neighbouring
// runs of one style are joined.
std::vector<TSyntaxHintRun> SyntaxHintRuns(const QString& syntax, int firstBold, int lastBold);

}  // namespace tavomir
