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
    // A transfer slower than LowSpeedBytes a second for StallSeconds fails: a server that sends a
    // few bytes a second would otherwise hold a run for as long as it likes.
    long LowSpeedBytes = 1024;
    long StallSeconds = 30;
};

struct TDownloadResult {
    bool Ok = false;
    long HttpStatus = 0;  // of the last response, 0 when none came
    QString ErrorText;    // why it failed, naming the address
};

// The text starts with "http://" or "https://", letter case ignored: an address to download
// rather than a file name.
inline bool IsHttpUrl(const QString& text) {
    return text.startsWith(u"http://", Qt::CaseInsensitive) || text.startsWith(u"https://", Qt::CaseInsensitive);
}

// Fetches the address into the target; an existing target is replaced only by a complete
// download with a 2xx status and stays as it was after any failure. Redirects are followed
// while they stay on http or https. A download that times out says so ("timed out: ...").
TDownloadResult DownloadToFile(const QString& address, const QString& targetPath,
                               const TDownloadOptions& options = {});

}  // namespace tavomir
