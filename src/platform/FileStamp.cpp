// What tells one state of a file on disk from another without reading it.
#include "platform/FileStamp.h"

#include <QFile>

#include <sys/stat.h>
#include <time.h>

namespace tavomir {

namespace {

constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;

// Longer than the coarsest tick of the file systems a user's files live on.
constexpr std::int64_t TimeTickNs = 3 * NanosecondsPerSecond;

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t(time.tv_sec) * NanosecondsPerSecond + time.tv_nsec; }

}  // namespace

std::optional<TFileStamp> ReadFileStamp(const QString& fileName) {
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0) return std::nullopt;
    return TFileStamp{std::uint64_t(status.st_dev), std::uint64_t(status.st_ino), std::int64_t(status.st_size),
                      Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

bool MayChangeUnseen(const TFileStamp& stamp, std::int64_t readAtNs) {
    return stamp.ModifiedNs > readAtNs - TimeTickNs;
}

std::int64_t FileClockNowNs() {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

}  // namespace tavomir
