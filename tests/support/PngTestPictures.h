// A picture that leads each PNG row filter down every one of its ways, and the filter bytes of
// the rows of a PNG file, for the tests of the PNG writer and of the card files written with it.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace tavomir::testing {

// The PNG file of a square picture of one colour: any stretch or filter keeps its colour.
inline QByteArray OneColourPng(int side, QColor colour) {
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// 263 pixels wide (odd, and wider than 256 so that every byte value of each channel shows in one
// row), in bands of eight rows: every byte value, flat blocks with sharp edges, gradients across,
// down and along both diagonals, and noise, whose neighbours make Average round down and Paeth
// pick each of its three predictors and settle each of its ties.
inline QImage VariedPicture(bool withAlpha) {
    constexpr int Width = 263, Height = 56;
    QImage picture(Width, Height, QImage::Format_ARGB32);
    std::uint32_t noise = 12345;
    for (int y = 0; y < Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int random = int(noise >> 8);
            int red = 0, green = 0, blue = 0;
            int alpha = (x * 53 + y * 7) % 256;
            switch (y / 8) {
                case 0: red = x % 256, green = (x * 3 + y) % 256, blue = 255 - x % 256; break;
                case 1: {
                    const bool light = ((x / 9) + (y / 3)) % 2 == 0;
                    red = light ? 255 : 0, green = light ? 250 : 3, blue = x < Width / 2 ? 128 : 0;
                    alpha = light ? 255 : 0;
                    break;
                }
                case 2: red = x * 255 / (Width - 1), green = 255 - red, blue = 77; break;
                case 3: red = green = y * 31 % 256, blue = 255 - red; break;
                case 4: red = (x + y * 3) % 256, green = (x * 2 + y) % 256, blue = (x + y * 9) % 256; break;
                case 5: red = (x - y * 5) & 255, green = (y * 7 - x) & 255, blue = (x * 5 - y * 11) & 255; break;
                default:
                    red = random & 255, green = (random >> 8) & 255, blue = (random >> 16) & 255;
                    alpha = (random >> 3) & 255;
            }
            line[x] = qRgba(red, green, blue, withAlpha ? alpha : 255);
        }
    }
    return picture;
}

// The filter byte of every row of a PNG file of 8-bit RGB or RGBA rows, not interlaced; empty
// when the file cannot be read so.
inline std::vector<int> PngRowFilters(const QByteArray& file) {
    const auto number = [&file](qsizetype at) {
        return qFromBigEndian<std::uint32_t>(reinterpret_cast<const uchar*>(file.constData() + at));
    };
    if (!file.startsWith("\x89PNG\r\n\x1a\n")) return {};
    std::uint32_t width = 0, height = 0, bytesPerPixel = 0;
    QByteArray stream;
    for (qsizetype at = 8; at + 12 <= file.size();) {
        const qsizetype length = number(at);
        const QByteArray type = file.mid(at + 4, 4);
        if (at + 12 + length > file.size()) return {};
        if (type == "IHDR" && length >= 13) {
            width = number(at + 8);
            height = number(at + 12);
            const char colorType = file[at + 17];
            bytesPerPixel = file[at + 16] != 8 ? 0 : colorType == 2 ? 3 : colorType == 6 ? 4 : 0;
        } else if (type == "IDAT") {
            stream += file.mid(at + 8, length);
        }
        at += 12 + length;
    }
    if (bytesPerPixel == 0) return {};
    const std::size_t rowLength = 1 + std::size_t(width) * bytesPerPixel;
    std::vector<unsigned char> rows(rowLength * height);
    uLongf size = uLongf(rows.size());
    if (uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(stream.constData()), uLong(stream.size())) != Z_OK ||
        size != rows.size())
        return {};
    std::vector<int> filters;
    for (std::size_t row = 0; row < height; ++row) filters.push_back(rows[row * rowLength]);
    return filters;
}

}  // namespace tavomir::testing
