// The bitmap of a QR code: one pixel per module.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

namespace tavomir {

// The text's characters up to code 255 as bytes (ISO-8859-1), the others left out, encoded at
// error-correction level L; quietZone modules of background around the symbol (0 to 100, else
// 4). A 24-bit bitmap (RGB32), the symbol upright; null when the text gives no bytes or is too
// long for any symbol.
QImage MakeQrBitmap(const QString& text, int quietZone, QRgb moduleColor, QRgb backgroundColor);

// The text's characters up to code 255 as bytes, in order.
QByteArray QrLatin1Bytes(const QString& text);

}  // namespace tavomir
