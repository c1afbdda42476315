// TScriptLine: one line of the script as the validation passes hand it on, with where it came from.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tavomir {

// The text of a line travels with its origin, the editor line (1-based, as a text) it was written
// on: lines brought in by INCLUDE, MACRO calls and FRAME blocks take the origin of the line that
// brought them in, so every message about them still names a line the user can find.
struct TScriptLine {
    QString Text;
    QString Origin;
    // The include files the line came through, outermost first; only the INCLUDE pass reads it.
    QStringList IncludeChain{};
};

// The script in order. An index past the end gives an empty line with an empty origin.
using TScriptLines = QList<TScriptLine>;

// The texts as lines with origins "1", "2", ...: the numbering of the editor.
TScriptLines NumberedScriptLines(const QStringList& texts);
QStringList ScriptLineTexts(const TScriptLines& lines);
QStringList ScriptLineOrigins(const TScriptLines& lines);

}  // namespace tavomir
