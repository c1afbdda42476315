/*
 * Inflates zlib streams and deflates bytes again in memory, with the PDF compression level mapped
 * to a zlib level. Redeflate chains the two halves: a stream that does not inflate completely ends
 * the chain with an empty result.
 */
#include "platform/PdfDeflate.h"

#include <zlib.h>

#include <array>

namespace tavomir {

namespace {

constexpr std::size_t InflateChunk = 1 << 16;

}  // namespace

// The 0 means leave the streams alone, so a caller tests for it first: passed on to Deflated, it
// would be zlib's level for storing without compression.
int RedeflateLevel(int level) {
    switch (level) {
    case 1: return Z_BEST_SPEED;
    case 3: return Z_BEST_COMPRESSION;
    default: return 0;
    }
}

QByteArray Redeflate(const QByteArray& deflated, int zlibLevel) {
    const std::optional<QByteArray> inflated = Inflated(deflated);
    return inflated ? Deflated(*inflated, zlibLevel) : QByteArray();
}

std::optional<QByteArray> Inflated(const QByteArray& deflated) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.constData()));
    stream.avail_in = uInt(deflated.size());
    QByteArray inflated;
    std::array<char, InflateChunk> chunk{};
    int result = Z_OK;
    // Each pass empties the chunk into the result. Input that stops early makes inflate report
    // Z_BUF_ERROR once it can get no further, which ends the loop without Z_STREAM_END.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        inflated.append(chunk.data(), qsizetype(chunk.size() - stream.avail_out));
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return inflated;
}

QByteArray Deflated(const QByteArray& data, int zlibLevel) {
    // Passed in as the room available, the worst case for this length; compress2 sets it to the
    // length really written, which the truncation uses.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray deflated(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), zlibLevel) != Z_OK)
        return {};
    deflated.truncate(qsizetype(size));
    return deflated;
}

}  // namespace tavomir
