// The replacing write of a whole file and the reason a write failed.
#include "platform/FileResult.h"

#include <QSaveFile>

namespace tavomir {

QString UnableToWrite(const QString& fileName, const QString& cause) {
    QString text = QStringLiteral("Unable to write to ") + fileName;
    if (!cause.isEmpty()) text += QStringLiteral(": ") + cause;
    return text;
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
