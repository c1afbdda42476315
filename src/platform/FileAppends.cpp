// Whole lines appended to text files.
#include "platform/FileAppends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DescriptorWrites.h"
#include "platform/FileReads.h"

namespace tavomir {

namespace {

// Closes the descriptor however the append ends.
class TAppendHandle {
public:
    explicit TAppendHandle(const QString& fileName)
        // A FIFO without a reader is refused at once instead of blocking the run.
        : FHandle(::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK,
                         0666)) {}
    ~TAppendHandle() {
        if (FHandle >= 0) ::close(FHandle);
    }
    TAppendHandle(const TAppendHandle&) = delete;
    TAppendHandle& operator=(const TAppendHandle&) = delete;
    int Get() const { return FHandle; }

private:
    int FHandle;
};

// Whether a file of that size ends without a line feed, so that the next line must start one.
bool EndsOpen(const QString& fileName, qint64 size) {
    if (size <= 0) return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(size - 1)) return false;
    char last = '\n';
    return file.getChar(&last) && last != '\n';
}

}  // namespace

TFileResult AppendLineWhole(const QString& fileName, const QByteArray& line) {
    const QFileInfo info(fileName);
    if (info.isSymLink() && !info.exists())
        return TFileResult::Failed(UnableToWrite(fileName, RefusedFileReason(TFileCheck::NotRegular)));
    QDir().mkpath(info.absolutePath());
    const TAppendHandle handle(fileName);
    if (handle.Get() < 0) return TFileResult::Failed(UnableToWrite(fileName, SystemErrorText()));
    // Another writer's line may be going in right now: its end is only seen once it is whole. The
    // lock goes with the descriptor.
    while (::flock(handle.Get(), LOCK_EX) != 0)
        if (errno != EINTR) return TFileResult::Failed(UnableToWrite(fileName, SystemErrorText()));
    struct stat status {};
    if (::fstat(handle.Get(), &status) != 0) return TFileResult::Failed(UnableToWrite(fileName, SystemErrorText()));
    if (!S_ISREG(status.st_mode))
        return TFileResult::Failed(UnableToWrite(fileName, RefusedFileReason(TFileCheck::NotRegular)));
    QByteArray bytes;
    bytes.reserve(line.size() + 2);
    if (EndsOpen(fileName, qint64(status.st_size))) bytes += '\n';
    bytes += line;
    bytes += '\n';
    if (!WriteAllToDescriptor(handle.Get(), bytes.constData(), bytes.size())) return TFileResult::Failed(UnableToWrite(fileName, SystemErrorText()));
    return {};
}

}  // namespace tavomir
