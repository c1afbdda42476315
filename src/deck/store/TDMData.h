// The card store of one deck: the table into which a build writes one record per card (the card
// number and the finished card image), kept in memory (two tables, so two builds can be
// compared) or in an embedded database file, filtered by the print range, moved through by the
// preview and the outputs, and saved to and loaded from store files.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "deck/TCardImageOutput.h"
#include "deck/store/TMemoryCardTable.h"
#include "platform/FileResult.h"
#include "deck/store/TPackedCardRows.h"
#include "deck/store/TSqliteCardTable.h"

namespace tavomir {

class IDeckControls;
class IUserQuestions;

// The store's keys of section "main".
struct TCardStoreSettings {
    int StorageType = 1;  // "dbtype": 0 embedded table on disk, 1 tables in memory
    bool Rebuild = true;  // "dbrebuild": a new table for every build instead of an emptied one
    QString StoreFolder;  // "dbpath": the folder of the embedded table
    // "dbmemory": the megabytes of encoded cards the tables in memory keep there together; the
    // cards beyond go to a spill file. 128 MB hold about a thousand cards of 750 by 1050 pixels
    // with their PNG rows; the cards beyond are read back from the spill file's pages, which the
    // system caches, about as fast.
    int MemoryMegabytes = 128;
    // Not a key: the folder of the spill file, empty for the run's private temporary folder.
    QString SpillFolder;

    // Read once, when a store is created; "dbrebuild" defaults to off for type 0 and on for type
    // 1, "dbpath" to the data folder, "dbmemory" to 128 (a negative value counts as 0).
    static TCardStoreSettings Read();
};

class TDMData {
public:
    static constexpr int StorageEmbedded = 0;
    static constexpr int StorageMemory = 1;

    // The deck number is the main window's count of decks created in this run; the instance tag
    // the "/ID=" value of a child copy. Unless rebuild is on, the table is created at once.
    TDMData(int deckNumber, const TCardStoreSettings& settings, const QString& instanceTag,
            IUserQuestions* messages = nullptr);
    // With rebuild on, closes the table and deletes its file; else empties and closes it.
    ~TDMData();
    // Where the store tells the user what went wrong with its tables; none keeps it quiet.
    void SetMessages(IUserQuestions* messages) { FMessages = messages; }
    TDMData(const TDMData&) = delete;
    TDMData& operator=(const TDMData&) = delete;

    // A deck's store as the program makes it: the deck number from the main window's controls
    // (1 without them), the settings of section "main" and the instance tag of the command line.
    static std::unique_ptr<TDMData> DataModuleCreate(const IDeckControls* controls, IUserQuestions* messages);
    // The last "/ID=" argument's value, upper-cased; empty when there is none.
    static QString ReadInstanceTag(const QStringList& arguments);

    int DeckNumber() const { return FDeckNumber; }
    const QString& InstanceTag() const { return FInstanceTag; }
    int StorageType() const { return FStorageType; }
    bool Rebuild() const { return FRebuild; }
    const QString& StoreFolder() const { return FStoreFolder; }
    // "ffDeck" and the deck number, then "_" and the instance tag when there is one.
    QString TableName() const;
    QString ClientName() const;
    QString SessionName() const;
    // The embedded table's database file in the store folder.
    QString TableFilePath() const;

    // Table life; each acts on the storage type and does nothing for an unknown one.
    void CreateCardTable();
    void CloseCardTable();
    void DeleteCardTableFile();
    void EmptyCardTable();
    bool IsCardTableOpen() const;

    // Records, all on the active table. A new record's image goes in by EditCard, SetCardImage
    // and PostCard; PostCard is false when the storage refused it.
    bool AppendCard(int cardNumber);
    void EditCard();
    void SetCardImage(const QImage& image);
    bool PostCard();
    bool LocateCard(int cardNumber);
    void First();
    void Prior();
    void Next();
    void Last();
    bool IsBof() const;
    bool IsEof() const;
    int GetRecNo() const;
    bool IsLastCard() const;
    // The current record is the first one (record number 1).
    bool IsFirstRecord() const;
    int GetRecordCount() const;
    bool IsEmpty() const;
    // The current record's card number; 0 while the num field is not bound.
    int GetCardNum() const;
    // The current record's card number; 1 when the table has no fields yet.
    int GetCurrentCardNum() const;
    void ClearCardImage();
    // The build left the card without an image by choice (see TCardTable::LeaveOut).
    void LeaveCardOut(int cardNumber);
    // The current record's card was left out so.
    bool IsCardLeftOut() const;
    // A key of the current record's image bytes, equal for equal images; 0 for an unknown
    // storage type.
    std::uint32_t GetCardHash() const;
    // The current record's card image; a null image without one.
    // The current card in its compressed form, which DecodeCardImage turns into GetCardImage's
    // picture; empty when no card is current.
    QByteArray GetCardBytes() const;
    // Whether the current card has an image: GetCardBytes would not be empty.
    bool HasCardBytes() const;
    QImage GetCardImage() const;

    // The print range the filter lets through; an empty range lets every card through.
    const QString& PrintRange() const { return FPrintRange; }
    void SetPrintRange(const QString& range);
    void SetFiltered(bool filtered);
    // The filter is on exactly when the print range is not empty.
    void ApplyPrintRange();

    // 1 or 2: which in-memory table is active.
    int StorageIndex() const { return FStorageIndex; }
    void SetStorageIndex(int index);

    // The active in-memory table writes itself to the file, records and field definitions. The
    // embedded table writes nothing and fails.
    TFileResult SaveStoreFile(const QString& fileName);
    // Replaces the active in-memory table's records by the file's and opens it; a file that
    // cannot be read leaves the table as it was. The number of records read, or why none were.
    TResult<int> LoadStoreFile(const QString& fileName);

    // Free bytes on the drive of the store folder.
    std::int64_t DiskFreeInStoreFolder() const;

    // The build's use of the table. It is kept (when quick or light builds find it open, or when
    // the deck holds a loaded store) or made empty; the filter goes off. Whether it was kept.
    bool PrepareBuildTable(bool quickOrLightBuild, bool storeLoaded);
    // Writes one built card: into its record when the table was kept and has one, else into a
    // new record. Why the storage refused it, when it did (a full disk under the embedded table).
    // The card's output settings choose its PNG rows when the store keeps them ahead.
    TFileResult StoreCardImage(int cardNumber, const QImage& image, const TCardImageOutput& output, bool tableKept);
    // A card compressed away from the build's thread, by whoever drew it, with the PNG rows the
    // store keeps ahead when it does: the same bytes and rows StoreCardImage would make.
    struct TEncodedCard {
        QByteArray Bytes;
        std::optional<TCardRowsVariant> Rows;
    };
    // What a thread that drew a card needs to compress it as this store would: safe to use on any
    // thread, while the store keeps its rows ahead as it did when this was asked.
    using TCardEncoder = std::function<TEncodedCard(const QImage&, const TCardImageOutput&)>;
    TCardEncoder CardEncoder() const;
    // The same as StoreCardImage with the card compressed already.
    TFileResult StoreEncodedCard(int cardNumber, const TEncodedCard& card, bool tableKept);
    // The same with the card already in its stored form (GetCardBytes of another store).
    bool StoreCardBytes(int cardNumber, const QByteArray& cardBytes, bool tableKept);
    // Clears the images of cards outside the print range (not in a light build), then applies
    // the print range.
    void FinishBuildTable(bool lightBuild);

    // Called after every successful LocateCard with the card number, while the direct-edit
    // window of linked data is visible; the window installs it.
    void SetDirectEditCardHandler(std::function<void(int cardNumber)> handler) {
        FDirectEditCardHandler = std::move(handler);
    }
    // From now on the worker that compresses an opaque card for the memory tables also makes the
    // card's PNG rows into the kept rows, with the options the function gives for the card's
    // output settings (a null function stops it): the image files and the PDF written after the
    // build then only wrap them.
    using TRowsAheadOptions = std::function<TPngOptions(const TCardImageOutput&)>;
    void KeepPngRowsAhead(TRowsAheadOptions options);
    // The compressed rows of the cards of the last build, made while it stored them or by the
    // first output that compressed them; every output of the build takes them from here, so
    // that no card is compressed twice. A build that starts from an empty table starts anew.
    TPackedCardRows& KeptRows() { return *FKeptRows; }
    const TPackedCardRows& KeptRows() const { return *FKeptRows; }
    // Waits until every compression started so far has finished, its PNG rows included.
    void WaitForEncodings();
    // The table the card preview and the outputs read, and the memory its images and the kept
    // rows take.
    const TCardTable* DataSourceTable() const { return FDataSource; }
    std::int64_t StoredBytes() const;
    // The part of StoredBytes the tables in memory and the kept rows moved to their spill files.
    std::int64_t SpilledBytes() const;

private:
    TCardTable* ActiveTable() const;
    // Why the active table refused a record or an image.
    TFileResult Refusal() const;
    // The in-memory table of the storage index, or the other one; an index other than 1 or 2 is
    // reported and taken as 1.
    TMemoryCardTable* MemoryTable(bool other) const;
    TMemoryCardTable* ActiveCardTable() const { return MemoryTable(false); }
    TMemoryCardTable* OtherCardTable() const { return MemoryTable(true); }
    void BindDataSource();
    void ShowMessage(const QString& text) const;
    std::unique_ptr<TMemoryCardTable> MakeMemoryTable(std::shared_ptr<TMemoryCardTable::TMemoryBudget> budget,
                                                      const QString& spillFolder);
    std::shared_ptr<TPackedCardRows> MakeKeptRows() const;
    void RemoveLeftoverStoreFile() const;
    bool IsKnownStorage() const { return FStorageType == StorageEmbedded || FStorageType == StorageMemory; }
    bool AcceptsCard(int cardNumber) const;
    template <typename Move>
    void MoveTables(Move move);
    // The card's encoding started on a worker thread; at most a few run at once, so that the
    // pictures waiting for it stay few.
    std::shared_future<QByteArray> EncodeLater(const QImage& image, const TCardImageOutput& output);
    // The card's PNG rows when the store makes them with the card; none for a card with alpha or
    // while no rows are kept ahead.
    static std::optional<TCardRowsVariant> RowsAhead(const TRowsAheadOptions& rowsAhead, const QImage& image,
                                                     const TCardImageOutput& output);

    IUserQuestions* FMessages = nullptr;
    std::unique_ptr<TSqliteCardTable> FEmbeddedTable;
    std::unique_ptr<TMemoryCardTable> FVirtualTable1;
    std::unique_ptr<TMemoryCardTable> FVirtualTable2;
    TCardTable* FDataSource = nullptr;
    bool FNumFieldBound = false;
    QString FPrintRange;
    bool FRebuild = true;
    QString FStoreFolder;
    int FStorageType = StorageMemory;
    int FDeckNumber = 1;
    QString FInstanceTag;
    int FStorageIndex = 1;
    std::function<void(int)> FDirectEditCardHandler;
    std::deque<std::shared_future<void>> FEncodings;  // ends of the started ones, oldest first
    // The memory the two tables in memory and the kept rows share ("dbmemory"), and the folder
    // of their spill files.
    std::shared_ptr<TMemoryCardTable::TMemoryBudget> FBudget = std::make_shared<TMemoryCardTable::TMemoryBudget>();
    QString FSpillFolder;
    // Shared with the workers that still add the rows of cards stored before a new build began.
    std::shared_ptr<TPackedCardRows> FKeptRows;
    TRowsAheadOptions FRowsAheadOptions;
};

}  // namespace tavomir
