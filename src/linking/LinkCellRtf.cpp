// A linked cell's text handed to the RTF editor and taken back.
#include "linking/LinkCellRtf.h"

#include <QFileInfo>

#include "platform/TempFiles.h"
#include "vocabulary/TextHelpers.h"

namespace tavomir {

QString RtfFileText(const QString& cellText) {
    // Only the test uses the upper-case copy; the cell itself comes back with its letter case
    // kept.
    const QString upper = cellText.toUpper();
    if (upper.startsWith(QStringLiteral("{\\RTF")) && upper.endsWith(u'}')) return cellText;
    // "abc" becomes "{\rtf1{abc}}" and an empty cell "{\rtf1{}}"; nothing is escaped, so braces
    // and backslashes in the cell act as RTF markup.
    return QStringLiteral("{\\rtf1{") + cellText + QStringLiteral("}}");
}

QString CellTextOfRtf(const QString& fileText) { return RemoveLineBreaks(fileText); }

QString MissingRtfEditorMessage(const QString& editorPath) {
    // A path that names a folder counts as missing too; an empty path gives the message with "<>".
    if (!editorPath.isEmpty() && QFileInfo(editorPath).isFile()) return {};
    return QStringLiteral("Editor RTF not found <") + editorPath + u'>';
}

TProcessCommand RtfEditorCommand(const QString& editorPath, const QString& rtfFile) {
    TProcessCommand command;
    command.Program = editorPath;
    command.Arguments = {rtfFile};
    return command;
}

QString CellRtfFileName() { return TempFilePath(TempInstanceTag() + QStringLiteral("temp.rtf")); }

}  // namespace tavomir
