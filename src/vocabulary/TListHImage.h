// A deck's HTMLIMAGE definitions, owned, found by name.
#pragma once

#include <QString>

#include "vocabulary/THImage.h"
#include "vocabulary/TOwningList.h"

namespace tavomir {

class TListHImage : public TOwningList<THImage> {
public:
    THImage& GetImage(int index) const { return Item(index); }

    // The index of the first definition with exactly this name (letter case counts); -1 for none.
    int IndexOfName(const QString& name) const {
        for (int index = 0; index < Count(); ++index)
            if (Item(index).Name == name) return index;
        return -1;
    }
};

}  // namespace tavomir
