// Image files written from pictures: BMP (our own, with its resolution), JPEG (libjpeg-turbo,
// RGB, grey or CMYK with an ICC profile), TIFF (libtiff, RGB or CMYK, one or several pages).
// Each encoder gives the bytes of a whole file; the caller writes them under a temporary name
// and renames, so a failed write never leaves half a file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <functional>

#include "platform/ImageReaders.h"

namespace tavomir {

// A 24-bit BMP with both pixels-per-metre fields set from the resolution.
QByteArray EncodeBmp(const QImage& picture, int dpi);

struct TJpegOptions {
    int Quality = 80;                             // clamped to 1 .. 100
    TJpegColorSpace Space = TJpegColorSpace::Auto;  // Auto writes YCbCr; CMYK stores Adobe's inverted inks
    QByteArray IccProfile;                        // embedded when not empty; a CMYK profile converts the colours
    int Dpi = 0;                                  // the JFIF density in dots per inch; 0 leaves it unset
};
// Empty when the picture is null or the encoder failed.
QByteArray EncodeJpeg(const QImage& picture, const TJpegOptions& options);

struct TTiffOptions {
    bool Cmyk = false;
    int Dpi = 0;
    QByteArray IccProfile;  // embedded when not empty
};
// One page.
QByteArray EncodeTiff(const QImage& picture, const TTiffOptions& options);
// One page per picture the source gives, in order, each tagged as page n of count; the source is
// asked for the pictures one at a time so that a long deck is never held whole.
QByteArray EncodeMultipageTiff(int count, const std::function<QImage(int index)>& page, const TTiffOptions& options);
// Rows per strip: as many as fit in 262,144 bytes at three bytes a pixel, at least 1, at most
// the height.
int TiffRowsPerStrip(int width, int height);

// The inks of a colour without a profile: K is the smallest complement, C, M and Y the
// complements less K.
void RgbToCmykInks(QRgb pixel, std::uint8_t inks[4]);

}  // namespace tavomir
