// Our PNG encoder on libdeflate.
#include "platform/PngWriter.h"

#include <libdeflate.h>

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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
    QByteArray typed(type, 4);
    typed.append(data);
    out.append(typed);
    AppendBigEndian32(out, libdeflate_crc32(0, typed.constData(), static_cast<std::size_t>(typed.size())));
}

QByteArray HeaderChunk(const QImage& picture, bool alpha) {
    QByteArray data;
    AppendBigEndian32(data, static_cast<std::uint32_t>(picture.width()));
    AppendBigEndian32(data, static_cast<std::uint32_t>(picture.height()));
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
    const bool opaque = !source.hasAlphaChannel();
    for (int x = 0; x < width; ++x) {
        *out++ = static_cast<std::uint8_t>(qRed(pixels[x]));
        *out++ = static_cast<std::uint8_t>(qGreen(pixels[x]));
        *out++ = static_cast<std::uint8_t>(qBlue(pixels[x]));
        if (alpha) *out++ = opaque ? std::uint8_t(255) : static_cast<std::uint8_t>(qAlpha(pixels[x]));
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

// One filtered row: the filter byte, then each byte less its predictor (modulo 256).
void FilterRow(TPngFilter filter, const std::uint8_t* row, const std::uint8_t* previous, std::size_t length,
               int bytesPerPixel, std::uint8_t* out) {
    *out++ = static_cast<std::uint8_t>(filter);
    for (std::size_t index = 0; index < length; ++index) {
        const int left = index >= std::size_t(bytesPerPixel) ? row[index - bytesPerPixel] : 0;
        const int up = previous ? previous[index] : 0;
        const int upLeft = previous && index >= std::size_t(bytesPerPixel) ? previous[index - bytesPerPixel] : 0;
        int predictor = 0;
        switch (filter) {
            case TPngFilter::None: predictor = 0; break;
            case TPngFilter::Sub: predictor = left; break;
            case TPngFilter::Up: predictor = up; break;
            case TPngFilter::Average: predictor = (left + up) / 2; break;
            case TPngFilter::Paeth: predictor = Paeth(left, up, upLeft); break;
        }
        out[index] = static_cast<std::uint8_t>(row[index] - predictor);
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
    TBytes previous(rowLength);
    for (int y = 0; y < source.height(); ++y) {
        RawRow(source, y, alpha, row.data());
        FilterRow(filter, row.data(), y > 0 ? previous.data() : nullptr, rowLength, bytesPerPixel,
                  filtered.Bytes.get() + std::size_t(y) * (rowLength + 1));
        row.swap(previous);
    }
    return filtered;
}

struct TCompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

QByteArray Compress(const TFilteredRows& data, int level) {
    std::unique_ptr<libdeflate_compressor, TCompressorDeleter> compressor(libdeflate_alloc_compressor(level));
    if (!compressor) return {};
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), data.Size);
    QByteArray out(static_cast<qsizetype>(bound), Qt::Uninitialized);
    const std::size_t written =
        libdeflate_zlib_compress(compressor.get(), data.Bytes.get(), data.Size, out.data(), bound);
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
    QByteArray& file = encoded.File;
    file.append("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(file, "IHDR", HeaderChunk(source, options.Alpha));
    if (options.DotsPerMeter > 0) AppendChunk(file, "pHYs", PhysicalChunk(options.DotsPerMeter));
    AppendChunk(file, "IDAT", encoded.ImageData);
    AppendChunk(file, "IEND", {});
    return encoded;
}

}  // namespace tavomir
