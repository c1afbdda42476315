// Zipped decks: their private unpack folders and the script inside.
#include "ui/ZippedDecks.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/FileOperations.h"
#include "platform/PrivateTempFolder.h"

namespace tavomir {

QString MakeUnpackFolder(const QString& archiveName) {
    const QString root = PrivateTempFolder();
    if (root.isEmpty()) return {};
    QTemporaryDir folder(root + QFileInfo(archiveName).completeBaseName() + QStringLiteral("-XXXXXX"));
    if (!folder.isValid()) return {};
    // The folder lives until another script is loaded into the tab or the program ends.
    folder.setAutoRemove(false);
    return WithTrailingSlash(folder.path());
}

QString FindZippedScript(const QString& unpackFolder, const QString& archiveName) {
    const QString baseName = QFileInfo(archiveName).completeBaseName();
    for (const QString& extension : {QStringLiteral(".tvm"), QStringLiteral(".txt")}) {
        const QString candidate = unpackFolder + baseName + extension;
        if (QFileInfo(candidate).isFile()) return candidate;
    }
    return {};
}

QString ZippedScriptName(const QString& unpackFolder, const QString& archiveName) {
    return unpackFolder + QFileInfo(archiveName).completeBaseName() + QStringLiteral(".tvm");
}

}  // namespace tavomir
