// The texts of the main window's script generators.
#include "ui/ScriptGenerators.h"

#include <QDir>
#include <QFileInfo>

#include "linking/LinkedValues.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Turns file names, label names, font names and encoded lines into pieces of script text, which
// the callers get back as strings or lists and insert themselves. Dropped files are first sorted
// by DroppedFileKind, whose answer tells which of the line builders fits. MissingLabelNames picks
// names out of validation entries in the form that MissingLabelLines takes. Nothing is kept
// between calls, and texts joined with LineEnd carry no line end after their last line.
const QString LineEnd = QStringLiteral("\n");
constexpr int MissingLabelValues = 10;

}  // namespace

// The disk is asked about a folder only after the format tests have failed. A path that does not
// exist is no folder either and ends up as Script.
TDroppedKind DroppedFileKind(const QString& fileName) {
    if (IsCsvFile(fileName) || IsSpreadsheetFile(fileName)) return TDroppedKind::LinkedData;
    if (IsImageFileName(fileName, true)) return TDroppedKind::Picture;
    if (QFileInfo(fileName).isDir()) return TDroppedKind::Folder;
    return TDroppedKind::Script;
}

QString DroppedLinkLine(const QString& fileName) { return QStringLiteral("LINK=") + QuoteIfNeeded(fileName); }

QString DroppedImageLine(const QString& fileName) {
    return QStringLiteral("IMAGE=,") + QuoteIfNeeded(fileName) + QStringLiteral(",0,0,100%,100%,0,P");
}

QStringList DroppedFolderLines(const QString& folder) {
    QString withDelimiter = QDir::fromNativeSeparators(folder);
    // A root such as "/" already ends with the delimiter and must not get a second one before
    // "*.*".
    if (!withDelimiter.endsWith(u'/')) withDelimiter += u'/';
    return {QStringLiteral("[img]=DIRFILES(\"") + withDelimiter + QStringLiteral("*.*\")"),
            QStringLiteral("IMAGE=1-{(img)},[img],0,0,100%,100%")};
}

QString LoremIpsumText() {
    return QStringLiteral(
        "\"Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et "
        "dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea "
        "commodo consequat. Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat "
        "nulla pariatur. Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit "
        "anim id est laborum.\"");
}

QStringList MissingLabelNames(const QStringList& todoItems) {
    const QString prefix = QStringLiteral("Missing: [");
    QStringList names;
    // The count drops the prefix and the closing bracket: "Missing: [AB]" has 13 characters and
    // the prefix 10, so 13 - 10 - 1 = 2 leaves "AB". Entries of another form are skipped.
    for (const QString& item : todoItems)
        if (item.startsWith(prefix) && item.endsWith(u']')) names.append(item.sliced(prefix.size(), item.size() - prefix.size() - 1));
    return names;
}

QString MissingLabelLines(const QStringList& labelNames) {
    QStringList lines;
    for (const QString& name : labelNames) {
        const QString lower = name.toLower();
        QStringList values;
        // Numbers start at 1 and include the limit, so the label HP becomes "[hp]=hp1|hp2|" and so
        // on up to "hp10".
        for (int number = 1; number <= MissingLabelValues; ++number) values.append(lower + QString::number(number));
        lines.append(u'[' + lower + QStringLiteral("]=") + values.join(u'|'));
    }
    return lines.join(LineEnd);
}

QString MissingFontLines(const QStringList& fontNames) {
    QStringList lines;
    for (const QString& font : fontNames) lines.append(QStringLiteral("FONTCHANGE=") + font + QStringLiteral(",Arial"));
    return lines.join(LineEnd);
}

QString ImageEncodingText(const QString& bareName, const QStringList& base64Lines) {
    QString text = QStringLiteral("IMAGEENC=") + bareName + LineEnd;
    for (const QString& line : base64Lines) text += line + LineEnd;
    return text + QStringLiteral("ENDIMAGEENC");
}

QString FolderSequenceText(const QString& folderName, const QStringList& files) {
    const QString name = folderName.isEmpty() ? QStringLiteral("folder") : folderName;
    // The bar goes only between files, so the last one is followed directly by the closing quote.
    // An empty list still gives the opening and closing lines.
    return QStringLiteral("{[") + name + QStringLiteral("]=\"") + LineEnd + files.join(u'|' + LineEnd) +
           QStringLiteral("\"}");
}

QString IncludeLine(const QString& fileName) { return QStringLiteral("INCLUDE=") + QuoteIfNeeded(fileName); }

}  // namespace tavomir
