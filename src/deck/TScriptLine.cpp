// The conversions between script lines and plain lists of texts.
#include "deck/TScriptLine.h"

namespace tavomir {

// Turns plain texts into script lines and back. Numbering adds 1 to the list index, so the first
// text gets origin "1". The two extractors keep order and length, so entry n of both lists belongs
// to line n; include chains are dropped.
TScriptLines NumberedScriptLines(const QStringList& texts) {
    TScriptLines lines;
    lines.reserve(texts.size());
    for (qsizetype index = 0; index < texts.size(); ++index)
        lines.append(TScriptLine{texts[index], QString::number(index + 1)});
    return lines;
}

QStringList ScriptLineTexts(const TScriptLines& lines) {
    QStringList texts;
    texts.reserve(lines.size());
    for (const TScriptLine& line : lines) texts.append(line.Text);
    return texts;
}

QStringList ScriptLineOrigins(const TScriptLines& lines) {
    QStringList origins;
    origins.reserve(lines.size());
    for (const TScriptLine& line : lines) origins.append(line.Origin);
    return origins;
}

}  // namespace tavomir
