// Indentation of a script's lines by its blocks: "Indent." and "No ind." of the editor.
#pragma once

#include <QStringList>

namespace tavomir {

// Every line without its leading and trailing blanks.
QStringList UnindentedLines(const QStringList& lines);
// The lines trimmed, then each indented by depth x spacesPerLevel blanks: a block's opener
// ("IF=", "FOR=", "FRAME" ...) deepens the lines after it, a middle ("ELSE", "CASE=" ...) stands
// one level out, a closer ("ENDIF", "NEXT" ...) ends the level. Blanks inside a line's start and
// letter case do not matter; a negative depth indents nothing.
QStringList IndentedLines(const QStringList& lines, int spacesPerLevel);

}  // namespace tavomir
