// Compressed card rows kept for the PNG files and the PDF of a build.
#include "deck/store/TPackedCardRows.h"

#include <algorithm>

namespace tavomir {

namespace {

// The level the encoder really uses.
int UsedLevel(const TPngOptions& options) { return std::clamp(options.Level, 0, 9); }

}  // namespace

void TPackedCardRows::Add(const QByteArray& cardBytes, const TPngOptions& options, TPdfPackedImage rows) {
    if (cardBytes.isEmpty() || rows.Rows.isEmpty()) return;
    const QMutexLocker lock(&FMutex);
    if (FindEntry(cardBytes, options)) return;
    FEntries.insert(qHash(cardBytes), {cardBytes, UsedLevel(options), options.Filter, std::move(rows)});
}

std::optional<TPdfPackedImage> TPackedCardRows::Find(const QByteArray& cardBytes, const TPngOptions& options) const {
    const QMutexLocker lock(&FMutex);
    const TEntry* entry = FindEntry(cardBytes, options);
    return entry ? std::optional<TPdfPackedImage>(entry->Rows) : std::nullopt;
}

const TPackedCardRows::TEntry* TPackedCardRows::FindEntry(const QByteArray& cardBytes,
                                                          const TPngOptions& options) const {
    const std::size_t hash = qHash(cardBytes);
    for (auto entry = FEntries.constFind(hash); entry != FEntries.cend() && entry.key() == hash; ++entry)
        if (entry->Level == UsedLevel(options) && entry->Filter == options.Filter && entry->CardBytes == cardBytes)
            return &*entry;
    return nullptr;
}

}  // namespace tavomir
