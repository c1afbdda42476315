// TLabelNameIndex: the deck's label names by text.
#include "deck/TLabelNameIndex.h"

namespace tavomir {

namespace {

bool SameNameIgnoringCase(const QString& left, const QString& right) {
    return left.size() == right.size() && left.compare(right, Qt::CaseInsensitive) == 0;
}

}  // namespace

void TLabelNameIndex::Update(const QStringList& names) {
    if (names.size() < FIndexed || names.constData() != FData) {
        FExact.clear();
        FFolded.clear();
        FIndexed = 0;
        FData = names.constData();
    }
    for (; FIndexed < names.size(); ++FIndexed) {
        const int index = static_cast<int>(FIndexed);
        if (!FExact.contains(names[index])) FExact.insert(names[index], index);
        const QString folded = names[index].toCaseFolded();
        if (!FFolded.contains(folded)) FFolded.insert(folded, index);
    }
}

int TLabelNameIndex::Find(const QStringList& names, const QString& name) {
    Update(names);
    if (const auto exact = FExact.constFind(name); exact != FExact.constEnd()) return *exact;
    const auto folded = FFolded.constFind(name.toCaseFolded());
    if (folded == FFolded.constEnd()) return -1;
    // Folding and the comparison without case agree but for exotic letters: then the scan decides.
    return SameNameIgnoringCase(names[*folded], name) ? *folded : FindByScan(names, name);
}

int TLabelNameIndex::FindByScan(const QStringList& names, const QString& name) {
    for (qsizetype index = 0; index < names.size(); ++index)
        if (SameNameIgnoringCase(names[index], name)) return static_cast<int>(index);
    return -1;
}

}  // namespace tavomir
