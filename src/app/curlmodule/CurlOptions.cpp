// What every libcurl transfer of the program sets.
#include "app/curlmodule/CurlOptions.h"

#include <QString>

#include <mutex>

#include "platform/CurlDownload.h"

namespace tavomir {

namespace {

constexpr long MaxRedirects = 10;

// Hosts reached without a proxy: the user's no_proxy list and always this machine's loopback
// addresses, which no proxy elsewhere can reach on the user's behalf.
QByteArray NoProxyHosts() {
    QByteArray userHosts = qgetenv("no_proxy");
    if (userHosts.isEmpty()) userHosts = qgetenv("NO_PROXY");
    // "*" alone means every host; in a list it would be just a name.
    if (userHosts.trimmed() == "*") return userHosts.trimmed();
    const QByteArray loopback = "localhost,127.0.0.0/8,::1";
    return userHosts.isEmpty() ? loopback : userHosts + ',' + loopback;
}

}  // namespace

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void SetCommonCurlOptions(CURL* curl, const QByteArray& address, const QByteArray& userAgent,
                          const TDownloadOptions& options, char* errorBuffer) {
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, NoProxyHosts().constData());  // libcurl keeps a copy
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.ConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, options.LowSpeedBytes);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options.StallSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.TotalSeconds);
    if (!userAgent.isEmpty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
}

QString CurlTimeoutReason(CURL* curl, const TDownloadOptions& options, const char* errorText) {
    curl_off_t connected = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
    if (connected == 0)
        return QStringLiteral("timed out: no connection within %1 seconds").arg(options.ConnectTimeoutSeconds);
    // libcurl tells the stall from the total time only in its error text; its clock may stop a
    // hair short of the total.
    double elapsed = 0;
    curl_easy_getinfo(curl, CURLINFO_TOTAL_TIME, &elapsed);
    if (options.TotalSeconds > 0 && !QByteArray(errorText).startsWith("Operation too slow") &&
        elapsed >= double(options.TotalSeconds) - 0.5)
        return QStringLiteral("timed out: not complete within %1 seconds").arg(options.TotalSeconds);
    return QStringLiteral("timed out: fewer than %1 bytes a second for %2 seconds")
        .arg(options.LowSpeedBytes)
        .arg(options.StallSeconds);
}

}  // namespace tavomir
