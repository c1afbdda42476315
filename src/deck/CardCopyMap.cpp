// Reading the copy map's entries.
#include "deck/CardCopyMap.h"

#include "vocabulary/IntegerText.h"

namespace tavomir {

bool IsFirstCopy(const QStringList& copyMap, int index) {
    if (index < 0 || index >= copyMap.size()) return true;
    return copyMap[index] == u"-1";
}

int CopySourceCard(const QStringList& copyMap, int index) {
    // 0 also names the first card, so ask IsFirstCopy first: index 5 in a three-entry map gives 0
    // here but true there.
    if (index < 0 || index >= copyMap.size()) return 0;
    return ParseInteger(copyMap[index]).value_or(0);
}

}  // namespace tavomir
