// BMP files written by our own encoder: 4- and 8-bit palette, 16-bit (5-6-5) or 24-bit pixels,
// bottom row first, rows padded to four bytes, the resolution in both pixels-per-metre fields.
#include <QtEndian>

#include <functional>

#include "platform/ImageWriters.h"
#include "platform/PalettePictures.h"
#include "platform/PngWriter.h"

namespace tavomir {

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr std::uint32_t BitFields = 3;  // the compression code of pixels laid out by colour masks

void Put16(QByteArray& out, std::uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void Put32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// What lies between the info header and the pixels: the palette (blue, green, red, 0 each) or
// the three colour masks of 16-bit pixels.
QByteArray ColorTableOf(const QImage& picture, int bitsPerPixel) {
    QByteArray table;
    if (bitsPerPixel == 16) {
        Put32(table, 0xF800);
        Put32(table, 0x07E0);
        Put32(table, 0x001F);
    } else if (bitsPerPixel <= 8) {
        for (const QRgb color : picture.colorTable()) Put32(table, color & 0xFFFFFF);
    }
    return table;
}

// One row's pixels, unpadded.
void AppendRow(QByteArray& out, const QImage& picture, int y, int bitsPerPixel) {
    const int width = picture.width();
    if (bitsPerPixel == 8) {
        out.append(reinterpret_cast<const char*>(picture.constScanLine(y)), width);
    } else if (bitsPerPixel == 4) {
        const uchar* indices = picture.constScanLine(y);
        for (int x = 0; x < width; x += 2)
            out.append(char(((indices[x] & 0x0F) << 4) | (x + 1 < width ? indices[x + 1] & 0x0F : 0)));
    } else if (bitsPerPixel == 16) {
        const auto* pixels = reinterpret_cast<const quint16*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x) Put16(out, pixels[x]);
    } else {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.append(char(qBlue(pixels[x])));
            out.append(char(qGreen(pixels[x])));
            out.append(char(qRed(pixels[x])));
        }
    }
}

// The picture in the layout of the pixels written: indices, 5-6-5 words or 32-bit colours.
QImage PictureForBits(const QImage& source, int bitsPerPixel) {
    if (bitsPerPixel <= 8) return PalettePicture(source, bitsPerPixel);
    if (bitsPerPixel == 16) return source.convertToFormat(QImage::Format_RGB16);
    return source.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QByteArray EncodeBmp(const QImage& source, int dpi, int bitsPerPixel) {
    if (source.isNull()) return {};
    if (bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16) bitsPerPixel = 24;
    const QImage picture = PictureForBits(source, bitsPerPixel);
    const QByteArray colorTable = ColorTableOf(picture, bitsPerPixel);
    const std::uint32_t rowBytes = (std::uint32_t(picture.width()) * std::uint32_t(bitsPerPixel) + 31) / 32 * 4;
    const std::uint32_t imageBytes = rowBytes * std::uint32_t(picture.height());
    const std::uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize + std::uint32_t(colorTable.size());
    const std::uint32_t dotsPerMeter = std::uint32_t(DpiToDotsPerMeter(dpi));
    QByteArray out;
    out.reserve(qsizetype(pixelOffset + imageBytes));
    out.append("BM", 2);
    Put32(out, pixelOffset + imageBytes);
    Put32(out, 0);
    Put32(out, pixelOffset);
    Put32(out, InfoHeaderSize);
    Put32(out, std::uint32_t(picture.width()));
    Put32(out, std::uint32_t(picture.height()));
    Put16(out, 1);  // planes
    Put16(out, std::uint16_t(bitsPerPixel));
    Put32(out, bitsPerPixel == 16 ? BitFields : 0);  // otherwise no compression
    Put32(out, imageBytes);
    Put32(out, dotsPerMeter);
    Put32(out, dotsPerMeter);
    Put32(out, bitsPerPixel <= 8 ? std::uint32_t(picture.colorCount()) : 0);  // colours used
    Put32(out, 0);
    out.append(colorTable);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const qsizetype rowStart = out.size();
        AppendRow(out, picture, y, bitsPerPixel);
        out.append(qsizetype(rowBytes) - (out.size() - rowStart), '\0');
    }
    return out;
}

}  // namespace tavomir
