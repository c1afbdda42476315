// The transfers of the transfers module, behind the functions platform calls.
#pragma once

#include <QString>

#include <vector>

#include "platform/CurlDownload.h"
#include "platform/CurlRequest.h"

namespace tavomir {

TDownloadResult DownloadWithCurl(const QString& address, const QString& targetPath, const TDownloadOptions& options);
THttpReply SendWithCurl(const QString& method, const QString& address, const std::vector<THttpFormField>& form,
                        const TDownloadOptions& options);

}  // namespace tavomir
