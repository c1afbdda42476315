// The zip of a script with the files it uses.
#include "ui/ScriptZip.h"

#include <QDir>
#include <QFileInfo>

#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/ZippedDecks.h"
#include "platform/ZipArchive.h"

namespace tavomir {

namespace {

// A zipped deck's name is its archive's: what goes in is the script unpacked from it.
QString ScriptFileOf(const TDeck& deck) {
    const QString fileName = deck.Document().FileName;
    if (QFileInfo(fileName).suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) != 0) return fileName;
    return ZippedScriptName(deck.Document().ZipFolder, fileName);
}

// A used file recorded by its bare name lies where the script's relative names lead.
QString UsedFilePath(const TDeck& deck, const QString& fileName) {
    if (QFileInfo(fileName).fileName() != fileName) return fileName;
    return QFileInfo(ResolveDeckPath(deck, fileName)).absoluteFilePath();
}

// The used files with the script last, as adding it to the list would place it; the list itself
// is left alone, so the script never stays in it.
QStringList FilesToZip(const TDeck& deck, const QString& scriptFile) {
    QStringList files;
    bool scriptListed = false;
    for (int index = 0; index < deck.GetUsedFileCount(); ++index) {
        const QString file = UsedFilePath(deck, deck.GetUsedFile(index));
        scriptListed = scriptListed || file.compare(scriptFile, Qt::CaseInsensitive) == 0;
        files.append(file);
    }
    if (!scriptListed) files.append(scriptFile);
    return files;
}

QString ZipNameOf(const QString& scriptFile) {
    const QFileInfo script(scriptFile);
    return QDir(script.absolutePath()).filePath(script.completeBaseName() + QStringLiteral(".zip"));
}

}  // namespace

QString SaveBeforeZipMessage() {
    return QStringLiteral("Before you can create the zip file you need to save the current script.");
}

TResult<QString> ZipScriptWithUsedFiles(const TDeck& deck, const TZipProgressReport& progress) {
    if (deck.Document().FileName.isEmpty()) return TResult<QString>::Failed(SaveBeforeZipMessage());
    const QString scriptFile = ScriptFileOf(deck);
    const QString zipName = ZipNameOf(deck.Document().FileName);
    const QStringList files = FilesToZip(deck, scriptFile);
    // An archive short of a file would look complete: name the missing one instead.
    for (const QString& file : files)
        if (!QFileInfo(file).isFile())
            return TResult<QString>::Failed(QStringLiteral("Unable to zip <%1>: the file <%2> is missing").arg(zipName, file));
    // A FIFO, a device or a dangling link under the archive's name is never written over.
    const QFileInfo target(zipName);
    if ((target.exists() || target.isSymLink()) && !target.isFile())
        return TResult<QString>::Failed(QStringLiteral("Unable to zip <%1>: not a regular file").arg(zipName));
    if (const TFileResult zipped = CreateZipArchive(zipName, files, progress); !zipped)
        return TResult<QString>::Failed(QStringLiteral("Unable to zip <%1>: %2").arg(zipName, zipped.Reason()));
    return zipName;
}

}  // namespace tavomir
