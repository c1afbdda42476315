// The in-memory card table: one encoded image per record in a vector.
#include "deck/store/TMemoryCardTable.h"

#include <utility>

namespace tavomir {

void TMemoryCardTable::DefineCardFields() {
    Empty();
    SetHasFields(true);
}

const QByteArray& TMemoryCardTable::TStoredCard::Value() const {
    if (Pending.valid()) {
        Bytes = Pending.get();
        Pending = {};
    }
    return Bytes;
}

qint64 TMemoryCardTable::StoredBytes() const {
    qint64 total = 0;
    for (const TStoredCard& card : FCards) total += card.Value().size();
    return total;
}

bool TMemoryCardTable::StoreAppend(int) {
    FCards.emplace_back();
    return true;
}

QByteArray TMemoryCardTable::StoreRead(int row) const { return FCards[std::size_t(row)].Value(); }

bool TMemoryCardTable::StoreWrite(int row, const QByteArray& card) {
    FCards[std::size_t(row)] = {card, {}};
    return true;
}

bool TMemoryCardTable::StoreWritePending(int row, std::shared_future<QByteArray> card) {
    FCards[std::size_t(row)] = {QByteArray(), std::move(card)};
    return true;
}

void TMemoryCardTable::StoreEmpty() { FCards.clear(); }

std::size_t TMemoryCardTable::StoreReplace(std::vector<TCardRecord> records) {
    FCards.clear();
    FCards.reserve(records.size());
    for (TCardRecord& record : records) FCards.push_back({std::move(record.Card), {}});
    SetHasFields(true);
    return FCards.size();
}

}  // namespace tavomir
