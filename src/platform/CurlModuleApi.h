// The functions of the transfers module ("tavomir-curl.so"), which downloads files and sends
// requests over http and https through libcurl; loaded by the first transfer of the run.
#pragma once

#include <QString>

#include <vector>

#include "platform/CurlDownload.h"
#include "platform/CurlRequest.h"

namespace tavomir {

constexpr int CurlModuleVersion = 1;

struct TCurlModuleApi {
    int Version = CurlModuleVersion;  // first, where the loader looks for it
    TDownloadResult (*DownloadToFile)(const QString& address, const QString& targetPath,
                                      const TDownloadOptions& options) = nullptr;
    THttpReply (*SendHttpRequest)(const QString& method, const QString& address,
                                  const std::vector<THttpFormField>& form, const TDownloadOptions& options) = nullptr;
};

}  // namespace tavomir
