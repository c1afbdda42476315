// Cursor, edit buffer and filter of a card table; the images themselves live in the storage
// of the derived table (memory or the embedded database).
#include "deck/store/TCardTable.h"

#include <utility>

namespace tavomir {

// Keeps the records' numbers and a cursor in step with a storage that holds the images by row.
// FNums and FLeftOut have one entry for each physical row, FVisible lists the rows the filter lets
// through, and FPosition is an index into FVisible, so reading a card goes from position to row
// and then to the storage. Edit copies the image into a buffer and Post or PostPending ends the
// edit with an image for the storage; a cursor move in between drops it. Changing the filter, the
// open state or the whole set of records rebuilds the visible list.
bool TCardTable::Passes(int row) const {
    return !FFiltered || !FFilter || FFilter(FNums[std::size_t(row)]);
}

// The cursor returns to the first visible record, as after opening a table; an open edit is
// dropped as when the cursor leaves its record, or Post would write it to another record.
void TCardTable::RebuildVisible() {
    FEditing = false;
    FEditCard.clear();
    FVisible.clear();
    FPositionOfCard.clear();
    for (int row = 0; row < int(FNums.size()); ++row) {
        if (!Passes(row)) continue;
        // try_emplace keeps the first entry of a repeated number: rows numbered 5, 7, 5 give 5 at
        // position 0 and 7 at position 1, so Locate(5) finds the first record.
        FPositionOfCard.try_emplace(FNums[std::size_t(row)], int(FVisible.size()));
        FVisible.push_back(row);
    }
    FPosition = FVisible.empty() ? -1 : 0;
    FBof = true;
    FEof = FVisible.empty();
}

// Turns the cursor into the physical row that the storage calls need; -1 stands for a closed table
// as well as for no current record.
int TCardTable::CurrentRow() const {
    if (!FOpen || FPosition < 0 || FPosition >= int(FVisible.size())) return -1;
    return FVisible[std::size_t(FPosition)];
}

void TCardTable::MoveTo(int position) {
    FEditing = false;
    FPosition = FVisible.empty() ? -1 : position;
}

void TCardTable::First() {
    if (!FOpen) return;
    MoveTo(0);
    FBof = true;
    FEof = FVisible.empty();
}

void TCardTable::Last() {
    if (!FOpen) return;
    MoveTo(int(FVisible.size()) - 1);
    FEof = true;
    FBof = FVisible.empty();
}

void TCardTable::Next() {
    if (!FOpen) return;
    if (FPosition + 1 >= int(FVisible.size())) {
        // On the last record the cursor stays and only the end flag changes, so an open edit
        // survives this call. With three records, the third Next after First sets FEof while RecNo
        // still gives 3.
        FEof = true;
        return;
    }
    MoveTo(FPosition + 1);
    FBof = false;
    FEof = false;
}

void TCardTable::Prior() {
    if (!FOpen) return;
    if (FPosition <= 0) {
        FBof = true;
        return;
    }
    MoveTo(FPosition - 1);
    FBof = false;
    FEof = false;
}

int TCardTable::RecNo() const { return CurrentRow() < 0 ? 0 : FPosition + 1; }

int TCardTable::RecordCount() const { return FOpen ? int(FVisible.size()) : 0; }

bool TCardTable::Locate(int cardNumber) {
    if (!FOpen) return false;
    ++FRecordsCompared;
    const auto found = FPositionOfCard.find(cardNumber);
    if (found == FPositionOfCard.end()) return false;
    MoveTo(found->second);
    FBof = false;
    FEof = false;
    return true;
}

int TCardTable::CurrentNum() const {
    const int row = CurrentRow();
    return row < 0 ? 0 : FNums[std::size_t(row)];
}

QByteArray TCardTable::CurrentCard() const {
    if (FEditing) return FEditCard;
    const int row = CurrentRow();
    return row < 0 ? QByteArray() : StoreRead(row);
}

bool TCardTable::CurrentHasCard() const {
    if (FEditing) return !FEditCard.isEmpty();
    const int row = CurrentRow();
    return row >= 0 && StoreHolds(row);
}

bool TCardTable::Append(int cardNumber) {
    // The storage goes first: when it refuses, the bookkeeping is still untouched.
    if (!FOpen || !StoreAppend(cardNumber)) return false;
    const int row = int(FNums.size());
    FNums.push_back(cardNumber);
    FLeftOut.push_back(false);
    FEditing = false;
    // A record that the filter hides is still stored; the cursor stays where it was.
    if (!Passes(row)) return true;
    FPositionOfCard.try_emplace(cardNumber, int(FVisible.size()));
    FVisible.push_back(row);
    FPosition = int(FVisible.size()) - 1;
    FBof = false;
    FEof = false;
    return true;
}

void TCardTable::Edit() {
    if (CurrentRow() < 0) return;
    FEditCard = StoreRead(CurrentRow());
    FEditing = true;
}

void TCardTable::SetCard(const QByteArray& card) {
    if (FEditing) FEditCard = card;
}

bool TCardTable::Post() {
    if (!FEditing) return false;
    FEditing = false;
    ForgetLeftOut();
    // The row cannot be -1 here: Edit starts only on a current record, and moves and rebuilds end
    // the edit.
    const bool written = StoreWrite(CurrentRow(), FEditCard);
    FEditCard.clear();
    return written;
}

bool TCardTable::PostPending(std::shared_future<QByteArray> card) {
    if (!FEditing) return false;
    FEditing = false;
    FEditCard.clear();
    ForgetLeftOut();
    return StoreWritePending(CurrentRow(), std::move(card));
}

void TCardTable::LeaveOut() {
    if (const int row = CurrentRow(); row >= 0) FLeftOut[std::size_t(row)] = true;
}

void TCardTable::ForgetLeftOut() {
    if (const int row = CurrentRow(); row >= 0) FLeftOut[std::size_t(row)] = false;
}

bool TCardTable::IsLeftOut() const {
    const int row = CurrentRow();
    return row >= 0 && FLeftOut[std::size_t(row)];
}

void TCardTable::Empty() {
    StoreEmpty();
    ForgetRecords();
}

void TCardTable::ForgetRecords() {
    FNums.clear();
    FLeftOut.clear();
    FVisible.clear();
    FPositionOfCard.clear();
    FPosition = -1;
    FBof = true;
    FEof = true;
    FEditing = false;
    FEditCard.clear();
}

void TCardTable::SetFilter(TRecordFilter filter) {
    FFilter = std::move(filter);
    RebuildVisible();
}

void TCardTable::SetFiltered(bool filtered) {
    FFiltered = filtered;
    RebuildVisible();
}

std::vector<TCardRecord> TCardTable::AllRecords() const {
    std::vector<TCardRecord> records;
    records.reserve(FNums.size());
    for (int row = 0; row < int(FNums.size()); ++row) records.push_back({FNums[std::size_t(row)], StoreRead(row)});
    return records;
}

bool TCardTable::ReplaceRecords(std::vector<TCardRecord> records) {
    ForgetRecords();
    // The numbers are copied before the records are moved into the storage.
    for (const TCardRecord& record : records) FNums.push_back(record.Num);
    const std::size_t stored = StoreReplace(std::move(records));
    const bool complete = stored == FNums.size();
    // The storage may take fewer records than given, and the numbers are cut to match: with 10
    // given and 7 stored, rows 0 to 6 remain and the result is false.
    FNums.resize(stored);
    FLeftOut.assign(FNums.size(), false);
    RebuildVisible();
    return complete;
}

void TCardTable::SetOpenState(bool open) {
    FOpen = open;
    RebuildVisible();
}

}  // namespace tavomir
