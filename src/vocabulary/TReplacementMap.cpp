// TReplacementMap: texts to look for and what replaces them.
#include "vocabulary/TReplacementMap.h"

#include "vocabulary/TextHelpers.h"

namespace tavomir {

// Two lists matched by index hold the texts and their replacements, and a hash gives each text's
// index, so Set overwrites without searching and ApplyTo hands both lists on.
void TReplacementMap::Set(const QString& search, const QString& replacement) {
    const auto known = FPositions.constFind(search);
    if (known != FPositions.constEnd()) {
        FReplacements[*known] = replacement;
        return;
    }
    // Must run before the append, while the size is still the new text's index.
    FPositions.insert(search, FSearches.size());
    FSearches.append(search);
    FReplacements.append(replacement);
}

QString TReplacementMap::ApplyTo(const QString& text) const {
    return ApplyReplacementLists(text, FSearches, FReplacements);
}

}  // namespace tavomir
