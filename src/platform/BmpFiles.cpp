// BMP files written by our own encoder: 24 bits a pixel, bottom row first, rows padded to four
// bytes, the resolution in both pixels-per-metre fields.
#include <QtEndian>

#include "platform/ImageWriters.h"
#include "platform/PngWriter.h"

namespace tavomir {

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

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

}  // namespace

QByteArray EncodeBmp(const QImage& source, int dpi) {
    if (source.isNull()) return {};
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t rowBytes = (std::uint32_t(picture.width()) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * std::uint32_t(picture.height());
    const std::uint32_t dotsPerMeter = std::uint32_t(DpiToDotsPerMeter(dpi));
    QByteArray out;
    out.reserve(qsizetype(FileHeaderSize + InfoHeaderSize + imageBytes));
    out.append("BM", 2);
    Put32(out, FileHeaderSize + InfoHeaderSize + imageBytes);
    Put32(out, 0);
    Put32(out, FileHeaderSize + InfoHeaderSize);
    Put32(out, InfoHeaderSize);
    Put32(out, std::uint32_t(picture.width()));
    Put32(out, std::uint32_t(picture.height()));
    Put16(out, 1);   // planes
    Put16(out, 24);  // bits a pixel
    Put32(out, 0);   // no compression
    Put32(out, imageBytes);
    Put32(out, dotsPerMeter);
    Put32(out, dotsPerMeter);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const qsizetype rowStart = out.size();
        for (int x = 0; x < picture.width(); ++x) {
            out.append(char(qBlue(pixels[x])));
            out.append(char(qGreen(pixels[x])));
            out.append(char(qRed(pixels[x])));
        }
        out.append(qsizetype(rowBytes) - (out.size() - rowStart), '\0');
    }
    return out;
}

}  // namespace tavomir
