// A deck's HTMLIMAGE definitions, owned, found by name.
#pragma once

#include <QString>

#include <memory>

#include "vocabulary/THImage.h"
#include "vocabulary/TOwningList.h"

namespace tavomir {

class TListHImage : public TOwningList<THImage> {
public:
    TListHImage() = default;
    TListHImage(TListHImage&&) noexcept = default;
    TListHImage& operator=(TListHImage&&) noexcept = default;
    // A copy owns copies of the definitions (the state a card worker starts from).
    TListHImage(const TListHImage& other) : TOwningList<THImage>() {
        for (int index = 0; index < other.Count(); ++index) Add(std::make_unique<THImage>(other.GetImage(index)));
    }
    TListHImage& operator=(const TListHImage& other) {
        if (this != &other) *this = TListHImage(other);
        return *this;
    }

    THImage& GetImage(int index) const { return Item(index); }

    // The index of the first definition with exactly this name (letter case counts); -1 for none.
    int IndexOfName(const QString& name) const {
        for (int index = 0; index < Count(); ++index)
            if (Item(index).Name == name) return index;
        return -1;
    }
};

}  // namespace tavomir
