// What every libcurl transfer of the program sets: the library started once, only http and
// https, redirects followed on them alone, certificates and host names verified, the loopback
// addresses reached without a proxy, and the connection and stall limits.
#pragma once

#include <QByteArray>

#include <curl/curl.h>

namespace tavomir {

struct TDownloadOptions;

void InitCurlOnce();
// The address and user agent must outlive the transfer; libcurl keeps only their pointers.
void SetCommonCurlOptions(CURL* curl, const QByteArray& address, const QByteArray& userAgent,
                          const TDownloadOptions& options, char* errorBuffer);
// Why a transfer that libcurl timed out stopped: before a connection, too slow after it, or not
// complete within the total time; errorText is libcurl's error buffer.
QString CurlTimeoutReason(CURL* curl, const TDownloadOptions& options, const char* errorText);

}  // namespace tavomir
