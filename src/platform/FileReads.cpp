// Files read whole, which come from other people: only regular files, and only up to a size.
#include "platform/FileReads.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace tavomir {

namespace {

// What one read asks for: large enough to read a big file quickly, small enough that a file
// that claims nothing costs little before it is refused.
constexpr qint64 ReadBlockSize = qint64(1) << 20;

}  // namespace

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
    case TFileCheck::Unreadable: return QStringLiteral("cannot be read");
    default: return QString();
    }
}

TFileBytes ReadFileBounded(const QString& fileName, qint64 maxSize) {
    TFileBytes read;
    read.Check = CheckFileToRead(fileName, maxSize);
    if (read.Check != TFileCheck::Readable) return read;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        read.Check = TFileCheck::Unreadable;
        return read;
    }
    // One byte past the bound tells a file of exactly maxSize bytes from a larger one.
    const qint64 wanted = maxSize < std::numeric_limits<qint64>::max() ? maxSize + 1 : maxSize;
    read.Bytes.reserve(qsizetype(std::min(file.size() + 1, wanted)));
    while (read.Bytes.size() < wanted) {
        const qsizetype start = read.Bytes.size();
        const qint64 block = std::min(ReadBlockSize, wanted - start);
        read.Bytes.resize(start + qsizetype(block));
        const qint64 count = file.read(read.Bytes.data() + start, block);
        read.Bytes.resize(start + qsizetype(std::max<qint64>(count, 0)));
        if (count < 0) read.Check = TFileCheck::Unreadable;
        if (count <= 0) break;
    }
    if (read.Bytes.size() > maxSize) read.Check = TFileCheck::TooLarge;
    if (read.Check != TFileCheck::Readable) read.Bytes.clear();
    return read;
}

std::optional<QByteArray> ReadWholeFile(const QString& fileName, qint64 maxSize) {
    TFileBytes read = ReadFileBounded(fileName, maxSize);
    if (read.Check != TFileCheck::Readable) return std::nullopt;
    return std::move(read.Bytes);
}

}  // namespace tavomir
