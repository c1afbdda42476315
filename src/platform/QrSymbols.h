// QR code symbols encoded by libqrencode: the module matrix of a text given as bytes.
#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace tavomir {

// A square symbol of Size x Size modules, without a quiet zone.
struct TQrSymbol {
    int Size = 0;
    std::vector<bool> Dark;  // row by row

    bool IsDark(int row, int column) const { return Dark[static_cast<std::size_t>(row) * Size + column]; }
};

// The bytes in byte mode at error-correction level L, in the smallest version that holds them;
// none for an empty text or one longer than the largest symbol holds.
std::optional<TQrSymbol> EncodeQrSymbol(const QByteArray& bytes);

}  // namespace tavomir
