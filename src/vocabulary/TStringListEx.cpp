// Exact search in the list of directive names.
#include "vocabulary/TStringListEx.h"

namespace tavomir {

bool TStringListEx::Find(QStringView text, int& index) const {
    for (qsizetype position = 0; position < FItems.size(); ++position) {
        if (QStringView(FItems[position]) == text) {
            index = static_cast<int>(position);
            return true;
        }
    }
    index = -1;
    return false;
}

int TStringListEx::IndexOf(QStringView text) const {
    int index = -1;
    Find(text, index);
    return index;
}

}  // namespace tavomir
