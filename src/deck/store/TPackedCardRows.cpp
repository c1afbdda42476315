// Compressed card rows kept for the PNG files and the PDF of a build.
#include "deck/store/TPackedCardRows.h"

#include <QCryptographicHash>

#include <algorithm>

namespace tavomir {

namespace {

// The level the encoder really uses.
int UsedLevel(const TPngOptions& options) { return std::clamp(options.Level, 0, 9); }

// Equal for equal bytes only, as far as any deck can tell.
QByteArray DigestOf(const QByteArray& cardBytes) {
    return QCryptographicHash::hash(cardBytes, QCryptographicHash::Blake2b_256);
}

}  // namespace

void TPackedCardRows::Add(const QByteArray& cardBytes, const TPngOptions& options, TPdfPackedImage rows) {
    if (cardBytes.isEmpty() || rows.Rows.isEmpty()) return;
    const QByteArray digest = DigestOf(cardBytes);
    const QMutexLocker lock(&FMutex);
    if (FindEntry(digest, options)) return;
    FEntries.insert(digest, {UsedLevel(options), options.Filter, std::move(rows)});
}

std::optional<TPdfPackedImage> TPackedCardRows::Find(const QByteArray& cardBytes, const TPngOptions& options) const {
    if (cardBytes.isEmpty()) return std::nullopt;
    const QByteArray digest = DigestOf(cardBytes);
    const QMutexLocker lock(&FMutex);
    const TEntry* entry = FindEntry(digest, options);
    return entry ? std::optional<TPdfPackedImage>(entry->Rows) : std::nullopt;
}

const TPackedCardRows::TEntry* TPackedCardRows::FindEntry(const QByteArray& digest, const TPngOptions& options) const {
    for (auto entry = FEntries.constFind(digest); entry != FEntries.cend() && entry.key() == digest; ++entry)
        if (entry->Level == UsedLevel(options) && entry->Filter == options.Filter) return &*entry;
    return nullptr;
}

}  // namespace tavomir
