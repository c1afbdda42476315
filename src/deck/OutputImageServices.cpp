// The output's image loaders before the output exists: nothing is loaded.
#include "deck/OutputImageServices.h"

namespace tavomir {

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
