// Downloads over http and https through libcurl in this process.
#include "platform/CurlDownload.h"

#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/TCheckedSaveFile.h"

namespace tavomir {

namespace {

constexpr long MaxRedirects = 10;

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TTransfer {
    TCheckedSaveFile* Target = nullptr;
    const TDownloadOptions* Options = nullptr;
    bool WriteFailed = false;
};

size_t WriteBlock(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<TTransfer*>(context);
    const qint64 length = static_cast<qint64>(size * count);
    if (transfer->Target->write(data, length) != length) {
        transfer->WriteFailed = true;
        return 0;  // makes libcurl stop with a write error
    }
    return size * count;
}

int ReportProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<TTransfer*>(context);
    const auto& isCancelled = transfer->Options->IsCancelled;
    return isCancelled && isCancelled() ? 1 : 0;
}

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

void SetTransferOptions(CURL* curl, const QByteArray& address, const QByteArray& userAgent, TTransfer& transfer,
                        char* errorBuffer) {
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, NoProxyHosts().constData());  // libcurl keeps a copy
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, transfer.Options->ConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, transfer.Options->LowSpeedBytes);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, transfer.Options->StallSeconds);
    if (!userAgent.isEmpty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ReportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
}

// Why a transfer that libcurl timed out stopped: before a connection, or too slow after it.
QString TimeoutReason(CURL* curl, const TDownloadOptions& options) {
    curl_off_t connected = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
    if (connected == 0)
        return QStringLiteral("timed out: no connection within %1 seconds").arg(options.ConnectTimeoutSeconds);
    return QStringLiteral("timed out: fewer than %1 bytes a second for %2 seconds")
        .arg(options.LowSpeedBytes)
        .arg(options.StallSeconds);
}

QString Failure(const QString& address, const QString& reason) {
    return QStringLiteral("Download failed <%1>: %2").arg(address, reason);
}

bool IsAllowedAddress(const QString& address) {
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

}  // namespace

bool IsHttpUrl(const QString& text) {
    return text.startsWith(u"http://", Qt::CaseInsensitive) || text.startsWith(u"https://", Qt::CaseInsensitive);
}

TDownloadResult DownloadToFile(const QString& address, const QString& targetPath, const TDownloadOptions& options) {
    TDownloadResult result;
    if (!IsAllowedAddress(address)) {
        result.ErrorText = Failure(address, QStringLiteral("only http and https addresses are fetched"));
        return result;
    }
    TCheckedSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly)) {
        result.ErrorText = Failure(address, target.errorString());
        return result;
    }
    InitCurlOnce();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    TTransfer transfer{&target, &options, false};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray addressBytes = address.toUtf8();
    const QByteArray userAgent = options.UserAgent.toUtf8();
    SetTransferOptions(curl.get(), addressBytes, userAgent, transfer, errorBuffer);
    const CURLcode code = curl_easy_perform(curl.get());
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.HttpStatus);
    if (code != CURLE_OK) {
        target.cancelWriting();
        const QString reason = transfer.WriteFailed                 ? target.WriteFailure()
                               : code == CURLE_OPERATION_TIMEDOUT ? TimeoutReason(curl.get(), options)
                               : errorBuffer[0]                   ? QString::fromUtf8(errorBuffer)
                                                                  : QString::fromUtf8(curl_easy_strerror(code));
        result.ErrorText = Failure(address, reason);
        return result;
    }
    if (result.HttpStatus < 200 || result.HttpStatus > 299) {
        target.cancelWriting();
        result.ErrorText = Failure(address, QStringLiteral("HTTP status %1").arg(result.HttpStatus));
        return result;
    }
    if (const TFileResult committed = target.CommitChecked(); !committed) {
        result.ErrorText = Failure(address, committed.Reason());
        return result;
    }
    result.Ok = true;
    return result;
}

}  // namespace tavomir
