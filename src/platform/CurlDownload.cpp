// Downloads over http and https, made by the transfers module.
#include "platform/CurlDownload.h"

#include <QHash>

#include "platform/CurlModuleApi.h"
#include "platform/SettingsFile.h"
#include "platform/TProcessWide.h"

namespace tavomir {

namespace {

// The addresses that failed in this run, with the reason they failed. Shared by every thread
// of the process: cards built side by side ask for the same picture address.
TProcessWide<QHash<QString, QString>>& FailedAddresses() {
    static TProcessWide<QHash<QString, QString>> failed;
    return failed;
}

}  // namespace

qint64 DownloadMaxBytesSetting() {
    const int megabytes = ReadIniInteger(QStringLiteral("main"), QStringLiteral("download_max_mb"),
                                         DefaultDownloadMaxMegabytes);
    return qint64(qMax(1, megabytes)) * 1024 * 1024;
}

TDownloadResult DownloadToFile(const QString& address, const QString& targetPath, const TDownloadOptions& options) {
    TDownloadResult result;
    const QString earlier = FailedAddresses().With([&address](const QHash<QString, QString>& failed) {
        return failed.value(address);
    });
    if (!earlier.isEmpty()) {
        result.AddressFailed = true;
        result.ErrorText = earlier + QStringLiteral(" (failed earlier in this run, not tried again)");
        return result;
    }
    const TCurlModuleApi* api = TCurlModule::Api();
    if (!api) {
        result.ErrorText = QStringLiteral("Download failed <%1>: %2").arg(address, TCurlModule::Failure());
        return result;
    }
    TDownloadOptions capped = options;
    if (capped.MaxBytes <= 0) capped.MaxBytes = DownloadMaxBytesSetting();
    result = api->DownloadToFile(address, targetPath, capped);
    if (!result.Ok && result.AddressFailed) {
        FailedAddresses().With([&address, &result](QHash<QString, QString>& failed) {
            failed.insert(address, result.ErrorText);
        });
    }
    return result;
}

void ForgetFailedDownloads() {
    FailedAddresses().With([](QHash<QString, QString>& failed) { failed.clear(); });
}

}  // namespace tavomir
