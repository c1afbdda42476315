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
#include <functional>
#include <memory>
#include <vector>

#include "platform/PalettePictures.h"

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

QByteArray HeaderChunk(QSize size, const TPngOptions& options) {
    QByteArray data;
    AppendBigEndian32(data, static_cast<std::uint32_t>(size.width()));
    AppendBigEndian32(data, static_cast<std::uint32_t>(size.height()));
    if (options.PaletteBits > 0) {
        data.append(char(options.PaletteBits));  // bits an index
        data.append(char(3));                    // palette
    } else {
        data.append(char(8));                       // bits per channel
        data.append(char(options.Alpha ? 6 : 2));   // RGBA or RGB
    }
    data.append(3, char(0));              // deflate, adaptive filtering, no interlace
    return data;
}

// The palette's colours, and their alphas up to the last one that is not opaque (none when all
// are).
QByteArray PaletteChunk(const QList<QRgb>& palette) {
    QByteArray data;
    for (const QRgb color : palette) {
        data.append(char(qRed(color)));
        data.append(char(qGreen(color)));
        data.append(char(qBlue(color)));
    }
    return data;
}

QByteArray PaletteAlphaChunk(const QList<QRgb>& palette) {
    qsizetype count = palette.size();
    while (count > 0 && qAlpha(palette[count - 1]) == 255) --count;
    QByteArray data;
    for (qsizetype index = 0; index < count; ++index) data.append(char(qAlpha(palette[index])));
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

// The rows of a picture as the filters see them: their length in bytes, the bytes a pixel that
// the filters step back by, and how one row is made.
struct TRawRows {
    std::size_t RowLength = 0;
    int BytesPerPixel = 1;
    std::function<void(int y, std::uint8_t* out)> Fill;
};

TFilteredRows FilteredRows(const TRawRows& raw, int height, TPngFilter filter) {
    const std::size_t rowLength = raw.RowLength;
    TFilteredRows filtered{std::make_unique_for_overwrite<std::uint8_t[]>((rowLength + 1) * std::size_t(height)),
                           (rowLength + 1) * std::size_t(height)};
    TBytes row(rowLength);
    TBytes previous(rowLength, 0);  // the row above the first is all zeros
    for (int y = 0; y < height; ++y) {
        raw.Fill(y, row.data());
        FilterRow(filter, row.data(), previous.data(), rowLength, raw.BytesPerPixel,
                  filtered.Bytes.get() + std::size_t(y) * (rowLength + 1));
        row.swap(previous);
    }
    return filtered;
}

TRawRows TrueColorRows(const QImage& source, bool alpha) {
    const int bytesPerPixel = alpha ? 4 : 3;
    return {std::size_t(source.width()) * std::size_t(bytesPerPixel), bytesPerPixel,
            [&source, alpha](int y, std::uint8_t* out) { RawRow(source, y, alpha, out); }};
}

// Indices of 8 bits, or two of 4 bits a byte with the left pixel in the high half; the filters
// step back by one byte either way.
TRawRows IndexRows(const QImage& indexed, int bits) {
    const int width = indexed.width();
    if (bits == 8)
        return {std::size_t(width), 1, [&indexed, width](int y, std::uint8_t* out) {
                    std::memcpy(out, indexed.constScanLine(y), std::size_t(width));
                }};
    return {std::size_t(width + 1) / 2, 1, [&indexed, width](int y, std::uint8_t* out) {
                const uchar* indices = indexed.constScanLine(y);
                std::memset(out, 0, std::size_t(width + 1) / 2);
                for (int x = 0; x < width; ++x) out[x / 2] |= std::uint8_t((indices[x] & 0x0F) << (x % 2 == 0 ? 4 : 0));
            }};
}

struct TCompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// One compressor a level and thread, made on first use: making one costs more than a small card.
using TCompressors = std::array<std::unique_ptr<libdeflate_compressor, TCompressorDeleter>, MaxPngLevel + 1>;

TCompressors& ThreadCompressors() {
    thread_local TCompressors compressors;
    return compressors;
}

libdeflate_compressor* CompressorFor(int level) {
    auto& compressor = ThreadCompressors()[std::size_t(level)];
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

void ReleasePngCompressors() {
    for (auto& compressor : ThreadCompressors()) compressor.reset();
}

int DpiToDotsPerMeter(int dpi) { return static_cast<int>(std::lround(dpi * DotsPerMeterPerDpi)); }
int DotsPerMeterToDpi(int dotsPerMeter) { return static_cast<int>(std::lround(dotsPerMeter / DotsPerMeterPerDpi)); }

namespace {

QByteArray PngFile(QSize size, const TPngOptions& options, const QList<QRgb>& palette, const QByteArray& imageData) {
    QByteArray file;
    file.reserve(imageData.size() + 128 + palette.size() * 4);
    file.append("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(file, "IHDR", HeaderChunk(size, options));
    if (options.DotsPerMeter > 0) AppendChunk(file, "pHYs", PhysicalChunk(options.DotsPerMeter));
    if (options.PaletteBits > 0) {
        AppendChunk(file, "PLTE", PaletteChunk(palette));
        if (const QByteArray alphas = PaletteAlphaChunk(palette); !alphas.isEmpty()) AppendChunk(file, "tRNS", alphas);
    }
    AppendChunk(file, "IDAT", imageData);
    AppendChunk(file, "IEND", {});
    return file;
}

TPngEncoded EncodePalettePng(const QImage& picture, const TPngOptions& options) {
    const QImage indexed = PalettePicture(picture, options.PaletteBits);
    if (indexed.isNull()) return {};
    const QByteArray rows = Compress(FilteredRows(IndexRows(indexed, options.PaletteBits), indexed.height(), options.Filter),
                                     std::clamp(options.Level, 0, MaxPngLevel));
    if (rows.isEmpty()) return {};
    return {PngFile(indexed.size(), options, indexed.colorTable(), rows), {}};
}

}  // namespace

TPngEncoded EncodePng(const QImage& picture, const TPngOptions& options) {
    if (picture.isNull()) return {};
    if (options.PaletteBits == 4 || options.PaletteBits == 8) return EncodePalettePng(picture, options);
    TPngOptions trueColor = options;
    trueColor.PaletteBits = 0;
    const QImage source = StraightArgbPicture(picture);
    TPngEncoded encoded;
    encoded.ImageData = Compress(FilteredRows(TrueColorRows(source, trueColor.Alpha), source.height(), trueColor.Filter),
                                 std::clamp(trueColor.Level, 0, MaxPngLevel));
    if (encoded.ImageData.isEmpty()) return {};
    encoded.File = PngFileFromRows(source.size(), trueColor, encoded.ImageData);
    return encoded;
}

QByteArray PngFileFromRows(QSize size, const TPngOptions& options, const QByteArray& imageData) {
    TPngOptions trueColor = options;
    trueColor.PaletteBits = 0;
    return PngFile(size, trueColor, {}, imageData);
}

}  // namespace tavomir
