// CRC-32 of files and texts, and base64 text of whole files held as lines.
#include "platform/Checksums.h"

#include <QFile>

#include "platform/FileReads.h"

#include <zlib.h>

#include <limits>

namespace tavomir {

namespace {

constexpr qint64 CrcBlockSize = 65521;
constexpr qsizetype Base64LineLength = 100;

}  // namespace

std::uint32_t FileCrc32(const QString& fileName) {
    // Read in blocks, so any size will do; a FIFO or a device would block or never end.
    if (CheckFileToRead(fileName, std::numeric_limits<qint64>::max()) != TFileCheck::Readable) return 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    while (true) {
        const QByteArray block = file.read(CrcBlockSize);
        if (block.isEmpty()) break;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(block.constData()), static_cast<uInt>(block.size()));
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint32_t StringCrcKey(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // zlib inverts before and after; undoing the last inversion leaves the bare register.
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size()));
    const std::uint32_t key = ~static_cast<std::uint32_t>(crc);
    return key == 0 ? 1 : key;
}

QStringList EncodeFileBase64Lines(const QString& fileName) {
    const std::optional<QByteArray> bytes = ReadWholeFile(fileName);
    if (!bytes) return {};
    const QString text = QString::fromLatin1(bytes->toBase64());
    QStringList lines;
    for (qsizetype start = 0; start < text.size(); start += Base64LineLength)
        lines.append(text.mid(start, Base64LineLength));
    return lines;
}

TFileResult DecodeBase64LinesToFile(const QString& fileName, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += QByteArray::fromBase64(line.toLatin1());
    return WriteFileReplacing(fileName, bytes);
}

}  // namespace tavomir
