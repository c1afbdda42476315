// The output's image loaders before the output exists: PNG files with alpha are read through
// Qt's reader, the other loaders load nothing yet.
#include "deck/OutputImageServices.h"

#include <QFileInfo>
#include <QImageReader>

namespace tavomir {

QImage LoadJpegAsBitmap(const QString&, int, int) { return {}; }

QImage LoadWebpAsBitmap(const QString&, bool& converted) {
    converted = false;
    return {};
}

// Only a regular file is read: a FIFO named as a picture would block the run for ever.
bool ReadPngFileToBitmap32(QImage& picture, const QString& fileName, bool& hasPalette, bool& hasTransparency) {
    const QImage read = QFileInfo(fileName).isFile() ? QImageReader(fileName, "png").read() : QImage();
    hasPalette = read.format() == QImage::Format_Indexed8 || read.format() == QImage::Format_Mono;
    hasTransparency = read.hasAlphaChannel();
    picture = read.isNull() ? QImage() : read.convertToFormat(QImage::Format_ARGB32);
    return !picture.isNull();
}

}  // namespace tavomir
