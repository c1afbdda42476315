// Downloads over http and https, made by the transfers module.
#include "platform/CurlDownload.h"

#include "platform/CurlModuleApi.h"

namespace tavomir {

TDownloadResult DownloadToFile(const QString& address, const QString& targetPath, const TDownloadOptions& options) {
    const TCurlModuleApi* api = TCurlModule::Api();
    if (!api) {
        TDownloadResult result;
        result.ErrorText = QStringLiteral("Download failed <%1>: %2").arg(address, TCurlModule::Failure());
        return result;
    }
    return api->DownloadToFile(address, targetPath, options);
}

}  // namespace tavomir
