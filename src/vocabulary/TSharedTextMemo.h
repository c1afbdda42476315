// TSharedTextMemo: values worked out from long texts, held once for every thread.
//
// A build's card workers each take the same long texts on every card: a line's parameters that
// hold a linked column's whole sequence, and that sequence's items and groups. Worked out once and
// shared, the build keeps one copy of them rather than one a thread, and stays linear in the
// number of cards. The values must be cheap to copy (implicitly shared Qt containers, numbers):
// each caller gets its own copy, which stays valid whatever the memo drops later. A build that drew
// its cards empties every memo (ClearSharedTextMemos), so that what it kept for the cards does not
// stay beside what comes after them.
#pragma once

#include <QString>

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "vocabulary/SharedTexts.h"

namespace tavomir {

// Each memo is known to ClearSharedTextMemos for as long as it exists.
class TSharedTextMemoBase {
public:
    virtual void Clear() = 0;

protected:
    TSharedTextMemoBase();
    ~TSharedTextMemoBase();
    TSharedTextMemoBase(const TSharedTextMemoBase&) = delete;
    TSharedTextMemoBase& operator=(const TSharedTextMemoBase&) = delete;
};

// Empties every memo; the next text of each is worked out again.
void ClearSharedTextMemos();

template <typename T>
class TSharedTextMemo final : public TSharedTextMemoBase {
public:
    // Texts shorter than this come anew on each card (a card's own values): they are made at once
    // and never push the long ones out.
    static constexpr qsizetype ShortestKept = 256;

    explicit TSharedTextMemo(std::size_t capacity) : FCapacity(capacity) {}

    // What make gives for the text: for a long text, the value kept for the very same shared text
    // or an equal one, else made (outside the lock, so that threads do not wait for each other's
    // work) and kept in place of the one used least lately.
    template <typename Make>
    T Find(const QString& text, Make make) {
        if (text.size() < ShortestKept) return make(text);
        if (std::optional<T> known = Lookup(text)) return std::move(*known);
        T made = make(text);
        const std::lock_guard lock(FMutex);
        if (TEntry* entry = EntryFor(text)) return entry->Value;
        Keep(text, made);
        return made;
    }

    // Drops every value, and the texts they were kept by.
    void Clear() override {
        const std::lock_guard lock(FMutex);
        FEntries.clear();
    }

private:
    struct TEntry {
        QString Text;
        T Value;
        std::uint64_t LastUse = 0;
    };

    std::optional<T> Lookup(const QString& text) {
        const std::lock_guard lock(FMutex);
        if (TEntry* entry = EntryFor(text)) return entry->Value;
        return std::nullopt;
    }

    // The entry of the text, marked as used now; the shared text is found without comparing.
    TEntry* EntryFor(const QString& text) {
        const auto found = [&](auto matches) -> TEntry* {
            for (TEntry& entry : FEntries)
                if (matches(entry.Text)) {
                    entry.LastUse = ++FClock;
                    return &entry;
                }
            return nullptr;
        };
        if (TEntry* shared = found([&](const QString& known) { return IsSameSharedText(known, text); })) return shared;
        return found([&](const QString& known) { return known == text; });
    }

    void Keep(const QString& text, const T& value) {
        if (FEntries.size() < FCapacity) {
            FEntries.push_back({text, value, ++FClock});
            return;
        }
        TEntry* oldest = &FEntries.front();
        for (TEntry& entry : FEntries)
            if (entry.LastUse < oldest->LastUse) oldest = &entry;
        *oldest = {text, value, ++FClock};
    }

    const std::size_t FCapacity;
    std::mutex FMutex;
    std::vector<TEntry> FEntries;
    std::uint64_t FClock = 0;
};

}  // namespace tavomir
