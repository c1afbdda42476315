// Every download of the program, and the tools and installations it looks for.
#include "platform/Downloads.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/CurlDownload.h"
#include "platform/FileOperations.h"
#include "platform/SettingsFile.h"

namespace tavomir {

bool DownloadFile(const QString& address, const QString& fileName) {
    const QString target = QDir(DataFolder()).absoluteFilePath(fileName);
    TDownloadOptions options;
    options.UserAgent = GetExeFileName();
    return DownloadToFile(address, target, options).Ok;
}

bool WinInetDownload(const QString& address, const QString& fileName) { return DownloadFile(address, fileName); }

bool CurlDownloadInDataFolder(const QString& address, const QString& fileName) {
    return DownloadFile(address, fileName);
}

bool CurlDownload(const QString& address, const QString& fileName) { return DownloadFile(address, fileName); }

bool HasCurl() { return true; }

bool HasSslLibraries() { return true; }

bool DownloadCurl() { return true; }

bool DownloadSslLibraries() { return true; }

bool IsRunningOnWine() { return false; }

QString ChromeExePath() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

}  // namespace tavomir
