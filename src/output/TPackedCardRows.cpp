// Compressed card rows kept from the PNG files for the PDF.
#include "output/TPackedCardRows.h"

#include <algorithm>

namespace tavomir {

namespace {

// The level the encoder really uses.
int UsedLevel(const TPngOptions& options) { return std::clamp(options.Level, 0, 9); }

}  // namespace

void TPackedCardRows::Add(const QByteArray& cardBytes, const TPngOptions& options, TPdfPackedImage rows) {
    if (cardBytes.isEmpty() || rows.Rows.isEmpty() || Find(cardBytes, options)) return;
    FEntries.insert(qHash(cardBytes), {cardBytes, UsedLevel(options), options.Filter, std::move(rows)});
}

const TPdfPackedImage* TPackedCardRows::Find(const QByteArray& cardBytes, const TPngOptions& options) const {
    for (auto entry = FEntries.constFind(qHash(cardBytes)); entry != FEntries.cend() && entry.key() == qHash(cardBytes);
         ++entry)
        if (entry->Level == UsedLevel(options) && entry->Filter == options.Filter && entry->CardBytes == cardBytes)
            return &entry->Rows;
    return nullptr;
}

}  // namespace tavomir
