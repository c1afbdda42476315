// Every download of the program, and the tools and installations it looks for.
#include "platform/Downloads.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/CurlDownload.h"
#include "platform/FileOperations.h"
#include "platform/SettingsFile.h"

namespace tavomir {

// A relative name lands in the data folder; without one there is no place for it.
TFileResult DownloadFile(const QString& address, const QString& fileName) {
    const QString folder = DataFolder();
    if (folder.isEmpty() && QDir::isRelativePath(fileName))
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("no data folder")));
    const QString target = QDir(folder).absoluteFilePath(fileName);
    TDownloadOptions options;
    options.UserAgent = GetExeFileName();
    const TDownloadResult downloaded = DownloadToFile(address, target, options);
    return downloaded.Ok ? TFileResult{} : TFileResult::Failed(downloaded.ErrorText);
}

TFileResult WinInetDownload(const QString& address, const QString& fileName) { return DownloadFile(address, fileName); }

TFileResult CurlDownloadInDataFolder(const QString& address, const QString& fileName) {
    return DownloadFile(address, fileName);
}

TFileResult CurlDownload(const QString& address, const QString& fileName) { return DownloadFile(address, fileName); }

bool HasCurl() { return true; }

bool HasSslLibraries() { return true; }

bool DownloadCurl() { return true; }

bool DownloadSslLibraries() { return true; }

bool IsRunningOnWine() { return false; }

QString ChromeExePath() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

}  // namespace tavomir
