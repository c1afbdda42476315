// What the deck and the frame functions ask of the image code: a placeholder picture for a
// missing file and the loaders of image files, each reading a file in the format its content
// shows.
#pragma once

#include <QImage>
#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

// A 300 x 300 picture of the fill colour, covered when asked with the file's name as written
// (without its extension) in the text colour, saved as BMP, JPEG, PNG or GIF by the extension;
// the reason when it was not written.
TFileResult CreatePlaceholderImage(const QString& fileName, bool writeName, const QString& textColor,
                                   const QString& fillColor);
// A 24-bit picture of any image file (BMP, JPEG, PNG, GIF, TIFF, WebP); the colour-space code
// (0 .. 6) forces how a JPEG's colours are read. A null image when it cannot be read.
QImage LoadImageAsBitmap(const QString& fileName, int colorSpaceCode);
// The colour-space code a JPEG is read with: the alternative reader (option not 0) takes the
// colours the file declares (0), whatever the deck's code says.
int JpegReadingColorSpace(int option, int colorSpaceCode);
// The same for a JPEG file, read as the option says.
QImage LoadJpegAsBitmap(const QString& fileName, int option, int colorSpaceCode);
// The picture of the WebP file; converted tells whether the conversion worked.
QImage LoadWebpAsBitmap(const QString& fileName, bool& converted);
// Loads the PNG file with its alpha into the picture; the two flags tell whether it had a
// palette and transparency. Whether it was loaded.
bool ReadPngFileToBitmap32(QImage& picture, const QString& fileName, bool& hasPalette, bool& hasTransparency);

}  // namespace tavomir
