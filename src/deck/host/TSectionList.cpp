// TSectionList: the listed SECTION blocks and their check marks.
#include "deck/host/TSectionList.h"

namespace tavomir {

// Equal names are not merged: a second "Hero" gets its own entry, while IndexOf still returns the
// first.
int TSectionList::Add(const QString& name, bool noCycle, int loopCount, bool disableOthers) {
    FItems.push_back(TSectionItem{name, noCycle, loopCount, disableOthers, false});
    return Count() - 1;
}

int TSectionList::IndexOf(const QString& name) const {
    for (int index = 0; index < Count(); ++index)
        if (Item(index).Name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) return index;
    return -1;
}

// The other items keep their marks even when this one has DisableOthers set.
void TSectionList::SetChecked(int index, bool checked) {
    if (index < 0 || index >= Count()) return;
    FItems[static_cast<std::size_t>(index)].Checked = checked;
}

// The range test must precede Item, whose at() would throw; IndexOf's -1 thus reads as unchecked.
bool TSectionList::IsChecked(int index) const { return index >= 0 && index < Count() && Item(index).Checked; }

}  // namespace tavomir
