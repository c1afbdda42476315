// The in-memory card table: one encoded image per record in a vector, or its place in the spill
// file once the memory budget is spent. The cards stored first stay in memory; a card is measured
// against the budget when its encoding is taken over.
#include "deck/store/TMemoryCardTable.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tavomir {

TMemoryCardTable::TMemoryCardTable(std::shared_ptr<TMemoryBudget> budget, QString spillFolder)
    : FSpill(std::move(spillFolder)), FBudget(std::move(budget)) {}

// The budget is shared with the other table: what this one kept goes back to it.
TMemoryCardTable::~TMemoryCardTable() {
    for (TStoredCard& card : FCards) Release(card);
}

void TMemoryCardTable::DefineCardFields() {
    Empty();
    SetHasFields(true);
}

// Taking and giving back compare and add in one step: the kept rows take from the same budget on
// worker threads while the table places its cards.
bool TMemoryCardTable::TMemoryBudget::TryTake(qint64 bytes) {
    qint64 used = Used.load();
    do {
        if (bytes > 0 && used + bytes > Limit) return false;
    } while (!Used.compare_exchange_weak(used, used + bytes));
    return true;
}

void TMemoryCardTable::Release(TStoredCard& card) const {
    if (FBudget && !card.Spilled) FBudget->GiveBack(card.Bytes.size());
    card.Bytes.clear();
    card.Pending = {};
}

bool TMemoryCardTable::TakeFromBudget(qint64 bytes) const { return !FBudget || FBudget->TryTake(bytes); }

void TMemoryCardTable::Report(const QString& reason) const {
    if (FFailureHandler) FFailureHandler(reason);
}

// A card that the spill file refuses stays in memory beyond the budget: it is never dropped. The
// first refusal is reported; later ones would only repeat it for every card.
void TMemoryCardTable::Place(int row, const QByteArray& card) const {
    TStoredCard& stored = FCards[std::size_t(row)];
    Release(stored);
    if (!TakeFromBudget(card.size())) {
        const TResult<TSpilledCard> spilled = FSpill.Write(card, stored.Spilled ? &*stored.Spilled : nullptr);
        if (spilled) {
            stored.Spilled = spilled.Value();
            return;
        }
        if (!FSpillFailed) Report(QStringLiteral("cards beyond the memory budget stay in memory: ") + spilled.Reason());
        FSpillFailed = true;
        FBudget->Take(card.size());
    }
    stored.Spilled.reset();
    stored.Bytes = card;
}

void TMemoryCardTable::Settle(int row) const {
    TStoredCard& stored = FCards[std::size_t(row)];
    if (!stored.Pending.valid()) return;
    const std::shared_future<QByteArray> pending = std::move(stored.Pending);
    stored.Pending = {};
    Place(row, pending.get());
}

// Encodings that have finished are taken over as the next cards come, so that the memory they
// hold is measured against the budget while the build goes on.
void TMemoryCardTable::SettleFinished() const {
    const auto finished = [this](int row) {
        const std::shared_future<QByteArray>& pending = FCards[std::size_t(row)].Pending;
        if (pending.valid() && pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        Settle(row);
        return true;
    };
    FPendingRows.erase(std::remove_if(FPendingRows.begin(), FPendingRows.end(), finished), FPendingRows.end());
}

qint64 TMemoryCardTable::StoredBytes() const {
    qint64 total = 0;
    for (int row = 0; row < int(FCards.size()); ++row) {
        Settle(row);
        const TStoredCard& card = FCards[std::size_t(row)];
        total += card.Spilled ? card.Spilled->Length : card.Bytes.size();
    }
    return total;
}

qint64 TMemoryCardTable::SpilledBytes() const {
    qint64 total = 0;
    for (int row = 0; row < int(FCards.size()); ++row) {
        Settle(row);
        if (const std::optional<TSpilledCard>& spilled = FCards[std::size_t(row)].Spilled) total += spilled->Length;
    }
    return total;
}

bool TMemoryCardTable::StoreAppend(int) {
    FCards.emplace_back();
    return true;
}

// A card the spill file cannot give back is reported each time: it reads as a card without image.
QByteArray TMemoryCardTable::StoreRead(int row) const {
    Settle(row);
    const TStoredCard& stored = FCards[std::size_t(row)];
    if (!stored.Spilled) return stored.Bytes;
    TResult<QByteArray> card = FSpill.Read(*stored.Spilled);
    if (!card) Report(QStringLiteral("a card could not be read back: ") + card.Reason());
    return std::move(card).ValueOr({});
}

bool TMemoryCardTable::StoreHolds(int row) const {
    Settle(row);
    const TStoredCard& stored = FCards[std::size_t(row)];
    return stored.Spilled ? stored.Spilled->Length > 0 : !stored.Bytes.isEmpty();
}

bool TMemoryCardTable::StoreWrite(int row, const QByteArray& card) {
    Place(row, card);
    return true;
}

bool TMemoryCardTable::StoreWritePending(int row, std::shared_future<QByteArray> card) {
    Release(FCards[std::size_t(row)]);
    FCards[std::size_t(row)].Pending = std::move(card);
    FPendingRows.push_back(row);
    SettleFinished();
    return true;
}

void TMemoryCardTable::StoreEmpty() {
    for (TStoredCard& card : FCards) Release(card);
    FCards.clear();
    FPendingRows.clear();
    FSpill.Clear();
    FSpillFailed = false;
}

std::size_t TMemoryCardTable::StoreReplace(std::vector<TCardRecord> records) {
    StoreEmpty();
    FCards.resize(records.size());
    for (std::size_t row = 0; row < records.size(); ++row) {
        Place(int(row), records[row].Card);
        records[row].Card.clear();
    }
    SetHasFields(true);
    return FCards.size();
}

}  // namespace tavomir
