// Downloads over http and https through libcurl in this process: certificates verified, the
// final HTTP status checked, the file written under a temporary name and renamed on success.
#pragma once

#include <QString>

#include <functional>

namespace tavomir {

struct TDownloadOptions {
    QString UserAgent;
    std::function<bool()> IsCancelled;  // asked while the transfer runs
    long ConnectTimeoutSeconds = 30;
    long StallSeconds = 60;  // a transfer that moves nothing for this long fails
};

struct TDownloadResult {
    bool Ok = false;
    long HttpStatus = 0;  // of the last response, 0 when none came
    QString ErrorText;    // why it failed, naming the address
};

// The text starts with "http://" or "https://", letter case ignored: an address to download
// rather than a file name.
bool IsHttpUrl(const QString& text);

// Fetches the address into the target; an existing target is replaced only by a complete
// download with a 2xx status and stays as it was after any failure. Redirects are followed
// while they stay on http or https.
TDownloadResult DownloadToFile(const QString& address, const QString& targetPath,
                               const TDownloadOptions& options = {});

}  // namespace tavomir
