// The output's image services before the output exists: nothing is written, nothing loaded.
#include "deck/OutputImageServices.h"

namespace tavomir {

bool CreatePlaceholderImage(const QString&, bool, const QString&, const QString&) { return false; }

QImage LoadJpegAsBitmap(const QString&, int, int) { return {}; }

QImage LoadWebpAsBitmap(const QString&, bool& converted) {
    converted = false;
    return {};
}

bool ReadPngFileToBitmap32(QImage& picture, const QString&, bool& hasPalette, bool& hasTransparency) {
    picture = QImage();
    hasPalette = false;
    hasTransparency = false;
    return false;
}

}  // namespace tavomir
