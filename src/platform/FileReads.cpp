// Files read whole, which come from other people: only regular files, and only up to a size.
#include "platform/FileReads.h"

#include <QFile>
#include <QFileInfo>

namespace tavomir {

TFileCheck CheckFileToRead(const QString& fileName, qint64 maxSize) {
    const QFileInfo info(fileName);
    if (!info.exists()) return TFileCheck::Missing;
    if (!info.isFile()) return TFileCheck::NotRegular;
    return info.size() > maxSize ? TFileCheck::TooLarge : TFileCheck::Readable;
}

QString RefusedFileReason(TFileCheck check, qint64 maxSize) {
    switch (check) {
    case TFileCheck::NotRegular: return QStringLiteral("not a regular file");
    case TFileCheck::TooLarge: return QStringLiteral("larger than %1 bytes").arg(maxSize);
    default: return QString();
    }
}

std::optional<QByteArray> ReadWholeFile(const QString& fileName, qint64 maxSize) {
    if (CheckFileToRead(fileName, maxSize) != TFileCheck::Readable) return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace tavomir
