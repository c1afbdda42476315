// Our PNG encoder on libdeflate.
#include "platform/PngWriter.h"

#include <libdeflate.h>

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tavomir {

namespace {

constexpr double DotsPerMeterPerDpi = 39.370079;
constexpr int MaxPngLevel = 9;

using TBytes = std::vector<std::uint8_t>;

void AppendBigEndian32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Length, type, data and the CRC-32 of type and data.
void AppendChunk(QByteArray& out, const char type[4], const QByteArray& data) {
    AppendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    out.append(type, 4);
    out.append(data);
    const std::uint32_t typeCrc = libdeflate_crc32(0, type, 4);
    AppendBigEndian32(out, libdeflate_crc32(typeCrc, data.constData(), static_cast<std::size_t>(data.size())));
}

QByteArray HeaderChunk(QSize size, bool alpha) {
    QByteArray data;
    AppendBigEndian32(data, static_cast<std::uint32_t>(size.width()));
    AppendBigEndian32(data, static_cast<std::uint32_t>(size.height()));
    data.append(char(8));                 // bits per channel
    data.append(char(alpha ? 6 : 2));     // RGBA or RGB
    data.append(3, char(0));              // deflate, adaptive filtering, no interlace
    return data;
}

QByteArray PhysicalChunk(int dotsPerMeter) {
    QByteArray data;
    AppendBigEndian32(data, static_cast<std::uint32_t>(dotsPerMeter));
    AppendBigEndian32(data, static_cast<std::uint32_t>(dotsPerMeter));
    data.append(char(1));  // unit: metre
    return data;
}

// A picture whose pixels read as QRgb with straight alpha: the picture itself when it is in such a
// format already (a card is), so that no copy of the whole picture is made.
QImage StraightArgbPicture(const QImage& picture) {
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32) return picture;
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// One row of the picture as raw RGB or RGBA bytes, alpha not premultiplied; an opaque format's
// unused byte never reaches the alpha channel.
void RawRow(const QImage& source, int y, bool alpha, std::uint8_t* out) {
    const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    const int width = source.width();
    if (!alpha) {
        for (int x = 0; x < width; ++x, out += 3) {
            out[0] = static_cast<std::uint8_t>(qRed(pixels[x]));
            out[1] = static_cast<std::uint8_t>(qGreen(pixels[x]));
            out[2] = static_cast<std::uint8_t>(qBlue(pixels[x]));
        }
        return;
    }
    const bool opaque = !source.hasAlphaChannel();
    for (int x = 0; x < width; ++x, out += 4) {
        out[0] = static_cast<std::uint8_t>(qRed(pixels[x]));
        out[1] = static_cast<std::uint8_t>(qGreen(pixels[x]));
        out[2] = static_cast<std::uint8_t>(qBlue(pixels[x]));
        out[3] = opaque ? std::uint8_t(255) : static_cast<std::uint8_t>(qAlpha(pixels[x]));
    }
}

std::uint8_t Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
    if (toUp <= toUpLeft) return static_cast<std::uint8_t>(up);
    return static_cast<std::uint8_t>(upLeft);
}

// The predictor of one byte from its left, upper and upper-left neighbours.
template <TPngFilter Filter>
int Predictor(int left, int up, int upLeft) {
    if constexpr (Filter == TPngFilter::Sub) return left;
    else if constexpr (Filter == TPngFilter::Up) return up;
    else if constexpr (Filter == TPngFilter::Average) return (left + up) / 2;
    else if constexpr (Filter == TPngFilter::Paeth) return Paeth(left, up, upLeft);
    else return 0;
}

// Each byte less its predictor (modulo 256). The first pixel has no left neighbours and the
// first row no upper ones (previous is then a row of zeros); the loop over the rest has no tests
// left, which lets the compiler vectorise the simple filters.
template <TPngFilter Filter>
void FilterBytes(const std::uint8_t* row, const std::uint8_t* previous, std::size_t length, std::size_t bytesPerPixel,
                 std::uint8_t* out) {
    const std::size_t head = std::min(length, bytesPerPixel);
    for (std::size_t index = 0; index < head; ++index)
        out[index] = static_cast<std::uint8_t>(row[index] - Predictor<Filter>(0, previous[index], 0));
    for (std::size_t index = head; index < length; ++index)
        out[index] = static_cast<std::uint8_t>(
            row[index] - Predictor<Filter>(row[index - bytesPerPixel], previous[index], previous[index - bytesPerPixel]));
}

// One filtered row: the filter byte, then the filtered bytes.
void FilterRow(TPngFilter filter, const std::uint8_t* row, const std::uint8_t* previous, std::size_t length,
               int bytesPerPixel, std::uint8_t* out) {
    *out++ = static_cast<std::uint8_t>(filter);
    const auto pixelBytes = std::size_t(bytesPerPixel);
    switch (filter) {
        case TPngFilter::None: std::memcpy(out, row, length); break;
        case TPngFilter::Sub: FilterBytes<TPngFilter::Sub>(row, previous, length, pixelBytes, out); break;
        case TPngFilter::Up: FilterBytes<TPngFilter::Up>(row, previous, length, pixelBytes, out); break;
        case TPngFilter::Average: FilterBytes<TPngFilter::Average>(row, previous, length, pixelBytes, out); break;
        case TPngFilter::Paeth: FilterBytes<TPngFilter::Paeth>(row, previous, length, pixelBytes, out); break;
    }
}

// Every row filtered, left uninitialised until written: the rows are the size of the picture.
struct TFilteredRows {
    std::unique_ptr<std::uint8_t[]> Bytes;
    std::size_t Size = 0;
};

TFilteredRows FilteredRows(const QImage& source, bool alpha, TPngFilter filter) {
    const int bytesPerPixel = alpha ? 4 : 3;
    const std::size_t rowLength = std::size_t(source.width()) * std::size_t(bytesPerPixel);
    TFilteredRows filtered{std::make_unique_for_overwrite<std::uint8_t[]>((rowLength + 1) * std::size_t(source.height())),
                           (rowLength + 1) * std::size_t(source.height())};
    TBytes row(rowLength);
    TBytes previous(rowLength, 0);  // the row above the first is all zeros
    for (int y = 0; y < source.height(); ++y) {
        RawRow(source, y, alpha, row.data());
        FilterRow(filter, row.data(), previous.data(), rowLength, bytesPerPixel,
                  filtered.Bytes.get() + std::size_t(y) * (rowLength + 1));
        row.swap(previous);
    }
    return filtered;
}

struct TCompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// One compressor a level and thread, made on first use: making one costs more than a small card.
libdeflate_compressor* CompressorFor(int level) {
    thread_local std::array<std::unique_ptr<libdeflate_compressor, TCompressorDeleter>, MaxPngLevel + 1> compressors;
    auto& compressor = compressors[std::size_t(level)];
    if (!compressor) compressor.reset(libdeflate_alloc_compressor(level));
    return compressor.get();
}

QByteArray Compress(const TFilteredRows& data, int level) {
    libdeflate_compressor* const compressor = CompressorFor(level);
    if (!compressor) return {};
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor, data.Size);
    QByteArray out(static_cast<qsizetype>(bound), Qt::Uninitialized);
    const std::size_t written =
        libdeflate_zlib_compress(compressor, data.Bytes.get(), data.Size, out.data(), bound);
    out.truncate(static_cast<qsizetype>(written));
    out.squeeze();  // the bound is the size of the rows, many times what a card compresses to
    return out;
}

}  // namespace

int DpiToDotsPerMeter(int dpi) { return static_cast<int>(std::lround(dpi * DotsPerMeterPerDpi)); }
int DotsPerMeterToDpi(int dotsPerMeter) { return static_cast<int>(std::lround(dotsPerMeter / DotsPerMeterPerDpi)); }

TPngEncoded EncodePng(const QImage& picture, const TPngOptions& options) {
    if (picture.isNull()) return {};
    const QImage source = StraightArgbPicture(picture);
    TPngEncoded encoded;
    encoded.ImageData = Compress(FilteredRows(source, options.Alpha, options.Filter),
                                 std::clamp(options.Level, 0, MaxPngLevel));
    if (encoded.ImageData.isEmpty()) return {};
    encoded.File = PngFileFromRows(source.size(), options, encoded.ImageData);
    return encoded;
}

QByteArray PngFileFromRows(QSize size, const TPngOptions& options, const QByteArray& imageData) {
    QByteArray file;
    file.reserve(imageData.size() + 128);
    file.append("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(file, "IHDR", HeaderChunk(size, options.Alpha));
    if (options.DotsPerMeter > 0) AppendChunk(file, "pHYs", PhysicalChunk(options.DotsPerMeter));
    AppendChunk(file, "IDAT", imageData);
    AppendChunk(file, "IEND", {});
    return file;
}

}  // namespace tavomir
