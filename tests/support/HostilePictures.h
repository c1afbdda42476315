// Small picture files that lie about their size or make their decoder work for nothing: a header
// that claims gigapixels over a few bytes of data, and progressive JPEG files of many scans.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <zlib.h>

namespace tavomir::testing {

inline QByteArray BigEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray BigEndian16(int value) { return BigEndian32(quint32(value)).right(2); }

inline QByteArray LittleEndian16(int value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(quint16(value), bytes.data());
    return bytes;
}

inline QByteArray PngChunk(const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type, 4) + data;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    return BigEndian32(quint32(data.size())) + typed + BigEndian32(crc);
}

// An RGBA PNG whose header claims the size, with a few hundred bytes of rows.
inline QByteArray PngClaiming(quint32 width, quint32 height) {
    const QByteArray header = BigEndian32(width) + BigEndian32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
           PngChunk("IDAT", qCompress(QByteArray(1000, '\0')).mid(4)) + PngChunk("IEND", {});
}

// A GIF whose screen and only frame claim the size, over one byte of picture data.
inline QByteArray GifClaiming(int width, int height) {
    const QByteArray size = LittleEndian16(width) + LittleEndian16(height);
    return QByteArray("GIF89a") + size + QByteArray("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9) + ',' +
           LittleEndian16(0) + LittleEndian16(0) + size + QByteArray("\x00\x02\x02\x44\x01\x00;", 8);
}

// A lossless WebP whose header claims the size (at most 16384 a side), without picture data.
inline QByteArray WebpClaiming(int width, int height) {
    const quint32 bits = quint32(width - 1) | (quint32(height - 1) << 14);
    QByteArray payload(1, '\x2f');
    QByteArray field(4, '\0');
    qToLittleEndian(bits, field.data());
    payload += field + QByteArray(16, '\0');
    QByteArray chunkSize(4, '\0');
    qToLittleEndian(quint32(payload.size()), chunkSize.data());
    const QByteArray chunk = QByteArray("VP8L") + chunkSize + payload;
    QByteArray riffSize(4, '\0');
    qToLittleEndian(quint32(4 + chunk.size()), riffSize.data());
    return QByteArray("RIFF") + riffSize + QByteArray("WEBP") + chunk;
}

// A grey JPEG of the claimed size whose Huffman tables give every coefficient the one-bit code of
// zero. Each scan carries dataBytes of zeros: a whole scan needs one bit a block (DC scans of a
// progressive file), so fewer bytes make a scan that ends early.
inline QByteArray JpegClaiming(int width, int height, int scans, bool progressive, int dataBytes) {
    QByteArray bytes("\xff\xd8", 2);
    bytes += QByteArray("\xff\xdb", 2) + BigEndian16(67) + '\0' + QByteArray(64, '\x01');
    bytes += QByteArray(progressive ? "\xff\xc2" : "\xff\xc0", 2) + BigEndian16(11) + '\x08' + BigEndian16(height) +
             BigEndian16(width) + QByteArray("\x01\x01\x11\x00", 4);
    for (const char tableClass : {'\x00', '\x10'})
        bytes += QByteArray("\xff\xc4", 2) + BigEndian16(20) + tableClass + '\x01' + QByteArray(16, '\0');
    const QByteArray spectral = progressive ? QByteArray("\x00\x00\x00", 3) : QByteArray("\x00\x3f\x00", 3);
    for (int scan = 0; scan < scans; ++scan)
        bytes += QByteArray("\xff\xda", 2) + BigEndian16(8) + QByteArray("\x01\x01\x00", 3) + spectral +
                 QByteArray(dataBytes, '\0');
    return bytes + QByteArray("\xff\xd9", 2);
}

// The bytes a whole DC scan of the picture needs: one bit for each 8 x 8 block.
inline int JpegDcScanBytes(int width, int height) { return ((width + 7) / 8 * ((height + 7) / 8) + 7) / 8; }

}  // namespace tavomir::testing
