// The card store: table life, records and navigation over the storage type, the print-range
// filter, the choice between the two in-memory tables, store files and the build's use of it.
#include "deck/store/TDMData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <climits>

#include "deck/store/CardImageCodec.h"
#include "deck/store/CardStoreFormat.h"
#include "deck/host/WindowRoles.h"
#include "platform/Checksums.h"
#include "platform/SettingsFile.h"
#include "vocabulary/CardRanges.h"

namespace tavomir {

namespace {

// Rows are a saving, not a must: without them the outputs compress the card themselves.
void KeepRows(TPackedCardRows& kept, const QByteArray& cardBytes, const TCardRowsVariant& rows) {
    try {
        kept.Add(cardBytes, rows.Options, rows.Rows);
    } catch (...) {
    }
}

}  // namespace

namespace {

const QString StoreOnlyInMemory =
    QStringLiteral("Store files need the card store in memory (setting \"dbtype\" 1)");

}  // namespace

TCardStoreSettings TCardStoreSettings::Read() {
    const QString section = QStringLiteral("main");
    TCardStoreSettings settings;
    settings.StorageType = ReadIniInteger(section, QStringLiteral("dbtype"), TDMData::StorageMemory);
    // The default depends on the storage type, which must therefore be read first: without the
    // setting, the embedded table is kept between builds and any other type is rebuilt.
    settings.Rebuild = ReadIniBool(section, QStringLiteral("dbrebuild"), settings.StorageType != TDMData::StorageEmbedded);
    settings.StoreFolder = ReadIniString(section, QStringLiteral("dbpath"), DataFolder());
    // A negative setting counts as 0; a missing one keeps the default the structure was made with.
    settings.MemoryMegabytes = std::max(0, ReadIniInteger(section, QStringLiteral("dbmemory"), settings.MemoryMegabytes));
    return settings;
}

TDMData::TDMData(int deckNumber, const TCardStoreSettings& settings, const QString& instanceTag,
                 IUserQuestions* messages)
    : FMessages(messages),
      FRebuild(settings.Rebuild),
      FStoreFolder(settings.StoreFolder),
      FStorageType(settings.StorageType),
      FDeckNumber(deckNumber),
      FInstanceTag(instanceTag.toUpper()),
      FSpillFolder(settings.SpillFolder) {
    // Needs the store folder and the message receiver, both set by the initialisers above.
    RemoveLeftoverStoreFile();
    FEmbeddedTable = std::make_unique<TSqliteCardTable>(TableFilePath(), TableName());
    // Widened before multiplying: 4096 megabytes are 4294967296 bytes, more than a 32-bit int
    // holds.
    FBudget->Limit = qint64(settings.MemoryMegabytes) * 1024 * 1024;
    FVirtualTable1 = MakeMemoryTable(FBudget, settings.SpillFolder);
    FVirtualTable2 = MakeMemoryTable(FBudget, settings.SpillFolder);
    FKeptRows = MakeKeptRows();
    for (TCardTable* table : {static_cast<TCardTable*>(FEmbeddedTable.get()), static_cast<TCardTable*>(FVirtualTable1.get()),
                              static_cast<TCardTable*>(FVirtualTable2.get())})
        table->SetFilter([this](int cardNumber) { return AcceptsCard(cardNumber); });
    // Without rebuild the table is made once, here, and later builds empty it. With rebuild,
    // PrepareBuildTable makes it when a build starts.
    if (!FRebuild) {
        CreateCardTable();
        EmptyCardTable();
    }
}

TDMData::~TDMData() {
    // The encoding tasks hold copies and shared pointers, not this object, but they may still be
    // calling the rows callback; after this wait none of them is running.
    WaitForEncodings();
    if (FRebuild) {
        CloseCardTable();
        DeleteCardTableFile();
    } else {
        EmptyCardTable();
        CloseCardTable();
    }
}

std::unique_ptr<TDMData> TDMData::DataModuleCreate(const IDeckControls* controls, IUserQuestions* messages) {
    // Without deck controls the store belongs to deck 1.
    const int deckNumber = controls ? controls->DeckNumber() : 1;
    return std::make_unique<TDMData>(deckNumber, TCardStoreSettings::Read(),
                                     ReadInstanceTag(QCoreApplication::arguments()), messages);
}

// "/ID=" switches may come in any letter case; the last one holds.
QString TDMData::ReadInstanceTag(const QStringList& arguments) {
    QString tag;
    for (const QString& argument : arguments) {
        const QString upper = argument.toUpper();
        // Cuts the four characters of the switch: "/id=ab" gives "AB". A later bare "/ID=" gives
        // an empty tag and so undoes an earlier one.
        if (upper.startsWith(QStringLiteral("/ID="))) tag = upper.mid(4);
    }
    return tag;
}

QString TDMData::TableName() const {
    QString name = QStringLiteral("ffDeck") + QString::number(FDeckNumber);
    // Deck 2 with the tag "AB" gives "ffDeck2_AB", without a tag "ffDeck2".
    if (!FInstanceTag.isEmpty()) name += u'_' + FInstanceTag;
    return name;
}

QString TDMData::ClientName() const {
    // Unlike the table name, this keeps the underscore without a tag: deck 1 gives "ClientLoc1_".
    return QStringLiteral("ClientLoc") + QString::number(FDeckNumber) + u'_' + FInstanceTag;
}

QString TDMData::SessionName() const {
    return QStringLiteral("SessionLoc") + QString::number(FDeckNumber) + u'_' + FInstanceTag;
}

// The instance tag comes from the command line: encoded, it cannot lead the file out of the
// store folder.
QString TDMData::TableFilePath() const {
    // A slash in the tag becomes "%2F": deck 1 with the tag "../X" gives "ffDeck1_..%2FX.sqlite",
    // a plain file name.
    const QString fileName = QString::fromLatin1(QUrl::toPercentEncoding(TableName())) + QStringLiteral(".sqlite");
    return QDir(FStoreFolder).filePath(fileName);
}

TMemoryCardTable* TDMData::MemoryTable(bool other) const {
    if (FStorageIndex != 1 && FStorageIndex != 2)
        ShowMessage(QStringLiteral("Unexpected storage index, please contact the author."));
    // The inequality swaps the choice when the other table is asked for: index 1 gives the first
    // table, or the second with other set, and index 2 the reverse. An unexpected index is
    // reported and then treated as 1, so the result is still a table.
    const bool second = (FStorageIndex == 2) != other;
    return second ? FVirtualTable2.get() : FVirtualTable1.get();
}

// Null for an unknown storage type; the record calls below test for it, so that they do nothing or
// give a neutral answer.
TCardTable* TDMData::ActiveTable() const {
    if (FStorageType == StorageEmbedded) return FEmbeddedTable.get();
    if (FStorageType == StorageMemory) return ActiveCardTable();
    return nullptr;
}

// A store file of an earlier run may be left in the store folder. That folder is a setting and may
// be any folder of the user's, so only a file in the program's own store format is deleted.
void TDMData::RemoveLeftoverStoreFile() const {
    const QString leftover = QDir(FStoreFolder).filePath(QStringLiteral("ffdeck.ff2"));
    if (!QFileInfo::exists(leftover)) return;
    if (IsCardStoreFile(leftover)) QFile::remove(leftover);
    else ShowMessage(QStringLiteral("Leftover store file <%1> is not a store file of this program: left as it is").arg(leftover));
}

// The two tables share one budget, so that keeping two builds takes no more memory than one.
std::unique_ptr<TMemoryCardTable> TDMData::MakeMemoryTable(std::shared_ptr<TMemoryCardTable::TMemoryBudget> budget,
                                                          const QString& spillFolder) {
    auto table = std::make_unique<TMemoryCardTable>(std::move(budget), spillFolder);
    // The handler calls back into this object, so the table must not outlive it.
    table->SetFailureHandler([this](const QString& reason) {
        ShowMessage(QStringLiteral("Card store: %1").arg(reason));
    });
    return table;
}

// The kept rows draw on the tables' budget: a build's rows and cards together stay within it.
std::shared_ptr<TPackedCardRows> TDMData::MakeKeptRows() const {
    return std::make_shared<TPackedCardRows>(FBudget, FSpillFolder);
}

void TDMData::ShowMessage(const QString& text) const {
    if (FMessages) FMessages->ShowMessage(text);
}

bool TDMData::AcceptsCard(int cardNumber) const { return CardInRange(FPrintRange, cardNumber, INT_MAX); }

void TDMData::BindDataSource() {
    // With an unknown storage type there is no source, and GetCardNum then gives 0.
    FDataSource = ActiveTable();
    FNumFieldBound = FDataSource != nullptr;
}

void TDMData::CreateCardTable() {
    if (FStorageType == StorageEmbedded) {
        // A table that cannot be made stays closed, and IsCardTableOpen says so to the store's users.
        static_cast<void>(FEmbeddedTable->Create());
    } else if (FStorageType == StorageMemory) {
        TMemoryCardTable* table = ActiveCardTable();
        table->DefineCardFields();
        table->Open();
    } else {
        return;
    }
    BindDataSource();
}

void TDMData::CloseCardTable() {
    if (FStorageType == StorageEmbedded) FEmbeddedTable->Close();
    // Only the table of the current storage index is closed; the other one keeps its build.
    if (FStorageType == StorageMemory) ActiveCardTable()->Close();
}

void TDMData::DeleteCardTableFile() {
    if (FStorageType == StorageEmbedded) FEmbeddedTable->DeleteTableFile();
}

void TDMData::EmptyCardTable() {
    if (TCardTable* table = ActiveTable()) table->Empty();
}

bool TDMData::IsCardTableOpen() const {
    const TCardTable* table = ActiveTable();
    return table && table->IsOpen();
}

bool TDMData::AppendCard(int cardNumber) {
    TCardTable* table = ActiveTable();
    return table && table->Append(cardNumber);
}

void TDMData::EditCard() {
    if (TCardTable* table = ActiveTable()) table->Edit();
}

void TDMData::SetCardImage(const QImage& image) {
    // Compresses on the calling thread, where StoreCardImage leaves that to a worker for tables in
    // memory.
    if (TCardTable* table = ActiveTable()) table->SetCard(EncodeCardImage(image));
}

bool TDMData::PostCard() {
    TCardTable* table = ActiveTable();
    return table && table->Post();
}

bool TDMData::LocateCard(int cardNumber) {
    // ActiveTable is used unchecked below, so an unknown storage type has to leave here.
    if (!IsKnownStorage()) return false;
    const bool found = ActiveTable()->Locate(cardNumber);
    // Only the active table decides the result. The other one moves too if it has the card and
    // otherwise keeps its place.
    if (FStorageType == StorageMemory && OtherCardTable()->IsOpen()) OtherCardTable()->Locate(cardNumber);
    if (found && FDirectEditCardHandler) FDirectEditCardHandler(cardNumber);
    return found;
}

// The other in-memory table follows every move, so that both builds show the same card.
template <typename Move>
void TDMData::MoveTables(Move move) {
    if (!IsKnownStorage()) return;
    move(*ActiveTable());
    if (FStorageType == StorageMemory && OtherCardTable()->IsOpen()) move(*OtherCardTable());
}

void TDMData::First() {
    MoveTables([](TCardTable& table) { table.First(); });
}

void TDMData::Prior() {
    MoveTables([](TCardTable& table) { table.Prior(); });
}

void TDMData::Next() {
    MoveTables([](TCardTable& table) { table.Next(); });
}

void TDMData::Last() {
    MoveTables([](TCardTable& table) { table.Last(); });
}

bool TDMData::IsBof() const {
    const TCardTable* table = ActiveTable();
    // Without a table both ends are reported as reached, so a loop that runs until the end stops
    // at once.
    return !table || table->IsBof();
}

bool TDMData::IsEof() const {
    const TCardTable* table = ActiveTable();
    return !table || table->IsEof();
}

int TDMData::GetRecNo() const {
    const TCardTable* table = ActiveTable();
    return table ? table->RecNo() : 0;
}

// Without a current record in an empty table this is 0 == 0 and so true, while IsFirstRecord is
// false.
bool TDMData::IsLastCard() const { return GetRecNo() == GetRecordCount(); }
bool TDMData::IsFirstRecord() const { return GetRecNo() == 1; }

int TDMData::GetRecordCount() const {
    const TCardTable* table = ActiveTable();
    return table ? table->RecordCount() : 0;
}

bool TDMData::IsEmpty() const {
    const TCardTable* table = ActiveTable();
    // A closed table counts as empty, whatever records it still holds.
    return !table || !table->IsOpen() || table->IsEmpty();
}

int TDMData::GetCardNum() const { return FNumFieldBound && FDataSource ? FDataSource->CurrentNum() : 0; }

// The embedded table's fields are fixed; an in-memory table has none before it is first created.
int TDMData::GetCurrentCardNum() const {
    const TCardTable* table = ActiveTable();
    if (!table) return 0;
    // Before its first creation a table in memory reports card 1 instead of the 0 that stands for
    // no current record.
    if (FStorageType == StorageMemory && !table->HasFields()) return 1;
    return table->CurrentNum();
}

void TDMData::ClearCardImage() {
    TCardTable* table = ActiveTable();
    if (!table) return;
    // Without a current record Edit opens nothing, and the two calls after it then do nothing. On
    // a record, Post also takes away its left-out mark.
    table->Edit();
    table->SetCard(QByteArray());
    table->Post();
}

void TDMData::LeaveCardOut(int cardNumber) {
    // Goes through LocateCard, so the other table and the direct-edit handler follow; a card
    // without a visible record is not marked.
    if (!LocateCard(cardNumber)) return;
    if (TCardTable* table = ActiveTable()) table->LeaveOut();
}

bool TDMData::IsCardLeftOut() const {
    const TCardTable* table = ActiveTable();
    return table && table->IsLeftOut();
}

std::uint32_t TDMData::GetCardHash() const {
    const TCardTable* table = ActiveTable();
    // The hash is taken over the encoded bytes, not the pixels, and during an edit over the edit
    // buffer.
    return table ? StringCrcKey(QString::fromLatin1(table->CurrentCard())) : 0;
}

QImage TDMData::GetCardImage() const { return DecodeCardImage(GetCardBytes()); }

QByteArray TDMData::GetCardBytes() const {
    const TCardTable* table = ActiveTable();
    return table ? table->CurrentCard() : QByteArray();
}

bool TDMData::HasCardBytes() const {
    const TCardTable* table = ActiveTable();
    return table && table->CurrentHasCard();
}

// Only notes the range; the visible records change when ApplyPrintRange or SetFiltered runs.
void TDMData::SetPrintRange(const QString& range) { FPrintRange = range; }

void TDMData::SetFiltered(bool filtered) {
    if (TCardTable* table = ActiveTable()) table->SetFiltered(filtered);
}

void TDMData::ApplyPrintRange() { SetFiltered(!FPrintRange.isEmpty()); }

void TDMData::SetStorageIndex(int index) {
    FStorageIndex = index;
    // The index chooses between the tables in memory, so with other storage it is noted and
    // changes nothing else.
    if (FStorageType != StorageMemory) return;
    FDataSource = ActiveCardTable();
    FNumFieldBound = FDataSource->HasFields();
}

TFileResult TDMData::SaveStoreFile(const QString& fileName) {
    if (FStorageType != StorageMemory) return TFileResult::Failed(StoreOnlyInMemory);
    // Takes every record, also those the print range hides, and reading them waits for images
    // still being encoded.
    return WriteCardStoreFile(fileName, ActiveCardTable()->AllRecords());
}

TResult<int> TDMData::LoadStoreFile(const QString& fileName) {
    if (FStorageType != StorageMemory) return TResult<int>::Failed(StoreOnlyInMemory);
    TResult<std::vector<TCardRecord>> records = ReadCardStoreFile(fileName);
    if (!records) return TResult<int>::Failed(records.Reason());
    TMemoryCardTable* table = ActiveCardTable();
    // Counted before the records are moved out in the next step.
    const int count = int(records.Value().size());
    table->ReplaceRecords(std::move(records).Value());
    table->Open();
    BindDataSource();
    return count;
}

std::int64_t TDMData::DiskFreeInStoreFolder() const { return QStorageInfo(FStoreFolder).bytesAvailable(); }

std::int64_t TDMData::StoredBytes() const {
    const std::int64_t rows = FKeptRows->StoredBytes();
    if (FStorageType == StorageEmbedded) return QFileInfo(FEmbeddedTable->FilePath()).size() + rows;
    // Both tables count, as both may hold a build and they share one budget.
    return FVirtualTable1->StoredBytes() + FVirtualTable2->StoredBytes() + rows;
}

std::int64_t TDMData::SpilledBytes() const {
    const std::int64_t rows = FKeptRows->SpilledBytes();
    if (FStorageType == StorageEmbedded) return rows;
    return FVirtualTable1->SpilledBytes() + FVirtualTable2->SpilledBytes() + rows;
}

// A table that is not open cannot take records: it is created anew even without rebuild.
bool TDMData::PrepareBuildTable(bool quickOrLightBuild, bool storeLoaded) {
    // A quick or light build goes on with whatever table is open; a full build keeps the records
    // only when they were loaded from a store file.
    const bool kept = quickOrLightBuild ? IsCardTableOpen() : storeLoaded;
    if (!kept) {
        if (FRebuild || !IsCardTableOpen()) {
            // Closed before its file is deleted, and made anew only after that.
            CloseCardTable();
            DeleteCardTableFile();
            CreateCardTable();
        } else {
            EmptyCardTable();
        }
        // The rows of the cards gone would only take memory.
        FKeptRows = MakeKeptRows();
    }
    // With the filter off, the build can locate cards outside the print range too;
    // FinishBuildTable sets the filter again.
    SetFiltered(false);
    return kept;
}

// A card in memory is compressed on a worker thread while the build draws the next one; the
// table waits for it when the card is first read.
TFileResult TDMData::StoreCardImage(int cardNumber, const QImage& image, const TCardImageOutput& output,
                                    bool tableKept) {
    // A table made anew or emptied is not searched: its cards are simply appended. In a kept table
    // the card's record is overwritten, and a card without one gets a new record at the end.
    const bool hasRecord = tableKept && LocateCard(cardNumber);
    if (!hasRecord && !AppendCard(cardNumber)) return Refusal();
    EditCard();
    TCardTable* table = ActiveTable();
    bool stored = false;
    if (FStorageType != StorageMemory || !table) {
        SetCardImage(image);
        stored = PostCard();
    } else {
        // The record is posted now with a future in place of the bytes, so the build need not wait
        // for the compression.
        stored = table->PostPending(EncodeLater(image, output));
    }
    return stored ? TFileResult() : Refusal();
}

TFileResult TDMData::StoreEncodedCard(int cardNumber, const TEncodedCard& card, bool tableKept) {
    // The card goes first: rows are kept only for a card that the table has taken.
    if (!StoreCardBytes(cardNumber, card.Bytes, tableKept)) return Refusal();
    if (card.Rows) KeepRows(*FKeptRows, card.Bytes, *card.Rows);
    return {};
}

TFileResult TDMData::Refusal() const {
    const TCardTable* table = ActiveTable();
    // Tested before the table's own reason, since a closed table refuses records without asking
    // its storage.
    if (!table || !table->IsOpen()) return TFileResult::Failed(QStringLiteral("the card table is not open"));
    const QString reason = table->LastRefusal();
    return TFileResult::Failed(reason.isEmpty() ? QStringLiteral("the card table refused it") : reason);
}

bool TDMData::StoreCardBytes(int cardNumber, const QByteArray& cardBytes, bool tableKept) {
    const bool hasRecord = tableKept && LocateCard(cardNumber);
    // Follows StoreCardImage in reusing or appending the record, but the bytes are ready and are
    // posted at once.
    if (!hasRecord && !AppendCard(cardNumber)) return false;
    EditCard();
    TCardTable* table = ActiveTable();
    if (!table) return false;
    table->SetCard(cardBytes);
    return PostCard();
}

std::optional<TCardRowsVariant> TDMData::RowsAhead(const TRowsAheadOptions& rowsAhead, const QImage& image,
                                                   const TCardImageOutput& output) {
    // Images with an alpha channel get no rows, because the options below switch alpha off. An
    // empty callback must leave here as well, since calling it would throw.
    if (image.hasAlphaChannel() || !rowsAhead) return std::nullopt;
    TPngOptions png = rowsAhead(output);
    // The options as changed here, not as the callback gave them, are returned with the rows.
    png.Alpha = false;
    png.DotsPerMeter = 0;
    return TCardRowsVariant{png, {image.width(), image.height(), EncodePng(image, png).ImageData}};
}

TDMData::TCardEncoder TDMData::CardEncoder() const {
    // Rows ahead go to the memory tables' kept rows only, as StoreCardImage makes them.
    const TRowsAheadOptions rowsAhead = FStorageType == StorageMemory ? FRowsAheadOptions : nullptr;
    // Captures a copy of the callback and not this object, so the encoder can run on another
    // thread and is not affected by a later KeepPngRowsAhead.
    return [rowsAhead](const QImage& image, const TCardImageOutput& output) {
        TEncodedCard card;
        card.Bytes = EncodeCardImage(image);
        // A null image encodes to empty bytes and gets no rows.
        if (!card.Bytes.isEmpty()) card.Rows = RowsAhead(rowsAhead, image, output);
        return card;
    };
}

std::shared_future<QByteArray> TDMData::EncodeLater(const QImage& image, const TCardImageOutput& output) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    // Two a processor: with one, the processors wait for the build between cards (a deck of 540
    // cards took 8% longer), and the memory they hold is small beside the store's budget.
    const std::size_t mostAtOnce = std::size_t(std::max(2, 2 * pool.maxThreadCount()));
    // Takes finished tasks off the front and, when the queue is full, blocks until the oldest is
    // done. At a limit of 8 with 8 queued, it waits for the first and leaves at most 7 before the
    // new one goes in. Only the front is looked at, so a task that finishes early stays queued
    // until those before it are done.
    while (!FEncodings.empty() && (FEncodings.size() >= mostAtOnce ||
                                   FEncodings.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        FEncodings.front().wait();
        FEncodings.pop_front();
    }
    // Two promises for one task: encoded is kept as soon as the card's bytes exist, so a reader
    // does not wait for the PNG rows, while finished comes after the rows, so the queue limit and
    // WaitForEncodings cover the whole task.
    auto encoded = std::make_shared<std::promise<QByteArray>>();
    auto finished = std::make_shared<std::promise<void>>();
    std::shared_future<QByteArray> result = encoded->get_future().share();
    FEncodings.push_back(finished->get_future().share());
    // The task holds the rows object of this moment. If PrepareBuildTable replaces FKeptRows
    // meanwhile, late rows go into the old object and not among those of the new build.
    std::shared_ptr<TPackedCardRows> kept = FKeptRows;
    // The picture is shared, not copied: the next card's drawing detaches the build's bitmap.
    pool.start([encoded, finished, image, output, kept, rowsAhead = FRowsAheadOptions] {
        QByteArray bytes;
        try {
            bytes = EncodeCardImage(image);
            encoded->set_value(bytes);
        } catch (...) {
            // The error travels in the future and is thrown again where the card is read. When
            // encoding fails, bytes stays empty, so no rows are made.
            encoded->set_exception(std::current_exception());
        }
        // Guarded apart from the encoding: a failure here costs only the rows, must not leave the
        // pool thread, and lets finished be set below.
        try {
            const std::optional<TCardRowsVariant> rows =
                bytes.isEmpty() ? std::nullopt : RowsAhead(rowsAhead, image, output);
            if (rows) KeepRows(*kept, bytes, *rows);
        } catch (...) {
        }
        finished->set_value();
    });
    return result;
}

void TDMData::KeepPngRowsAhead(TRowsAheadOptions options) {
    // Applies to cards handed over from now on; tasks already started hold their own copy.
    FRowsAheadOptions = std::move(options);
}

void TDMData::WaitForEncodings() {
    // Each of these is set after its task's rows are stored, so afterwards both the cards and the
    // rows are complete.
    for (const std::shared_future<void>& finished : FEncodings) finished.wait();
    FEncodings.clear();
}

void TDMData::FinishBuildTable(bool lightBuild) {
    // A full build may have drawn cards outside the print range, and their images are cleared here
    // while the records stay: with a range of cards 2 and 3 out of 4, cards 1 and 4 lose theirs. A
    // light build skips this.
    if (!lightBuild) {
        if (TCardTable* table = ActiveTable()) {
            // Walks a copy of the numbers and locates on the table itself, so neither the other
            // table nor the direct-edit handler follows these moves.
            for (const int cardNumber : table->AllCardNumbers())
                if (!AcceptsCard(cardNumber) && table->Locate(cardNumber)) ClearCardImage();
        }
    }
    // Comes last: once the filter hides a record, Locate no longer finds it and its image could
    // not be cleared.
    ApplyPrintRange();
}

}  // namespace tavomir
