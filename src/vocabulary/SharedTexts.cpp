/*
 * Makes a tail by moving the begin of a second reference to the same storage, and compares texts
 * by address and size, not by characters.
 */
#include "vocabulary/SharedTexts.h"

namespace tavomir {

QString SharedTail(const QString& text, qsizetype position) {
    if (position <= 0) return text;
    if (position >= text.size()) return {};
    QString::DataPointer tail = text.data_ptr();  // another reference to the same storage
    tail.setBegin(tail.data() + position);
    tail.size -= position;
    return QString(std::move(tail));
}

bool IsSameSharedText(const QString& first, const QString& second) {
    return first.isSharedWith(second) && first.constData() == second.constData() && first.size() == second.size();
}

}  // namespace tavomir
