// One entry of a deck's image cache: a loaded picture with the file name and date it came from.
#include "vocabulary/TCacheImg.h"

namespace tavomir {

TCacheImg::TCacheImg(bool opaque) {
    if (opaque) Bitmap24.emplace();
    else Bitmap32.emplace();
}

void TCacheImg::Clear() {
    Bitmap24.reset();
    Bitmap32.reset();
    FileName.clear();
    Date = 0.0;
}

qint64 TCacheImg::MemorySize() const {
    const std::optional<QImage>& picture = Bitmap24 ? Bitmap24 : Bitmap32;
    if (!picture) return 0;
    return qint64(picture->width()) * picture->height() * 3;
}

}  // namespace tavomir
