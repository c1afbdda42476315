// The records a deck keeps in its tables.
#include "vocabulary/DeckRecords.h"

namespace tavomir {

TObjLayer::TObjLayer(int width, int height) : Image(width, height, QImage::Format_RGB32) {
    if (!Image.isNull()) Image.fill(Qt::black);
}

}  // namespace tavomir
