// A list that owns its items: deleting an entry or clearing the list destroys the items.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace tavomir {

// Entries are reached by 0-based index; an index out of range throws std::out_of_range.
// Everything is defined here, in the header, so that a list of a type that is only declared at
// this level (a deck) destroys its items wherever the type is complete.
template <typename T>
class TOwningList {
public:
    TOwningList() = default;
    TOwningList(const TOwningList&) = delete;
    TOwningList& operator=(const TOwningList&) = delete;
    TOwningList(TOwningList&&) noexcept = default;
    TOwningList& operator=(TOwningList&&) noexcept = default;
    ~TOwningList() { Clear(); }

    // Appends the item and returns its index.
    int Add(std::unique_ptr<T> item) {
        FItems.push_back(std::move(item));
        return Count() - 1;
    }

    T& Item(int index) const { return *FItems.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }

    // Destroys the item at the index. The entry leaves the list first, so that nothing the
    // item's destructor does can meet a half-destroyed item in the list.
    void Delete(int index) {
        std::unique_ptr<T> item = std::move(FItems.at(static_cast<std::size_t>(index)));
        FItems.erase(FItems.begin() + index);
        item.reset();
    }

    // Destroys the items from the first to the last.
    void Clear() {
        while (!FItems.empty()) Delete(0);
    }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

}  // namespace tavomir
