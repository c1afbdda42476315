// Image files written from pictures: BMP (our own, with its resolution; 4, 8, 16 or 24 bits),
// JPEG (libjpeg-turbo, RGB, grey or CMYK with an ICC profile), TIFF (libtiff, RGB, 4- or 8-bit
// palette or CMYK with an ICC profile, one or several pages).
// Each encoder gives the bytes of a whole file; the caller writes them under a temporary name
// and renames, so a failed write never leaves half a file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <functional>

#include "platform/ImageReaders.h"

namespace tavomir {

// A BMP with both pixels-per-metre fields set from the resolution: 4 and 8 bits a pixel index
// a palette of the picture's colours, 16 bits hold 5-6-5 colours, any other count writes 24 bits.
QByteArray EncodeBmp(const QImage& picture, int dpi, int bitsPerPixel = 24);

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
    // Embedded when it describes the colours stored: a CMYK profile in a CMYK file, whose inks
    // it then makes; an RGB profile in an RGB file.
    QByteArray IccProfile;
    // 4 or 8: an RGB page as indices into a palette of its colours; any other count, and every
    // CMYK page, 8 bits a sample.
    int BitsPerPixel = 24;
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
