// A result text with the size bound of one script line.
#include "labels/TBoundedText.h"

namespace tavomir {

bool TBoundedText::Append(QStringView piece) {
    if (FOverflowed || piece.size() > MaxSize - FText.size()) {
        FOverflowed = true;
        return false;
    }
    FText += piece;
    return true;
}

bool TBoundedText::AddItem(QStringView item, QStringView separator) {
    if (FItems > 0 && !Append(separator)) return false;
    if (!Append(item)) return false;
    ++FItems;
    return true;
}

}  // namespace tavomir
