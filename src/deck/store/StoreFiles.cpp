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

const QString StoreEntryName = QStringLiteral("store.tvs");

QString SaveZippedStore(TDMData& store, IRunModule& module, const QString& fileName) {
    const QString storeFile = TempFilePath(StoreEntryName);
    const QString zipFile = TempFilePath(QStringLiteral("temp.zip"));
    QFile::remove(zipFile);
    QString error = store.SaveStoreFile(storeFile);
    if (error.isEmpty()) error = module.ZipFile(storeFile, zipFile).Reason;
    QFile::remove(storeFile);
    if (error.isEmpty()) error = MoveToWideName(zipFile, fileName).Reason;
    QFile::remove(zipFile);
    return error;
}

}  // namespace

QString SaveStore(TDMData& store, IRunModule& module, const QString& fileName, bool zipped) {
    return zipped ? SaveZippedStore(store, module, fileName) : store.SaveStoreFile(fileName);
}

TStoreLoadResult LoadStore(TDMData& store, IRunModule& module, const QString& fileName) {
    TStoreLoadResult result;
    if (!QFileInfo::exists(fileName)) return result;
    QString plainFile = fileName;
    const bool zipped = IsZipFile(fileName);
    if (zipped) {
        plainFile = TempFilePath(StoreEntryName);
        QFile::remove(plainFile);
        if (const TFileResult unzipped = module.UnzipFile(plainFile, fileName); !unzipped) {
            result.Error = unzipped.Reason;
            return result;
        }
    }
    const int count = store.LoadStoreFile(plainFile, &result.Error);
    if (zipped) {
        QFile::remove(plainFile);
        result.Error.replace(plainFile, fileName);  // name the user's file, not our temporary one
    }
    result.Loaded = count >= 0;
    result.RecordCount = qMax(0, count);
    return result;
}

}  // namespace tavomir
