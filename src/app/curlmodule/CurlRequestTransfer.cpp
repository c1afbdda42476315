// REST requests through libcurl, in the transfers module.
#include "app/curlmodule/CurlTransfers.h"

#include <QFile>
#include <QUrl>

#include <memory>

#include "app/curlmodule/CurlOptions.h"

namespace tavomir {

namespace {

// Sends one REST request, with or without a multipart form, and collects the answer in memory.
// SendWithCurl sets the common options and then its own, has MakeForm build the parts and runs the
// transfer, during which AppendBlock fills the reply's body and ReportProgress asks whether to
// cancel. Ok means only that an answer arrived, so a caller must read Status as well to know
// whether the server accepted the request.
size_t AppendBlock(char* data, size_t size, size_t count, void* context) {
    static_cast<QByteArray*>(context)->append(data, qsizetype(size * count));
    return size * count;
}

int ReportProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* options = static_cast<const TDownloadOptions*>(context);
    // A result of 1 makes libcurl abort the request; without an IsCancelled function it runs on.
    return options->IsCancelled && options->IsCancelled() ? 1 : 0;
}

using TMime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

// The form's parts; the texts are copied by libcurl, files are read while the request runs.
TMime MakeForm(CURL* curl, const std::vector<THttpFormField>& form, QString& missingFile) {
    TMime mime(curl_mime_init(curl), curl_mime_free);
    for (const THttpFormField& field : form) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_name(part, field.Name.toUtf8().constData());
        // An empty FilePath marks a text field; otherwise Value is ignored and the file's content
        // is sent.
        if (field.FilePath.isEmpty()) {
            const QByteArray value = field.Value.toUtf8();
            curl_mime_data(part, value.constData(), size_t(value.size()));
            continue;
        }
        // The loop goes on after a missing file, so the last one missing is the one reported.
        if (!QFile::exists(field.FilePath)) missingFile = field.FilePath;
        curl_mime_filedata(part, QFile::encodeName(field.FilePath).constData());
    }
    return mime;
}

QString Failure(const QString& method, const QString& address, const QString& reason) {
    return QStringLiteral("%1 failed <%2>: %3").arg(method, address, reason);
}

}  // namespace

THttpReply SendWithCurl(const QString& method, const QString& address, const std::vector<THttpFormField>& form,
                           const TDownloadOptions& options) {
    THttpReply reply;
    if (!IsHttpUrl(address)) {
        reply.ErrorText = Failure(method, address, QStringLiteral("only http and https addresses are requested"));
        return reply;
    }
    InitCurlOnce();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Percent-encodes what a URL may not hold as it is: a space in the path becomes "%20".
    const QByteArray addressBytes = QUrl(address).toEncoded();
    const QByteArray userAgent = options.UserAgent.toUtf8();
    const QByteArray methodBytes = method.toUpper().toLatin1();
    // Must come before the options below, because it sets a total time limit that the next call
    // lifts.
    SetCommonCurlOptions(curl.get(), addressBytes, userAgent, options, errorBuffer);
    // An upload of many pictures takes as long as the line needs; the stall limit still holds.
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, AppendBlock);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.Body);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, ReportProgress);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &options);
    QString missingFile;
    // Declared out here because libcurl reads the form while the transfer runs; inside the block
    // below it would be freed too early.
    TMime mime(nullptr, curl_mime_free);
    if (!form.empty()) {
        mime = MakeForm(curl.get(), form, missingFile);
        // Stops before anything is sent, so the server never gets a form with a file lacking.
        if (!missingFile.isEmpty()) {
            reply.ErrorText = Failure(method, address, QStringLiteral("file not found <%1>").arg(missingFile));
            return reply;
        }
        curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, mime.get());
    }
    // libcurl sends GET by default and POST once a form is set. Other cases need the name spelled
    // out, such as PUT with a form, or POST without one.
    if (methodBytes != "GET" && !(methodBytes == "POST" && !form.empty()))
        curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, methodBytes.constData());
    const CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK) {
        const QString reason = code == CURLE_OPERATION_TIMEDOUT ? CurlTimeoutReason(curl.get(), options, errorBuffer)
                               : errorBuffer[0]                 ? QString::fromUtf8(errorBuffer)
                                                                : QString::fromUtf8(curl_easy_strerror(code));
        reply.ErrorText = Failure(method, address, reason);
        // Drops the part of an answer that came in before the failure.
        reply.Body.clear();
        return reply;
    }
    // An answer of 404 ends here too, with Status 404 and Ok true.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &reply.Status);
    reply.Ok = true;
    return reply;
}

}  // namespace tavomir
