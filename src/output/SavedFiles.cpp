// The files SAVE leaves for the end of the build: zipped, or deleted as temporary.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "output/SaveDirective.h"
#include "platform/ZipArchive.h"

namespace tavomir {

namespace {

// A zip name without folder lies in the script's folder.
QString ZipPath(const TDeck& deck, const QString& zipName) {
    if (zipName.contains(u'/') || zipName.contains(u'\\') || QDir::isAbsolutePath(zipName)) return zipName;
    return deck.Document().WorkFolder + zipName;
}

}  // namespace

void ZipSavedFiles(TDeck& deck, TLog& log) {
    for (const TZipPending& pending : deck.Jobs().TakeZipPending()) {
        if (!QFileInfo::exists(pending.File)) continue;
        const QString zipName = ZipPath(deck, pending.Archive);
        if (const TFileResult added = AddFileToZipArchive(zipName, pending.File); !added)
            log.AddMessage(QStringLiteral("Zip file <%1> not saved: %2").arg(zipName, added.Reason()));
    }
}

void DeleteTempFiles(TDeck& deck, bool allFiles) {
    for (const QString& fileName : deck.Jobs().TempFiles())
        if (allFiles || fileName.endsWith(QStringLiteral(".html"))) QFile::remove(fileName);
    if (allFiles) deck.Jobs().ClearTempFiles();
}

}  // namespace tavomir
