// The resolution stored in image files (BMP and PNG in pixels per metre, JPEG as a JFIF density
// or EXIF), and the EXIF orientation of photographs.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

// Dots per inch on each axis; 0 where the file says nothing.
struct TImageDpi {
    int X = 0;
    int Y = 0;
};

// Both pixels-per-metre fields of a BMP header; the whole 32-bit fields are read.
TImageDpi ReadBmpDpi(const QByteArray& bytes);
// The pHYs chunk of a PNG when its unit is the metre.
TImageDpi ReadPngDpi(const QByteArray& bytes);
// The JFIF density found in the first 50 bytes; a density in dots per cm is converted.
TImageDpi ReadJpegDpi(const QByteArray& bytes);

// The EXIF XResolution and YResolution of a JPEG's bytes when they are whole numbers.
TImageDpi ReadExifDpi(const QByteArray& bytes);
// An EXIF block ("Exif", two zero bytes and the TIFF structure, as an APP1 marker holds it)
// that gives the resolution in dots per inch; for JPEG files that have no JFIF header.
QByteArray ExifResolutionBlock(int dpi);

// The resolution of an image file by its extension (".bmp", ".png", ".jpg", ".jpeg"), the EXIF
// resolution when that gives none; 0 for a missing file or any other kind.
int ReadImageDpi(const QString& fileName);
// The EXIF XResolution as a whole number; 0 when absent or not whole.
int ReadExifXResolution(const QString& fileName);

// Sets both pixels-per-metre fields of a BMP file in place.
TFileResult WriteBmpDpi(const QString& fileName, int dpi);
// Sets the JFIF density (dots per inch) of a JPEG file in place; the file's length stays.
// Fails when no JFIF header stands in the first 50 bytes.
TFileResult WriteJpegDpi(const QString& fileName, int dpiX, int dpiY);

// The turn and mirrors that the EXIF orientation of a photograph asks for.
struct TExifOrientation {
    int Angle = 0;  // 0, 90, 180 or 270 degrees
    bool MirrorHorizontally = false;
    bool MirrorVertically = false;
};
// False when the file has no readable EXIF data; the orientation stays as given when the EXIF
// data has no orientation tag.
bool ReadExifOrientation(const QString& fileName, TExifOrientation& orientation);
// The turn and mirrors of an EXIF orientation value (1 .. 8; any other is upright).
TExifOrientation OrientationOfExifValue(int value);

}  // namespace tavomir
