// TLabelNameIndex: the deck's label names by text.
#include "deck/TLabelNameIndex.h"

#include "vocabulary/ListHelpers.h"

namespace tavomir {

void TLabelNameIndex::Update(const QStringList& names) {
    if (names.size() < FIndexed || names.constData() != FData) {
        FFolded.clear();
        FIndexed = 0;
        FData = names.constData();
    }
    for (; FIndexed < names.size(); ++FIndexed) {
        const QString folded = names[FIndexed].toCaseFolded();
        if (!FFolded.contains(folded)) FFolded.insert(folded, static_cast<int>(FIndexed));
    }
}

int TLabelNameIndex::Find(const QStringList& names, const QString& name) {
    Update(names);
    const auto folded = FFolded.constFind(name.toCaseFolded());
    if (folded == FFolded.constEnd()) return -1;
    // Folding and the comparison without case agree but for exotic letters: then the scan decides.
    const QString& found = names[*folded];
    const bool same = found.size() == name.size() && found.compare(name, Qt::CaseInsensitive) == 0;
    return same ? *folded : IndexIgnoringCase(names, name);
}

}  // namespace tavomir
