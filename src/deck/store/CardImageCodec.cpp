// Lossless compression of card images: rows are packed (an opaque alpha byte dropped), each byte
// replaced by its difference to the same channel of the left neighbour, and the whole compressed
// with zstd at its fastest level. Flat colours and text then shrink to little, and photo-like
// areas still gain from the delta; a card costs a few milliseconds each way.
#include "deck/store/CardImageCodec.h"

#include <QtEndian>

#include <zstd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace tavomir {

namespace {

constexpr char Magic[4] = {'T', 'V', 'C', 'I'};
constexpr std::uint8_t Version = 1;
constexpr int ZstdLevel = 1;
constexpr std::uint8_t FlagAlphaDropped = 1;
// Larger images are no card; the limit keeps a damaged header from asking for gigabytes.
constexpr qint64 MaxPixels = qint64(1) << 28;

// Fixed little-endian header that precedes the colour table and the zstd frame.
struct THeader {
    std::uint32_t Format = 0;
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::int32_t DotsPerMeterX = 0;
    std::int32_t DotsPerMeterY = 0;
    std::uint32_t RowBytes = 0;    // stored bytes of one row
    std::uint8_t PixelBytes = 1;   // distance of the delta
    std::uint8_t Flags = 0;
    std::uint32_t ColorCount = 0;
};
constexpr int HeaderSize = 4 + 1 + 6 * 4 + 2 + 4;

// The byte of a pixel that holds alpha (or the padding of RGB32), -1 when the format has none.
int AlphaByteIndex(QImage::Format format) {
    switch (format) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0;
        case QImage::Format_RGBX8888:
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBA8888_Premultiplied:
            return 3;
        default:
            return -1;
    }
}

THeader DescribeImage(const QImage& image, bool dropAlpha) {
    THeader header;
    header.Format = static_cast<std::uint32_t>(image.format());
    header.Width = static_cast<std::uint32_t>(image.width());
    header.Height = static_cast<std::uint32_t>(image.height());
    header.DotsPerMeterX = image.dotsPerMeterX();
    header.DotsPerMeterY = image.dotsPerMeterY();
    header.ColorCount = static_cast<std::uint32_t>(image.colorTable().size());
    if (dropAlpha) {
        header.Flags = FlagAlphaDropped;
        header.PixelBytes = 3;
        header.RowBytes = header.Width * 3;
    } else {
        header.PixelBytes = static_cast<std::uint8_t>(qMax(1, image.depth() / 8));
        header.RowBytes = static_cast<std::uint32_t>((qint64(image.width()) * image.depth() + 7) / 8);
    }
    return header;
}

// Packs a row of 32-bit pixels without the alpha byte, as differences to the left neighbour;
// false as soon as the row turns out not to be opaque. The alpha byte's place is a template
// argument so that the compiler sees fixed offsets in this hot loop.
template <int AlphaIndex>
bool PackOpaqueRow(const uchar* source, uchar* target, std::uint32_t width) {
    constexpr int First = AlphaIndex == 0 ? 1 : 0;
    uchar first = 0, second = 0, third = 0;
    uchar alpha = 0xFF;
    for (std::uint32_t x = 0; x < width; ++x, source += 4, target += 3) {
        alpha &= source[AlphaIndex];
        target[0] = uchar(source[First] - first);
        target[1] = uchar(source[First + 1] - second);
        target[2] = uchar(source[First + 2] - third);
        first = source[First];
        second = source[First + 1];
        third = source[First + 2];
    }
    return alpha == 0xFF;
}

bool PackOpaqueRow(const uchar* source, uchar* target, std::uint32_t width, int alphaIndex) {
    return alphaIndex == 0 ? PackOpaqueRow<0>(source, target, width) : PackOpaqueRow<3>(source, target, width);
}

void PackRow(const uchar* source, uchar* target, const THeader& header) {
    const std::uint32_t step = header.PixelBytes;
    const std::uint32_t head = qMin(step, header.RowBytes);
    for (std::uint32_t i = 0; i < head; ++i) target[i] = source[i];
    for (std::uint32_t i = head; i < header.RowBytes; ++i) target[i] = uchar(source[i] - source[i - step]);
}

// Packs one row as the header says; false when an opaque packing met a transparent pixel.
bool PackImageRow(const QImage& image, std::uint32_t y, const THeader& header, int alphaIndex, uchar* target) {
    if (!(header.Flags & FlagAlphaDropped)) {
        PackRow(image.constScanLine(int(y)), target, header);
        return true;
    }
    return PackOpaqueRow(image.constScanLine(int(y)), target, header.Width, alphaIndex);
}

template <int AlphaIndex>
void UnpackOpaqueRow(const uchar* packed, uchar* target, std::uint32_t width) {
    constexpr int First = AlphaIndex == 0 ? 1 : 0;
    uchar first = 0, second = 0, third = 0;
    for (std::uint32_t x = 0; x < width; ++x, packed += 3, target += 4) {
        first = uchar(first + packed[0]);
        second = uchar(second + packed[1]);
        third = uchar(third + packed[2]);
        target[First] = first;
        target[First + 1] = second;
        target[First + 2] = third;
        target[AlphaIndex] = 0xFF;
    }
}

void UnpackOpaqueRow(const uchar* packed, uchar* target, std::uint32_t width, int alphaIndex) {
    if (alphaIndex == 0)
        UnpackOpaqueRow<0>(packed, target, width);
    else
        UnpackOpaqueRow<3>(packed, target, width);
}

void UnpackRow(const uchar* packed, uchar* target, const THeader& header, int alphaIndex) {
    if (header.Flags & FlagAlphaDropped) {
        UnpackOpaqueRow(packed, target, header.Width, alphaIndex);
        return;
    }
    const std::uint32_t step = header.PixelBytes;
    const std::uint32_t head = qMin(step, header.RowBytes);
    for (std::uint32_t i = 0; i < head; ++i) target[i] = packed[i];
    for (std::uint32_t i = head; i < header.RowBytes; ++i) target[i] = uchar(packed[i] + target[i - step]);
}

struct TZstdFree {
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

// One context per thread saves its set-up on every card.
std::unique_ptr<ZSTD_CCtx, TZstdFree>& CompressContextSlot() {
    thread_local std::unique_ptr<ZSTD_CCtx, TZstdFree> context;
    return context;
}

std::unique_ptr<ZSTD_DCtx, TZstdFree>& DecompressContextSlot() {
    thread_local std::unique_ptr<ZSTD_DCtx, TZstdFree> context;
    return context;
}

ZSTD_CCtx* CompressContext() {
    auto& context = CompressContextSlot();
    if (!context) context.reset(ZSTD_createCCtx());
    return context.get();
}

ZSTD_DCtx* DecompressContext() {
    auto& context = DecompressContextSlot();
    if (!context) context.reset(ZSTD_createDCtx());
    return context.get();
}

// Scratch space that grows without being cleared: every byte read from it was written first. The
// compressed card takes a few kilobytes of a worst-case buffer of megabytes, and clearing that
// buffer made the system hand each thread all of its pages.
class TScratchBytes {
public:
    uchar* Reserve(std::size_t size) {
        if (size > FCapacity) {
            FData = std::make_unique_for_overwrite<uchar[]>(size);
            FCapacity = size;
        }
        return FData.get();
    }
    void Release() {
        FData.reset();
        FCapacity = 0;
    }

private:
    std::unique_ptr<uchar[]> FData;
    std::size_t FCapacity = 0;
};

TScratchBytes& Scratch() {
    thread_local TScratchBytes buffer;
    return buffer;
}

TScratchBytes& BandScratch() {
    thread_local TScratchBytes buffer;
    return buffer;
}

TScratchBytes& PackedScratch() {
    thread_local TScratchBytes buffer;
    return buffer;
}

// Rows packed and handed to zstd together: a thread then holds a band of packed rows instead of a
// packed copy of the whole card.
constexpr std::uint32_t BandRows = 32;

enum class TPackOutcome { Packed, NotOpaque, Failed };

struct TPacked {
    TPackOutcome Outcome = TPackOutcome::Failed;
    std::size_t Size = 0;
};

// Hands a band to the stream; the last band ends the frame. False when zstd fails or the output,
// at least the compress bound of the whole, is full.
bool StreamBand(ZSTD_CCtx* context, ZSTD_outBuffer& output, const uchar* band, std::size_t size, bool last) {
    ZSTD_inBuffer input{band, size, 0};
    const ZSTD_EndDirective directive = last ? ZSTD_e_end : ZSTD_e_continue;
    while (true) {
        const std::size_t remaining = ZSTD_compressStream2(context, &output, &input, directive);
        if (ZSTD_isError(remaining)) return false;
        const bool done = last ? remaining == 0 : input.pos == input.size;
        if (done) return true;
        if (output.pos == output.size) return false;
    }
}

// Packs the rows as the header says and compresses them as one zstd frame that records their
// size, a band at a time.
TPacked CompressPackedRows(const QImage& image, const THeader& header, int alphaIndex, uchar* out,
                           std::size_t capacity) {
    ZSTD_CCtx* context = CompressContext();
    const std::size_t rawSize = std::size_t(header.RowBytes) * header.Height;
    ZSTD_CCtx_reset(context, ZSTD_reset_session_and_parameters);
    if (ZSTD_isError(ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, ZstdLevel)) ||
        ZSTD_isError(ZSTD_CCtx_setPledgedSrcSize(context, rawSize)))
        return {};
    uchar* band = BandScratch().Reserve(std::size_t(header.RowBytes) * BandRows);
    ZSTD_outBuffer output{out, capacity, 0};
    for (std::uint32_t top = 0; top < header.Height; top += BandRows) {
        const std::uint32_t rows = std::min(BandRows, header.Height - top);
        for (std::uint32_t y = 0; y < rows; ++y)
            if (!PackImageRow(image, top + y, header, alphaIndex, band + std::size_t(y) * header.RowBytes))
                return {TPackOutcome::NotOpaque};
        if (!StreamBand(context, output, band, std::size_t(rows) * header.RowBytes, top + rows == header.Height))
            return {};
    }
    return {TPackOutcome::Packed, output.pos};
}

void WriteHeader(uchar* out, const THeader& header) {
    std::memcpy(out, Magic, 4);
    out[4] = Version;
    qToLittleEndian(header.Format, out + 5);
    qToLittleEndian(header.Width, out + 9);
    qToLittleEndian(header.Height, out + 13);
    qToLittleEndian(header.DotsPerMeterX, out + 17);
    qToLittleEndian(header.DotsPerMeterY, out + 21);
    qToLittleEndian(header.RowBytes, out + 25);
    out[29] = header.PixelBytes;
    out[30] = header.Flags;
    qToLittleEndian(header.ColorCount, out + 31);
}

bool ReadHeader(const uchar* in, qsizetype size, THeader& header) {
    if (size < HeaderSize || std::memcmp(in, Magic, 4) != 0 || in[4] != Version) return false;
    header.Format = qFromLittleEndian<std::uint32_t>(in + 5);
    header.Width = qFromLittleEndian<std::uint32_t>(in + 9);
    header.Height = qFromLittleEndian<std::uint32_t>(in + 13);
    header.DotsPerMeterX = qFromLittleEndian<std::int32_t>(in + 17);
    header.DotsPerMeterY = qFromLittleEndian<std::int32_t>(in + 21);
    header.RowBytes = qFromLittleEndian<std::uint32_t>(in + 25);
    header.PixelBytes = in[29];
    header.Flags = in[30];
    header.ColorCount = qFromLittleEndian<std::uint32_t>(in + 31);
    // Width and height are tested apart first: their product can overflow even 64 bits.
    return header.Width > 0 && header.Height > 0 && header.Width <= MaxPixels && header.Height <= MaxPixels &&
           qint64(header.Width) * header.Height <= MaxPixels &&
           header.ColorCount <= 256 && header.PixelBytes >= 1 && header.PixelBytes <= 8 &&
           header.Format > QImage::Format_Invalid && header.Format < QImage::NImageFormats;
}

// The header must describe exactly the rows that an image of its format and size holds.
bool MatchesImage(const THeader& header, const QImage& image) {
    const bool alphaDropped = header.Flags & FlagAlphaDropped;
    if (alphaDropped && AlphaByteIndex(image.format()) < 0) return false;
    const THeader expected = DescribeImage(image, alphaDropped);
    return header.RowBytes == expected.RowBytes && header.PixelBytes == expected.PixelBytes;
}

}  // namespace

void ReleaseCardCodecBuffers() {
    CompressContextSlot().reset();
    DecompressContextSlot().reset();
    Scratch().Release();
    BandScratch().Release();
    PackedScratch().Release();
}

QByteArray EncodeCardImage(const QImage& image) {
    if (image.isNull()) return {};
    const int alphaIndex = AlphaByteIndex(image.format());
    THeader header = DescribeImage(image, alphaIndex >= 0);

    // Compress into scratch space, then copy: a truncated QByteArray would keep the capacity of
    // the worst case, several times the card's real size, for as long as the store holds it. Only
    // the pages the compressed card takes of that worst case are ever touched.
    std::size_t packedBound = ZSTD_compressBound(std::size_t(header.RowBytes) * header.Height);
    uchar* packed = PackedScratch().Reserve(packedBound);
    TPacked result = CompressPackedRows(image, header, alphaIndex, packed, packedBound);
    if (result.Outcome == TPackOutcome::NotOpaque) {
        header = DescribeImage(image, false);
        packedBound = ZSTD_compressBound(std::size_t(header.RowBytes) * header.Height);
        packed = PackedScratch().Reserve(packedBound);
        result = CompressPackedRows(image, header, alphaIndex, packed, packedBound);
    }
    if (result.Outcome != TPackOutcome::Packed) return {};
    const std::size_t packedSize = result.Size;

    const qsizetype prefix = HeaderSize + qsizetype(header.ColorCount) * 4;
    QByteArray bytes(prefix + qsizetype(packedSize), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    WriteHeader(out, header);
    const QList<QRgb> colors = image.colorTable();
    for (qsizetype i = 0; i < colors.size(); ++i) qToLittleEndian<std::uint32_t>(colors[i], out + HeaderSize + i * 4);
    std::memcpy(out + prefix, packed, packedSize);
    return bytes;
}

QImage DecodeCardImage(const QByteArray& bytes) {
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData());
    THeader header;
    if (!ReadHeader(in, bytes.size(), header)) return {};
    const qsizetype prefix = HeaderSize + qsizetype(header.ColorCount) * 4;
    if (bytes.size() < prefix) return {};
    QImage image(int(header.Width), int(header.Height), static_cast<QImage::Format>(header.Format));
    if (image.isNull() || !MatchesImage(header, image)) return {};

    const std::size_t rawSize = std::size_t(header.RowBytes) * header.Height;
    const unsigned long long frameSize = ZSTD_getFrameContentSize(in + prefix, std::size_t(bytes.size() - prefix));
    if (frameSize != rawSize) return {};
    uchar* raw = Scratch().Reserve(rawSize);
    const std::size_t unpacked =
        ZSTD_decompressDCtx(DecompressContext(), raw, rawSize, in + prefix, std::size_t(bytes.size() - prefix));
    if (ZSTD_isError(unpacked) || unpacked != rawSize) return {};

    if (header.ColorCount > 0) {
        QList<QRgb> colors(header.ColorCount);
        for (std::uint32_t i = 0; i < header.ColorCount; ++i)
            colors[i] = qFromLittleEndian<std::uint32_t>(in + HeaderSize + i * 4);
        image.setColorTable(colors);
    }
    const int alphaIndex = AlphaByteIndex(image.format());
    for (std::uint32_t y = 0; y < header.Height; ++y)
        UnpackRow(raw + std::size_t(y) * header.RowBytes, image.scanLine(int(y)), header, alphaIndex);
    image.setDotsPerMeterX(header.DotsPerMeterX);
    image.setDotsPerMeterY(header.DotsPerMeterY);
    return image;
}

}  // namespace tavomir
