// TKeyedList: a list of key texts, each with an optional owned value object, that keeps the
// sort, letter-case and duplicate rules of the deck's tables.
#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

#include "platform/Checks.h"

namespace tavomir {

// What Add does with a key that a sorted list holds already (an unsorted list adds it).
enum class TDuplicates {
    Accept,  // the entry is added beside the existing one
    Ignore,  // nothing is added; Add returns the existing entry's index
    Error,   // nothing is added; Add returns -1
};

// The object type of a list whose entries carry only their key.
struct TNoObject {};

template <typename T = TNoObject>
class TKeyedList {
public:
    struct TEntry {
        QString Key;
        std::unique_ptr<T> Object;
    };

    explicit TKeyedList(bool sorted = false, bool caseSensitive = false,
                        TDuplicates duplicates = TDuplicates::Ignore)
        : FSorted(sorted), FCaseSensitive(caseSensitive), FDuplicates(duplicates) {}

    TKeyedList(TKeyedList&&) noexcept = default;
    TKeyedList& operator=(TKeyedList&&) noexcept = default;
    // A copy owns copies of the objects (the copy of a deck that draws cards on another thread).
    TKeyedList(const TKeyedList& other)
        : FSorted(other.FSorted), FCaseSensitive(other.FCaseSensitive), FDuplicates(other.FDuplicates) {
        FEntries.reserve(other.FEntries.size());
        for (const TEntry& entry : other.FEntries)
            FEntries.push_back(TEntry{entry.Key, entry.Object ? std::make_unique<T>(*entry.Object) : nullptr});
    }
    TKeyedList& operator=(const TKeyedList& other) {
        if (this != &other) *this = TKeyedList(other);
        return *this;
    }

    bool Sorted() const { return FSorted; }
    bool CaseSensitive() const { return FCaseSensitive; }
    TDuplicates Duplicates() const { return FDuplicates; }

    int Count() const { return static_cast<int>(FEntries.size()); }
    bool IsEmpty() const { return FEntries.empty(); }
    const QString& Key(int index) const { return FEntries.at(index).Key; }
    T* Object(int index) const { return FEntries.at(index).Object.get(); }

    // Appends the entry, or inserts it at its sorted place; the index it got, or what the
    // duplicate rule gives when a sorted list holds the key already.
    int Add(const QString& key, std::unique_ptr<T> object = nullptr) {
        if (!FSorted) {
            FEntries.push_back(TEntry{key, std::move(object)});
            return Count() - 1;
        }
        int index = 0;
        if (Find(key, index)) {
            if (FDuplicates == TDuplicates::Ignore) return index;
            if (FDuplicates == TDuplicates::Error) return -1;
        }
        FEntries.insert(FEntries.begin() + index, TEntry{key, std::move(object)});
        return index;
    }

    // The value of the key's entry, or a new entry holding it (lists of value holders).
    template <typename V>
    void SetValueOf(const QString& key, const V& value) {
        if (T* entry = ObjectOf(key)) entry->SetValue(value);
        else Add(key, std::make_unique<T>(value));
    }

    // Whether the key is present; index is the first matching entry, or for a sorted list
    // without the key the place where it would be inserted.
    bool Find(const QString& key, int& index) const {
        if (!FSorted) {
            index = IndexOf(key);
            return index >= 0;
        }
        int low = 0;
        int high = Count();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (Compare(FEntries[middle].Key, key) < 0) low = middle + 1;
            else high = middle;
        }
        index = low;
        return low < Count() && Compare(FEntries[low].Key, key) == 0;
    }

    int IndexOf(const QString& key) const {
        if (FSorted) {
            int index = 0;
            return Find(key, index) ? index : -1;
        }
        for (int index = 0; index < Count(); ++index)
            if (Compare(FEntries[index].Key, key) == 0) return index;
        return -1;
    }

    T* ObjectOf(const QString& key) const {
        const int index = IndexOf(key);
        return index < 0 ? nullptr : Object(index);
    }

    void SetObject(int index, std::unique_ptr<T> object) { FEntries.at(index).Object = std::move(object); }
    // Renames an entry of an unsorted list in place; a sorted list would lose its order, so there
    // the entry keeps its key.
    void SetKey(int index, const QString& key) {
        TAVOMIR_CHECK_OR_RETURN_VOID(!FSorted);
        FEntries.at(index).Key = key;
    }
    void Delete(int index) { FEntries.erase(FEntries.begin() + index); }
    void Clear() { FEntries.clear(); }

private:
    int Compare(const QString& left, const QString& right) const {
        return left.compare(right, FCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    }

    bool FSorted;
    bool FCaseSensitive;
    TDuplicates FDuplicates;
    std::vector<TEntry> FEntries;
};

}  // namespace tavomir
