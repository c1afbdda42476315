// Image files read into pictures through the field's libraries, the format told from the
// content: BMP, JPEG (libjpeg-turbo, CMYK included), PNG (libpng), GIF (giflib), TIFF (libtiff)
// and WebP (libwebp, in this process).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "platform/PixelBudget.h"

namespace tavomir {

// The largest picture a reader decodes: a file that claims more is refused before any memory is
// taken for it. A build refuses pictures over its card's budget before it asks a reader.
constexpr qint64 MaxImagePixels = MaxPicturePixels;
// The largest image file read whole; image files may be large, and the readers refuse pictures
// above MaxImagePixels anyway.
constexpr qint64 MaxImageFileSize = qint64(512) << 20;

struct TLoadedImage {
    QImage Picture;          // ARGB32 (non-premultiplied); null when the bytes were not readable
    QString Type;            // the detected kind, ".png" and the like
    bool HasAlpha = false;   // the file carries transparency
    bool HasPalette = false; // a PNG with a palette
    int DpiX = 0;            // the stored resolution in dots per inch; 0 when none
    int DpiY = 0;
};

// Colour spaces a JPEG can be forced into before it is decoded (0 keeps what the file says).
enum class TJpegColorSpace { Auto = 0, Gray = 1, Rgb = 2, Cmyk = 3, YCbCr = 4, YCbCrK = 5, Ycck = 6 };

TLoadedImage DecodeImage(const QByteArray& bytes, TJpegColorSpace jpegSpace = TJpegColorSpace::Auto);
// The file read whole and decoded by its content; a null picture when it cannot be read.
TLoadedImage LoadImageFile(const QString& fileName, TJpegColorSpace jpegSpace = TJpegColorSpace::Auto);

// The size a picture's header claims, read without decoding it; an empty size when the bytes are
// of no kind the readers know or their header cannot be read.
QSize ClaimedImageSize(const QByteArray& bytes);
// The same for a file; an empty size when it is no regular file or cannot be read.
QSize ClaimedImageFileSize(const QString& fileName);
QSize ReadJpegSize(const QByteArray& bytes);
QSize ReadTiffSize(const QByteArray& bytes);

// The single readers, each of the bytes of a whole file.
TLoadedImage DecodeBmp(const QByteArray& bytes);
TLoadedImage DecodePng(const QByteArray& bytes);
TLoadedImage DecodeJpeg(const QByteArray& bytes, TJpegColorSpace space);
TLoadedImage DecodeGif(const QByteArray& bytes);
TLoadedImage DecodeTiff(const QByteArray& bytes);
TLoadedImage DecodeWebp(const QByteArray& bytes);

// The ICC profile a JPEG file carries; empty when it has none or cannot be read.
QByteArray ReadJpegIccProfile(const QString& fileName);

}  // namespace tavomir
