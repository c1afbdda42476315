// TSectionList: the SECTION blocks of the current script as the sections window lists them, kept
// without widgets so that a batch run has the same list the window would show.
#pragma once

#include <QString>

#include <vector>

namespace tavomir {

// One listed section: its switches from the SECTION line's flags, its loop count and whether
// it is on.
struct TSectionItem {
    QString Name;
    bool NoCycle = false;  // N: not built by the cycle build
    int LoopCount = 1;
    bool DisableOthers = false;  // O: switching it on switches the others off
    bool Checked = false;
};

class TSectionList {
public:
    // Validation shows the list when the script has a SECTION line and hides it before.
    bool IsShown() const { return FShown; }
    void SetShown(bool shown) { FShown = shown; }

    void Clear() { FItems.clear(); }
    // The index of the new item, which starts unchecked.
    int Add(const QString& name, bool noCycle, int loopCount, bool disableOthers);
    // Letter case and blanks around the name ignored; -1 when absent.
    int IndexOf(const QString& name) const;
    // Ignored for an index outside the list.
    void SetChecked(int index, bool checked);
    bool IsChecked(int index) const;

    int Count() const { return static_cast<int>(FItems.size()); }
    const TSectionItem& Item(int index) const { return FItems.at(static_cast<std::size_t>(index)); }
    const std::vector<TSectionItem>& Items() const { return FItems; }

private:
    std::vector<TSectionItem> FItems;
    bool FShown = false;
};

}  // namespace tavomir
