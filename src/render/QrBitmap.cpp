// QR code bitmaps from texts.
#include "render/QrBitmap.h"

#include <optional>

#include "platform/QrSymbols.h"

namespace tavomir {

namespace {

// Narrows a text to single bytes, has them encoded as a symbol and paints its dark modules over a
// background-filled image.
constexpr int DefaultQuietZone = 4;
constexpr int MaxQuietZone = 100;

}  // namespace

// ExecQrCode calls this again after a null bitmap, to tell a text that is too long from one
// without bytes.
QByteArray QrLatin1Bytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text)
        if (character.unicode() <= 0xFF) bytes.append(static_cast<char>(character.unicode()));
    return bytes;
}

QImage MakeQrBitmap(const QString& text, int quietZone, QRgb moduleColor, QRgb backgroundColor) {
    const std::optional<TQrSymbol> symbol = EncodeQrSymbol(QrLatin1Bytes(text));
    if (!symbol) return {};
    const int margin = quietZone >= 0 && quietZone <= MaxQuietZone ? quietZone : DefaultQuietZone;
    // The margin counts on both sides: 21 modules with a margin of 4 give 29 pixels.
    const int side = symbol->Size + 2 * margin;
    QImage bitmap(side, side, QImage::Format_RGB32);
    // RGB32 pixels keep 0xFF in the top byte, whatever alpha the caller's colour carries.
    bitmap.fill(backgroundColor | 0xFF000000u);
    const QRgb dark = moduleColor | 0xFF000000u;
    for (int row = 0; row < symbol->Size; ++row) {
        // Starting past the left margin lets columns count from the symbol's own edge.
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(row + margin)) + margin;
        for (int column = 0; column < symbol->Size; ++column)
            if (symbol->IsDark(row, column)) line[column] = dark;
    }
    return bitmap;
}

}  // namespace tavomir
