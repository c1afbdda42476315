// The replacing write of a whole file and the reasons a read or a write failed.
#include "platform/FileResult.h"

#include <QSaveFile>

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
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return TFileResult::Failed(UnableToWrite(fileName, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString cause = file.errorString();
        file.cancelWriting();
        return TFileResult::Failed(UnableToWrite(fileName, cause));
    }
    if (!file.commit()) return TFileResult::Failed(UnableToWrite(fileName, file.errorString()));
    return {};
}

}  // namespace tavomir
