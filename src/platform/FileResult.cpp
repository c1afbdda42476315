// The replacing write of a whole file and the reasons a read or a write failed.
#include "platform/FileResult.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/DescriptorWrites.h"
#include "platform/TCheckedSaveFile.h"
#include "platform/TCheckedTemporaryFile.h"

namespace tavomir {

namespace {

QString WithCause(QString text, const QString& cause) {
    if (!cause.isEmpty()) text += QStringLiteral(": ") + cause;
    return text;
}

}  // namespace

QString UnableToWrite(const QString& fileName, const QString& cause) {
    return WithCause(QStringLiteral("Unable to write to ") + fileName, cause);
}

QString UnableToRead(const QString& fileName, const QString& cause) {
    return WithCause(QStringLiteral("Unable to read <%1>").arg(fileName), cause);
}

// The save file writes to a temporary name, so both early returns leave the target untouched; only
// the commit puts the new bytes in its place.
TFileResult WriteFileReplacing(const QString& fileName, const QByteArray& bytes) {
    TCheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return TFileResult::Failed(UnableToWrite(fileName, file.errorString()));
    (void)file.write(bytes);  // a failed write fails the commit
    if (const TFileResult committed = file.CommitChecked(); !committed)
        return TFileResult::Failed(UnableToWrite(fileName, committed.Reason()));
    return {};
}

// Refuses an existing name through O_EXCL, then writes, syncs and closes; the first of these steps
// to fail supplies the cause.
TFileResult WriteNewFileToDisk(const QString& fileName, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(fileName);
    // 0666 under the umask: what the replacing write gives a file that did not exist.
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return TFileResult::Failed(UnableToWrite(fileName, SystemErrorText()));
    bool done = WriteAllToDescriptor(descriptor, bytes.constData(), bytes.size()) && ::fdatasync(descriptor) == 0;
    // The cause is taken before close, which may overwrite errno.
    QString cause = done ? QString() : SystemErrorText();
    // The descriptor is closed even after a failed write, but a close error counts only when
    // nothing failed before it, so the first cause is kept.
    if (::close(descriptor) != 0 && done) {
        done = false;
        cause = SystemErrorText();
    }
    // Past this point the file is one this call created, as an existing name already failed at the
    // open, so removing it cannot delete someone else's file.
    if (done) return {};
    ::unlink(name.constData());
    return TFileResult::Failed(UnableToWrite(fileName, cause));
}

bool MoveOverAsReplacingWrite(const QString& written, const QString& target) {
    const QByteArray from = QFile::encodeName(written);
    const QByteArray to = QFile::encodeName(target);
    struct stat existing {};
    // lstat looks at the name itself, so a link is seen as a link and refused by the S_ISREG test.
    if (::lstat(to.constData(), &existing) == 0) {
        // rename asks for write permission on the folder and not on the file, so without the
        // access test a read-only target would be replaced.
        if (!S_ISREG(existing.st_mode) || ::access(to.constData(), W_OK) != 0) return false;
        // The mode is set before the rename, so the target never shows with other permissions:
        // 0100640 & 0777 gives 0640. If the rename then fails, the written file stays under its
        // own name with this mode.
        if (::chmod(from.constData(), existing.st_mode & 0777) != 0) return false;
    } else if (errno != ENOENT) {
        return false;
    }
    return std::rename(from.constData(), to.constData()) == 0;
}

TFileResult WriteWorkFile(const QString& fileName, const QByteArray& bytes) {
    TCheckedTemporaryFile file;
    // The temporary file lies in the target's folder because rename works only within one file
    // system.
    file.setFileTemplate(fileName + QStringLiteral(".XXXXXX"));
    if (!file.open()) return TFileResult::Failed(UnableToWrite(fileName, file.errorString()));
    (void)file.write(bytes);  // a refused write is kept by FlushChecked
    // Bytes still in the buffer must reach the file before it takes the target's name.
    if (const QString refused = file.FlushChecked(); !refused.isEmpty())
        return TFileResult::Failed(UnableToWrite(fileName, refused));
    // rename(2) replaces an existing file in one step, which QFile::rename does not do.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(fileName).constData()) != 0)
        return TFileResult::Failed(UnableToWrite(fileName, SystemErrorText()));
    // Failed returns above leave auto-removal on, which deletes the temporary file; after the
    // rename its old name is no longer this object's to remove.
    file.setAutoRemove(false);
    return {};
}

}  // namespace tavomir
