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
    // A transfer still going after this many seconds fails, however fast it is: a trickle just
    // above the low-speed limit would otherwise hold a run for hours.
    long TotalSeconds = 120;
    // A body longer than this fails as soon as it is announced or has arrived that far, so that
    // an endless or gigantic body never fills the disk. 0 takes the "download_max_mb" setting.
    qint64 MaxBytes = 0;
};

// The size cap of downloads in megabytes: setting "download_max_mb" of section "main" (256 when
// unset; a value below 1 counts as 1).
constexpr int DefaultDownloadMaxMegabytes = 256;
qint64 DownloadMaxBytesSetting();

struct TDownloadResult {
    bool Ok = false;
    long HttpStatus = 0;  // of the last response, 0 when none came
    QString ErrorText;    // why it failed, naming the address
    // The address itself failed (no answer, an error status, a body too large or too slow), as
    // opposed to the target file or a Cancel: trying it again in the same run fails the same way.
    bool AddressFailed = false;
};

// The text starts with "http://" or "https://", letter case ignored: an address to download
// rather than a file name.
inline bool IsHttpUrl(const QString& text) {
    return text.startsWith(u"http://", Qt::CaseInsensitive) || text.startsWith(u"https://", Qt::CaseInsensitive);
}

// Fetches the address into the target; an existing target is replaced only by a complete
// download with a 2xx status and stays as it was after any failure. Redirects are followed
// while they stay on http or https. A download that times out says so ("timed out: ...").
// An address that failed is remembered until ForgetFailedDownloads: asked again, it fails at
// once with the same reason instead of waiting on the server for every card.
TDownloadResult DownloadToFile(const QString& address, const QString& targetPath,
                               const TDownloadOptions& options = {});
// A new run starts: the addresses that failed before are tried again.
void ForgetFailedDownloads();

}  // namespace tavomir
