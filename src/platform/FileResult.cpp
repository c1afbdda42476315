// The replacing write of a whole file and the reasons a read or a write failed.
#include "platform/FileResult.h"

#include "platform/TCheckedSaveFile.h"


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

}  // namespace tavomir
