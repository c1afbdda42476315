// TLabelNameIndex: the deck's label names by text.
#include "deck/TLabelNameIndex.h"

namespace tavomir {

namespace {

bool SameIgnoringCase(const QString& first, const QString& second) {
    return first.size() == second.size() && first.compare(second, Qt::CaseInsensitive) == 0;
}

int ScanIgnoringCase(const TLabelList& labels, const QString& name) {
    for (qsizetype index = 0; index < labels.size(); ++index)
        if (SameIgnoringCase(labels[index].Name, name)) return static_cast<int>(index);
    return -1;
}

}  // namespace

void TLabelNameIndex::Add(const QString& name, int index) {
    const QString folded = name.toCaseFolded();
    if (!FFolded.contains(folded)) FFolded.insert(folded, index);
}

int TLabelNameIndex::Find(const TLabelList& labels, const QString& name) const {
    const auto folded = FFolded.constFind(name.toCaseFolded());
    if (folded == FFolded.constEnd()) return -1;
    // Folding and the comparison without case agree but for exotic letters: then the scan decides.
    return SameIgnoringCase(labels[*folded].Name, name) ? *folded : ScanIgnoringCase(labels, name);
}

}  // namespace tavomir
