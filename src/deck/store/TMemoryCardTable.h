// The in-memory card table: the default storage of the card store, two of them per deck so that
// two builds can be kept and compared.
#pragma once

#include "deck/store/TCardTable.h"

namespace tavomir {

class TMemoryCardTable : public TCardTable {
public:
    // Replaces the field definitions by the card number and the image, which drops every record.
    void DefineCardFields();
    // The records survive closing and are there again when the table is opened.
    void Open() { SetOpenState(true); }
    void Close() { SetOpenState(false); }
    // The encoded bytes held for the images, for the store's memory figures.
    qint64 StoredBytes() const;

protected:
    bool StoreAppend(int cardNumber) override;
    QByteArray StoreRead(int row) const override;
    bool StoreWrite(int row, const QByteArray& card) override;
    bool StoreWritePending(int row, std::shared_future<QByteArray> card) override;
    void StoreEmpty() override;
    std::size_t StoreReplace(std::vector<TCardRecord> records) override;

private:
    // An image, or the encoding that will give it: taken over on the first read.
    struct TStoredCard {
        mutable QByteArray Bytes;
        mutable std::shared_future<QByteArray> Pending;
        const QByteArray& Value() const;
    };
    std::vector<TStoredCard> FCards;
};

}  // namespace tavomir
