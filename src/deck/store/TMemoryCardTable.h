// The in-memory card table: the default storage of the card store, two of them per deck so that
// two builds can be kept and compared. The cards stay in memory up to a budget that both tables
// share; those beyond it go to a private spill file and are read back from it.
#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "deck/store/TCardSpillFile.h"
#include "deck/store/TCardTable.h"

namespace tavomir {

class TMemoryCardTable : public TCardTable {
public:
    // The bytes of encoded cards the tables sharing it may keep in memory, and those they keep.
    // The store's kept PNG rows draw on it too, from the threads that compress them.
    struct TMemoryBudget {
        qint64 Limit = 0;
        std::atomic<qint64> Used{0};

        // Counts the bytes as kept when they fit beside those kept already; false, counting
        // nothing, when they do not. Nothing always fits.
        bool TryTake(qint64 bytes);
        // Counts the bytes as kept whether they fit or not: for bytes that had nowhere else to go.
        void Take(qint64 bytes) { Used += bytes; }
        void GiveBack(qint64 bytes) { Used -= bytes; }
    };
    using TFailureHandler = std::function<void(const QString& reason)>;

    // Without a budget every card stays in memory. The spill file is made in the folder, or in the
    // run's private temporary folder when it is empty.
    explicit TMemoryCardTable(std::shared_ptr<TMemoryBudget> budget = nullptr, QString spillFolder = {});
    ~TMemoryCardTable() override;

    // Replaces the field definitions by the card number and the image, which drops every record.
    void DefineCardFields();
    // The records survive closing and are there again when the table is opened.
    void Open() { SetOpenState(true); }
    void Close() { SetOpenState(false); }
    // The encoded bytes held for the images, in memory and spilled, for the store's memory figures.
    qint64 StoredBytes() const;
    // Those of them written to the spill file.
    qint64 SpilledBytes() const;
    // Told why a card could not go to the spill file (it stays in memory then) or could not be
    // read back from it.
    void SetFailureHandler(TFailureHandler handler) { FFailureHandler = std::move(handler); }

protected:
    bool StoreAppend(int cardNumber) override;
    QByteArray StoreRead(int row) const override;
    // A card in the spill file is known by its length there, without reading it back.
    bool StoreHolds(int row) const override;
    bool StoreWrite(int row, const QByteArray& card) override;
    bool StoreWritePending(int row, std::shared_future<QByteArray> card) override;
    void StoreEmpty() override;
    std::size_t StoreReplace(std::vector<TCardRecord> records) override;

private:
    // An image in memory, or its place in the spill file, or the encoding that will give it.
    struct TStoredCard {
        QByteArray Bytes;
        std::optional<TSpilledCard> Spilled;
        std::shared_future<QByteArray> Pending;
    };
    void Place(int row, const QByteArray& card) const;
    void Release(TStoredCard& card) const;
    void Settle(int row) const;
    void SettleFinished() const;
    bool TakeFromBudget(qint64 bytes) const;
    void Report(const QString& reason) const;

    // Reading a card settles its encoding, which may move it to the spill file.
    mutable std::vector<TStoredCard> FCards;
    mutable std::vector<int> FPendingRows;  // rows whose encoding was not yet taken over
    mutable TCardSpillFile FSpill;
    mutable bool FSpillFailed = false;     // reported once until the table is emptied
    std::shared_ptr<TMemoryBudget> FBudget;
    TFailureHandler FFailureHandler;
};

}  // namespace tavomir
