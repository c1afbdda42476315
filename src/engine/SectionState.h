// TSectionState: the switches of the SECTION blocks open at a line, as the passes that read the
// script before its sections are taken out follow them.
#pragma once

#include <QString>

namespace tavomir {

// One letter per open block, "Y" for a block switched on, "N" for one switched off.
class TSectionState {
public:
    void Open(bool on) { FLetters.append(on ? u'Y' : u'N'); }
    void Close() { FLetters.chop(1); }
    bool IsEmpty() const { return FLetters.isEmpty(); }
    // Inside no switched-off block, however deep.
    bool IsActive() const { return !FLetters.contains(u'N'); }

private:
    QString FLetters;
};

}  // namespace tavomir
