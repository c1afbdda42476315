// Zipped decks: their private unpack folders and the script inside.
#include "deck/ZippedDecks.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "platform/FileOperations.h"
#include "platform/PrivateTempFolder.h"

namespace tavomir {

namespace {

// Every file the deck used, then each file the archive brought whose name no used file has: a
// save after a validation alone, which has not met the pictures only the build reads, must not
// drop them from the archive. The entries carry no folder, so one name goes in once.
QStringList FilesToPack(const TDeck& deck, const QString& unpackFolder) {
    QStringList files;
    QSet<QString> names;
    const auto add = [&](const QString& file) {
        const QString name = QFileInfo(file).fileName();
        if (names.contains(name)) return;
        names.insert(name);
        files.append(file);
    };
    for (int index = 0; index < deck.GetUsedFileCount(); ++index) add(deck.GetUsedFile(index));
    for (const QString& name : QDir(unpackFolder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name))
        add(unpackFolder + name);
    return files;
}

}  // namespace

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

TResult<TUnpackedDeck> UnpackZippedDeck(TDMBase& module, const QString& archiveName) {
    const QString folder = MakeUnpackFolder(archiveName);
    if (folder.isEmpty()) return TResult<TUnpackedDeck>::Failed(QStringLiteral("no temporary folder to unpack it into"));
    const TFileResult unpacked = module.UnzipAll(archiveName, folder);
    const QString script = unpacked ? FindZippedScript(folder, archiveName) : QString();
    const TResult<TScriptText> read = script.isEmpty() ? TResult<TScriptText>::Failed(unpacked.Reason()) : ReadScriptFile(script);
    if (!read) {
        DeleteFolder(folder);
        return TResult<TUnpackedDeck>::Failed(read.Reason());
    }
    return TUnpackedDeck{folder, read.Value()};
}

TFileResult PackZippedDeck(TDMBase& module, TDeck& deck, const QString& scriptText, TScriptEncoding& encoding) {
    const QString archiveName = deck.Document().FileName;
    if (deck.Document().ZipFolder.isEmpty()) deck.Document().ZipFolder = MakeUnpackFolder(archiveName);
    const QString folder = deck.Document().ZipFolder;
    if (folder.isEmpty()) return TFileResult::Failed(QStringLiteral("no temporary folder"));
    const QString scriptName = ZippedScriptName(folder, archiveName);
    if (const TFileResult written = WriteScriptFile(scriptName, scriptText, encoding); !written) return written;
    deck.AddUsedFile(scriptName, QString(), 0);
    return module.ZipFiles(archiveName, FilesToPack(deck, folder));
}

}  // namespace tavomir
