// Downloads over http and https through libcurl, in the transfers module.
#include "app/curlmodule/CurlTransfers.h"

#include <QUrl>

#include <memory>

#include "app/curlmodule/CurlOptions.h"
#include "platform/TCheckedSaveFile.h"

namespace tavomir {

namespace {

// Fetches one http or https address into a file. DownloadWithCurl opens the target, runs the
// transfer and commits the file only when libcurl reports success and the HTTP status lies between
// 200 and 299. Meanwhile libcurl calls WriteBlock and ReportProgress, which share one TTransfer;
// the flags WriteBlock leaves there tell an exceeded limit or a failed write from other errors
// afterwards.
struct TTransfer {
    TCheckedSaveFile* Target = nullptr;
    const TDownloadOptions* Options = nullptr;
    bool WriteFailed = false;
    qint64 Received = 0;
    bool TooLarge = false;
};

size_t WriteBlock(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<TTransfer*>(context);
    const qint64 length = static_cast<qint64>(size * count);
    transfer->Received += length;
    // Counted before writing, so the block that crosses the limit is never written: with a limit
    // of 100 and 90 received, a block of 20 makes 110 and stops the transfer, while exactly 100
    // passes. A limit of 0 means none.
    if (transfer->Options->MaxBytes > 0 && transfer->Received > transfer->Options->MaxBytes) {
        transfer->TooLarge = true;
        return 0;
    }
    if (transfer->Target->write(data, length) != length) {
        transfer->WriteFailed = true;
        return 0;  // makes libcurl stop with a write error
    }
    return size * count;
}

int ReportProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<TTransfer*>(context);
    const auto& isCancelled = transfer->Options->IsCancelled;
    // Any value but 0 makes libcurl stop with CURLE_ABORTED_BY_CALLBACK. An empty IsCancelled
    // means the download cannot be cancelled.
    return isCancelled && isCancelled() ? 1 : 0;
}

QString Failure(const QString& address, const QString& reason) {
    return QStringLiteral("Download failed <%1>: %2").arg(address, reason);
}

QString TooLargeReason(qint64 maxBytes) {
    return QStringLiteral("larger than the download limit of %1 bytes (setting \"download_max_mb\")").arg(maxBytes);
}

bool IsAllowedAddress(const QString& address) {
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

}  // namespace

TDownloadResult DownloadWithCurl(const QString& address, const QString& targetPath, const TDownloadOptions& options) {
    TDownloadResult result;
    if (!IsAllowedAddress(address)) {
        result.ErrorText = Failure(address, QStringLiteral("only http and https addresses are fetched"));
        return result;
    }
    TCheckedSaveFile target(targetPath);
    // Opened before the transfer, so a target that cannot be written costs no request.
    if (!target.open(QIODevice::WriteOnly)) {
        result.ErrorText = Failure(address, target.errorString());
        return result;
    }
    InitCurlOnce();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    TTransfer transfer{&target, &options};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray addressBytes = address.toUtf8();
    const QByteArray userAgent = options.UserAgent.toUtf8();
    SetCommonCurlOptions(curl.get(), addressBytes, userAgent, options, errorBuffer);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, WriteBlock);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, ReportProgress);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &transfer);
    // Lets libcurl refuse a file whose announced size is over the limit; WriteBlock's own count
    // covers answers that announce none.
    if (options.MaxBytes > 0) curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.MaxBytes));
    const CURLcode code = curl_easy_perform(curl.get());
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.HttpStatus);
    if (code != CURLE_OK) {
        target.cancelWriting();
        const bool tooLarge = transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED;
        // The order matters: a stop by WriteBlock reaches libcurl as a mere write error, so the
        // causes noted in the flags are named before its own text.
        const QString reason = tooLarge                             ? TooLargeReason(options.MaxBytes)
                               : transfer.WriteFailed               ? target.WriteFailure()
                               : code == CURLE_OPERATION_TIMEDOUT ? CurlTimeoutReason(curl.get(), options, errorBuffer)
                               : errorBuffer[0]                   ? QString::fromUtf8(errorBuffer)
                                                                  : QString::fromUtf8(curl_easy_strerror(code));
        result.ErrorText = Failure(address, reason);
        // A failed write on this side or a cancelled download says nothing against the address, so
        // neither sets the flag.
        result.AddressFailed = tooLarge || (!transfer.WriteFailed && code != CURLE_ABORTED_BY_CALLBACK);
        return result;
    }
    // libcurl counts an answer such as 404 as a successful transfer, so the status needs its own
    // test, and the error page received is dropped.
    if (result.HttpStatus < 200 || result.HttpStatus > 299) {
        target.cancelWriting();
        result.ErrorText = Failure(address, QStringLiteral("HTTP status %1").arg(result.HttpStatus));
        result.AddressFailed = true;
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
