// Store files of a deck. The zipped form goes through the run's private temporary folder and
// replaces the target only when complete.
#include "deck/store/StoreFiles.h"

#include <QFile>
#include <QFileInfo>

#include "deck/IRunModule.h"
#include "deck/store/TDMData.h"
#include "platform/FileOperations.h"
#include "platform/TempFiles.h"

namespace tavomir {

namespace {

// Moves a deck's cards between its card table and a store file. A zipped save goes from table to
// plain file, to zip, to target, and each of these steps runs only when the one before it
// succeeded. Loading looks at the file itself to choose the form, and a zip is unpacked first and
// then read as a plain file is.
const QString StoreEntryName = QStringLiteral("store.tvs");

TFileResult SaveZippedStore(TDMData& store, IRunModule& module, const QString& fileName) {
    const QString storeFile = TempFilePath(StoreEntryName);
    const QString zipFile = TempFilePath(QStringLiteral("temp.zip"));
    QFile::remove(zipFile);
    TFileResult saved = store.SaveStoreFile(storeFile);
    if (saved) saved = module.ZipFile(storeFile, zipFile);
    // Removed whether or not zipping worked; saved still holds the reason of the step that failed.
    QFile::remove(storeFile);
    if (saved) saved = MoveToWideName(zipFile, fileName);
    QFile::remove(zipFile);
    return saved;
}

}  // namespace

TFileResult SaveStore(TDMData& store, IRunModule& module, const QString& fileName, bool zipped) {
    return zipped ? SaveZippedStore(store, module, fileName) : store.SaveStoreFile(fileName);
}

TResult<int> LoadStore(TDMData& store, IRunModule& module, const QString& fileName) {
    if (!QFileInfo::exists(fileName)) return TResult<int>::Failed(QString());
    if (!IsZipFile(fileName)) return store.LoadStoreFile(fileName);
    const QString plainFile = TempFilePath(StoreEntryName);
    QFile::remove(plainFile);
    if (const TFileResult unzipped = module.UnzipFile(plainFile, fileName); !unzipped)
        return TResult<int>::Failed(unzipped.Reason());
    TResult<int> loaded = store.LoadStoreFile(plainFile);
    // Comes before the result is checked, so that the unpacked copy goes after a failed load too.
    QFile::remove(plainFile);
    // Name the user's file, not our temporary one.
    if (!loaded) return TResult<int>::Failed(QString(loaded.Reason()).replace(plainFile, fileName));
    return loaded;
}

}  // namespace tavomir
