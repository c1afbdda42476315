// TSectionState: the switches of the SECTION blocks open at a line, as the passes that read the
// script before its sections are taken out follow them.
#pragma once

#include <QString>

namespace tavomir {

// One letter per open block, "Y" for a block switched on, "N" for one switched off. The blocks
// switched off are counted as well, so that a script nesting thousands of blocks is not read
// letter by letter at every line.
class TSectionState {
public:
    void Open(bool on) {
        FLetters.append(on ? u'Y' : u'N');
        if (!on) ++FOffCount;
    }
    void Close() {
        if (FLetters.endsWith(u'N')) --FOffCount;
        FLetters.chop(1);
    }
    bool IsEmpty() const { return FLetters.isEmpty(); }
    // Inside no switched-off block, however deep.
    bool IsActive() const { return FOffCount == 0; }

private:
    QString FLetters;
    qsizetype FOffCount = 0;
};

}  // namespace tavomir
