// Pictures held as indices into a palette of their own colours.
#include "platform/PalettePictures.h"

#include <QHash>

#include <optional>

namespace tavomir {

namespace {

// The picture's own colours as the palette, when there are no more than maxColors of them.
std::optional<QImage> ExactPalette(const QImage& picture, int maxColors) {
    // Both formats hold one 32-bit QRgb per pixel, so the loop below can read either kind of row
    // through the same pointer.
    const QImage source = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const bool opaque = !source.hasAlphaChannel();
    QImage indexed(source.size(), QImage::Format_Indexed8);
    if (indexed.isNull()) return std::nullopt;
    QHash<QRgb, int> indexOf;
    QList<QRgb> table;
    for (int y = 0; y < source.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* indices = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // The top byte of an RGB32 pixel carries no meaning, so it is set to 0xFF: 0x00FF0000
            // and 0xFFFF0000 count as one red, not two entries. With alpha, the same red at two
            // opacities takes two entries.
            const QRgb color = opaque ? pixels[x] | 0xFF000000u : pixels[x];
            auto found = indexOf.constFind(color);
            if (found == indexOf.constEnd()) {
                // Tested before the insertion, so exactly maxColors colours still fit: with 16,
                // the 17th new colour ends the attempt. With at most 256 entries, each index fits
                // the byte it is stored in.
                if (table.size() == maxColors) return std::nullopt;
                found = indexOf.insert(color, int(table.size()));
                table.append(color);
            }
            indices[x] = uchar(found.value());
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

}  // namespace

QList<QRgb> SixteenColorPalette() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage PalettePicture(const QImage& picture, int bitsPerPixel) {
    if (picture.isNull()) return {};
    const int maxColors = 1 << bitsPerPixel;
    // 4 bits allow 16 colours and 8 bits 256. Nothing comes back when there are more, or when the
    // indexed picture could not be allocated.
    if (std::optional<QImage> exact = ExactPalette(picture, maxColors)) return *std::move(exact);
    // Still one byte per pixel; only the colour table is held to 16 entries.
    if (bitsPerPixel <= 4) return picture.convertToFormat(QImage::Format_Indexed8, SixteenColorPalette());
    return picture.convertToFormat(QImage::Format_Indexed8);
}

}  // namespace tavomir
