// The output's image loaders before the output exists: PNG files with alpha are read through
// Qt's reader, the other loaders load nothing yet.
#include "deck/OutputImageServices.h"

#include <QImageReader>

namespace tavomir {

QImage LoadJpegAsBitmap(const QString&, int, int) { return {}; }

QImage LoadWebpAsBitmap(const QString&, bool& converted) {
    converted = false;
    return {};
}

bool ReadPngFileToBitmap32(QImage& picture, const QString& fileName, bool& hasPalette, bool& hasTransparency) {
    QImageReader reader(fileName, "png");
    const QImage read = reader.read();
    hasPalette = read.format() == QImage::Format_Indexed8 || read.format() == QImage::Format_Mono;
    hasTransparency = read.hasAlphaChannel();
    picture = read.isNull() ? QImage() : read.convertToFormat(QImage::Format_ARGB32);
    return !picture.isNull();
}

}  // namespace tavomir
