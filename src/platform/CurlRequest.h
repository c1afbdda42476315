// REST requests over http and https through libcurl in this process, with the same safety as
// the downloads: certificates verified, only http and https. A form goes as multipart, a field
// may carry a file.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

#include "platform/CurlDownload.h"

namespace tavomir {

struct THttpFormField {
    QString Name;
    QString Value;
    QString FilePath;  // when set, the field carries this file and Value is unused
};

struct THttpReply {
    bool Ok = false;    // a reply came, whatever its status
    long Status = 0;    // the HTTP status, 0 when no reply came
    QByteArray Body;
    QString ErrorText;  // why no reply came
    bool IsSuccess() const { return Ok && Status >= 200 && Status <= 299; }
};

// Sends the request ("GET", "POST", "DELETE"...) with the form as multipart when it has fields.
THttpReply SendHttpRequest(const QString& method, const QString& address, const std::vector<THttpFormField>& form = {},
                           const TDownloadOptions& options = {});

}  // namespace tavomir
