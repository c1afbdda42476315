// The replacing write of a whole file and the reasons a read or a write failed.
#include "platform/FileResult.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

TFileResult WriteFileReplacing(const QString& fileName, const QByteArray& bytes) {
    TCheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return TFileResult::Failed(UnableToWrite(fileName, file.errorString()));
    (void)file.write(bytes);  // a failed write fails the commit
    if (const TFileResult committed = file.CommitChecked(); !committed)
        return TFileResult::Failed(UnableToWrite(fileName, committed.Reason()));
    return {};
}

TFileResult WriteWorkFile(const QString& fileName, const QByteArray& bytes) {
    TCheckedTemporaryFile file;
    file.setFileTemplate(fileName + QStringLiteral(".XXXXXX"));
    if (!file.open()) return TFileResult::Failed(UnableToWrite(fileName, file.errorString()));
    (void)file.write(bytes);  // a refused write is kept by FlushChecked
    if (const QString refused = file.FlushChecked(); !refused.isEmpty())
        return TFileResult::Failed(UnableToWrite(fileName, refused));
    // rename(2) replaces an existing file in one step, which QFile::rename does not do.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(fileName).constData()) != 0)
        return TFileResult::Failed(UnableToWrite(fileName, QString::fromLocal8Bit(std::strerror(errno))));
    file.setAutoRemove(false);
    return {};
}

}  // namespace tavomir
