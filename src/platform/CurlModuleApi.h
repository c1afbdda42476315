// The functions of the transfers module ("tavomir-curl.so"), which downloads files and sends
// requests over http and https through libcurl; loaded by the first transfer of the run.
#pragma once

#include <QString>

#include <vector>

#include "platform/OptionalModule.h"
#include "platform/CurlDownload.h"
#include "platform/CurlRequest.h"

namespace tavomir {

constexpr int CurlModuleVersion = 2;

struct TCurlModuleApi {
    static constexpr const char* FileName = "tavomir-curl.so";
    static constexpr const char* Entry = "TavomirCurlModule";

    int Version = CurlModuleVersion;  // first, where the loader looks for it
    TDownloadResult (*DownloadToFile)(const QString& address, const QString& targetPath,
                                      const TDownloadOptions& options) = nullptr;
    THttpReply (*SendHttpRequest)(const QString& method, const QString& address,
                                  const std::vector<THttpFormField>& form, const TDownloadOptions& options) = nullptr;
};

// Loaded by the first download or request of the run.
using TCurlModule = TOptionalModule<TCurlModuleApi>;

}  // namespace tavomir
