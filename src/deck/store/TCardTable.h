// One card table of the card store: records of a card number and a card image, kept in the order
// they were appended, with a cursor, an edit buffer and a record filter, as the card store and the
// windows that show the cards move through it.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <future>
#include <unordered_map>
#include <vector>

namespace tavomir {

// One record as it travels to and from store files: the card number and the encoded image.
struct TCardRecord {
    int Num = 0;
    QByteArray Card;
};

class TCardTable {
public:
    using TRecordFilter = std::function<bool(int cardNumber)>;

    TCardTable() = default;
    TCardTable(const TCardTable&) = delete;
    TCardTable& operator=(const TCardTable&) = delete;
    virtual ~TCardTable() = default;

    bool IsOpen() const { return FOpen; }
    bool HasFields() const { return FHasFields; }

    // Cursor over the records that pass the filter (all of them while the filter is off).
    void First();
    void Prior();
    void Next();
    void Last();
    bool IsBof() const { return FBof; }
    bool IsEof() const { return FEof; }
    int RecNo() const;  // 1-based; 0 without a current record
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    // Makes the first record with that card number current; false (cursor unchanged) when none.
    bool Locate(int cardNumber);
    // How many records the lookups by card number have compared so far: outputs that fetch each
    // card by its number must take time in step with the cards, not with their square.
    std::size_t RecordsCompared() const { return FRecordsCompared; }

    // The current record's fields; 0 and empty without a current record.
    int CurrentNum() const;
    QByteArray CurrentCard() const;
    // Whether the current record holds an image, told without reading the image back where the
    // storage can.
    bool CurrentHasCard() const;

    // Appends a record with the card number and no image and makes it current; false when the
    // storage refused it (the record is then not added).
    bool Append(int cardNumber);
    // Edit the current record's image: Edit, SetCard, Post. Post without Edit does nothing; it is
    // false when the storage refused the image.
    void Edit();
    void SetCard(const QByteArray& card);
    bool Post();
    // Post with an image whose encoding is still under way. A table that keeps its images in
    // memory takes the future and waits for it only when the image is first read; others wait
    // for it here.
    bool PostPending(std::shared_future<QByteArray> card);
    bool IsEditing() const { return FEditing; }
    // The current record's card was left without an image by choice (STORE switched the store off
    // for it, it lay outside the build's range, it is a linked copy whose first copy had none):
    // the outputs leave such a record out, where any other record without an image is a card that
    // failed (TCardsWithoutImage). An image posted to the record takes the mark away.
    void LeaveOut();
    bool IsLeftOut() const;
    void Empty();

    void SetFilter(TRecordFilter filter);
    void SetFiltered(bool filtered);
    bool IsFiltered() const { return FFiltered; }

    // Every record, filter or not, in table order, also while the table is closed; used by store
    // files.
    std::vector<TCardRecord> AllRecords() const;
    std::vector<int> AllCardNumbers() const { return FNums; }
    // Replaces every record at once; the first record becomes current. False when the storage
    // could not take them all (it keeps those it took).
    bool ReplaceRecords(std::vector<TCardRecord> records);
    // Why the storage refused the last record or image it refused; empty when it gives no reason.
    virtual QString LastRefusal() const { return {}; }

protected:
    void SetOpenState(bool open);
    void SetHasFields(bool hasFields) { FHasFields = hasFields; }
    // Forgets every record of the cursor's bookkeeping; the storage has already dropped them.
    void ForgetRecords();

    // Storage of the images by physical row (the append order, from 0).
    virtual bool StoreAppend(int cardNumber) = 0;
    virtual QByteArray StoreRead(int row) const = 0;
    virtual bool StoreHolds(int row) const { return !StoreRead(row).isEmpty(); }
    virtual bool StoreWrite(int row, const QByteArray& card) = 0;
    virtual bool StoreWritePending(int row, std::shared_future<QByteArray> card) { return StoreWrite(row, card.get()); }
    virtual void StoreEmpty() = 0;
    // Stores the records in place of all others; the number stored (fewer when storage failed).
    virtual std::size_t StoreReplace(std::vector<TCardRecord> records) = 0;

private:
    bool Passes(int row) const;
    void RebuildVisible();
    int CurrentRow() const;
    void MoveTo(int position);
    void ForgetLeftOut();

    std::vector<int> FNums;     // card number of each physical row
    std::vector<bool> FLeftOut;  // of each physical row: left without an image by choice
    std::vector<int> FVisible;  // physical rows that pass the filter, in order
    int FPosition = -1;         // index into FVisible, -1 without a current record
    // The first visible position of each card number, so a lookup compares one record.
    std::unordered_map<int, int> FPositionOfCard;
    std::size_t FRecordsCompared = 0;
    bool FBof = true;
    bool FEof = true;
    bool FOpen = false;
    bool FHasFields = false;
    bool FFiltered = false;
    bool FEditing = false;
    QByteArray FEditCard;
    TRecordFilter FFilter;
};

}  // namespace tavomir
