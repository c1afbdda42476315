// QR code symbols through libqrencode.
#include "platform/QrSymbols.h"

#include <qrencode.h>

#include <memory>

namespace tavomir {

namespace {

struct TQrCodeFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

std::optional<TQrSymbol> EncodeQrSymbol(const QByteArray& bytes) {
    if (bytes.isEmpty()) return std::nullopt;
    const std::unique_ptr<QRcode, TQrCodeFree> code(QRcode_encodeData(
        static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_L));
    if (!code) return std::nullopt;
    TQrSymbol symbol;
    symbol.Size = code->width;
    const std::size_t count = static_cast<std::size_t>(code->width) * code->width;
    symbol.Dark.resize(count);
    // Bit 0 of each module byte is its colour; the other bits describe its role in the symbol.
    for (std::size_t index = 0; index < count; ++index) symbol.Dark[index] = (code->data[index] & 1) != 0;
    return symbol;
}

}  // namespace tavomir
