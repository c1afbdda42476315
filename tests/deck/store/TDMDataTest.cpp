// The card store over both storages: names, the build's writes, the print-range filter, the two
// in-memory tables and store files, plain and zipped.
#include "deck/store/TDMData.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "deck/store/CardStoreFormat.h"
#include "deck/store/StoreFiles.h"
#include "deck/TDMBase.h"
#include "deck/store/TPackedCardRows.h"
#include "support/SettingsHome.h"
#include "support/TestFiles.h"
#include "support/TRecordingMainWindow.h"

namespace tavomir {
namespace {

// Drives the card store through builds and compares what readers get back: images, hashes, card
// order, filtering, PNG rows kept ahead and store files. Test images are computed from a number,
// so the expected image is simply made again. A build calls PrepareBuildTable, whose answer tells
// whether old records were kept, passes that answer with each card it stores, and usually ends
// with FinishBuildTable; readers then locate or walk the cards. The parameterised tests run on the
// embedded and the in-memory storage, while the last group adds settings and plain or zipped
// files.
QImage CardImage(int cardNumber) {
    QImage image(30, 40, QImage::Format_ARGB32);
    // qRgb keeps the low eight bits of each part, so red wraps from card 13 on (260 becomes 4).
    // Blue, 200 minus the number, keeps the cards used here apart.
    image.fill(qRgb(cardNumber * 20, 100, 200 - cardNumber));
    // This one pixel with alpha 4 makes the image transparent for the tests that tell opaque cards
    // from others. From card 30 on the position lies beyond the width of 30, and the image stays
    // as filled.
    image.setPixel(cardNumber, cardNumber, qRgba(1, 2, 3, 4));
    return image;
}

// A card whose pixels do not compress: some 270 KB encoded, so that a budget of one megabyte
// keeps three of them in memory.
QImage NoisyCard(int cardNumber) {
    // 300 x 300 pixels with three random colour bytes each make 270000 bytes of noise.
    QImage image(300, 300, QImage::Format_RGB32);
    // Seeding with the card number gives the same noise at each call, so a test can compare a
    // stored card with a newly made one.
    QRandomGenerator random{quint32(cardNumber)};
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

// Collects the card numbers that pass the filter, in record order. It moves the store's cursor, so
// a caller has to locate a card again before reading it.
QList<int> VisibleCards(TDMData& store) {
    QList<int> cards;
    for (store.First(); !store.IsEof(); store.Next()) {
        cards.append(store.GetCardNum());
        // Stopping here leaves the cursor on the last card instead of stepping past it.
        if (store.IsLastCard()) break;
    }
    return cards;
}

TEST(TDMData, NamesFollowDeckNumberAndInstanceTag) {
    QTemporaryDir folder;
    // The settings are given in the order storage type (0 embedded, 1 memory), rebuild, store
    // folder; further down a memory budget in megabytes and a spill folder follow.
    TDMData first(1, {1, true, folder.path()}, QString());
    TDMData child(2, {1, true, folder.path()}, "x3");
    // A tag is appended in capitals after an underscore: deck 2 with tag x3 gives ffDeck2_X3.
    // Without a tag the table name ends at the number, while the client name keeps its underscore.
    EXPECT_EQ(first.TableName(), "ffDeck1");
    EXPECT_EQ(first.ClientName(), "ClientLoc1_");
    EXPECT_EQ(child.TableName(), "ffDeck2_X3");
    EXPECT_EQ(child.SessionName(), "SessionLoc2_X3");
    // The switch is matched in either case and the later one wins: /id=a7 followed by /ID=b2 gives
    // B2.
    EXPECT_EQ(TDMData::ReadInstanceTag({"tavomir", "/id=a7", "deck.tvm", "/ID=b2"}), "B2");
    EXPECT_EQ(TDMData::ReadInstanceTag({"tavomir", "deck.tvm"}), "");

    // Path parts in a tag must not move the table file out of the store folder. Rebuild is off, so
    // the constructor makes the file and its place can be checked at once.
    TDMData hostile(3, {0, false, folder.path()}, "../../evil");
    EXPECT_EQ(QFileInfo(hostile.TableFilePath()).absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_TRUE(QFile::exists(hostile.TableFilePath()));
}

// The store folder is a setting and may be any folder of the user's: a leftover "ffdeck.ff2" goes
// only when it is a store file of this program; any other file of that name stays, and is named.
TEST(TDMData, OnlyALeftoverStoreFileOfOursIsDeleted) {
    QTemporaryDir folder;
    const QString leftover = folder.filePath("ffdeck.ff2");
    const struct {
        QByteArray Bytes;
        bool Deleted;
    } cases[] = {{QByteArray(), false}, {"My notes on the deck", false}, {"TVSTORE", false}};
    // The last case holds just the letters TVSTORE, so a matching beginning alone must not be
    // enough to have a file deleted.
    for (const auto& leftoverCase : cases) {
        testing::WriteFile(leftover, leftoverCase.Bytes);
        TRecordingMainWindow window;
        // The leftover is examined while the store is constructed, so the checks can follow
        // without a build.
        TDMData store(4, {1, true, folder.path()}, QString(), &window);
        EXPECT_EQ(testing::ReadAll(leftover), leftoverCase.Bytes);
        EXPECT_EQ(window.Messages, QStringList{"Leftover store file <" + leftover +
                                               "> is not a store file of this program: left as it is"});
    }
    ASSERT_TRUE(WriteCardStoreFile(leftover, {{1, "card"}}));
    TRecordingMainWindow window;
    TDMData store(4, {1, true, folder.path()}, QString(), &window);
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(window.Messages.isEmpty());
}

// With rebuild on, the constructor leaves the table closed until it is asked for; with rebuild
// off, it opens the table itself. Both storages follow this, as the embedded file and the two
// memory stores show.
TEST(TDMData, LeftoverFileGoesAndRebuildDecidesWhenTheTableIsMade) {
    QTemporaryDir folder;
    ASSERT_TRUE(WriteCardStoreFile(folder.filePath("ffdeck.ff2"), {}));
    QString tableFile;
    {
        TDMData store(4, {0, true, folder.path()}, QString());
        EXPECT_FALSE(QFile::exists(folder.filePath("ffdeck.ff2")));
        EXPECT_FALSE(store.IsCardTableOpen());
        store.CreateCardTable();
        EXPECT_TRUE(store.IsCardTableOpen());
        // The path is copied out because the store no longer exists when the file is looked for
        // after the block.
        tableFile = store.TableFilePath();
        EXPECT_TRUE(QFile::exists(tableFile));
    }
    EXPECT_FALSE(QFile::exists(tableFile));  // rebuild on: the file goes with the store

    TDMData memory(5, {1, true, folder.path()}, QString());
    EXPECT_FALSE(memory.IsCardTableOpen());
    // Without an open table the two getters differ: GetCurrentCardNum answers 1 and GetCardNum
    // answers 0, so one cannot replace the other.
    EXPECT_EQ(memory.GetCurrentCardNum(), 1);
    EXPECT_EQ(memory.GetCardNum(), 0);
    TDMData ready(6, {1, false, folder.path()}, QString());
    EXPECT_TRUE(ready.IsCardTableOpen());
    EXPECT_TRUE(ready.IsEmpty());
}

// The test parameter is the storage type, which Settings puts first. Rebuild is on, so a table
// appears when a build prepares it.
class CardStoreTest : public ::testing::TestWithParam<int> {
protected:
    TCardStoreSettings Settings() { return {GetParam(), true, FFolder.path()}; }

    // Runs one build from an emptied table under the given print range. A failed ASSERT_TRUE
    // leaves this helper before FinishBuildTable, but the calling test still goes on.
    void Build(TDMData& store, int cards, const QString& printRange, bool lightBuild = false) {
        store.SetPrintRange(printRange);
        const bool kept = store.PrepareBuildTable(false, false);
        for (int card = 1; card <= cards; ++card) ASSERT_TRUE(store.StoreCardImage(card, CardImage(card), {}, kept));
        store.FinishBuildTable(lightBuild);
    }

    // Stores are locals of the test bodies, so they are destroyed before this folder and its files
    // are removed.
    QTemporaryDir FFolder;
};

// Records outside the range are hidden, not deleted. With range 1-3 over five cards the count is 3
// and card 4 cannot be located; once the filter is off it is found again, but its image is null.
TEST_P(CardStoreTest, PrintRangeFiltersAndClearsTheCardsOutsideIt) {
    TDMData store(1, Settings(), QString());
    Build(store, 5, QString());
    EXPECT_EQ(store.GetRecordCount(), 5);
    EXPECT_EQ(VisibleCards(store), QList<int>({1, 2, 3, 4, 5}));

    Build(store, 5, "1-3");
    EXPECT_EQ(store.GetRecordCount(), 3);
    EXPECT_EQ(VisibleCards(store), QList<int>({1, 2, 3}));
    EXPECT_FALSE(store.LocateCard(4));
    store.SetFiltered(false);
    ASSERT_TRUE(store.LocateCard(4));
    EXPECT_TRUE(store.GetCardImage().isNull());
    ASSERT_TRUE(store.LocateCard(2));
    EXPECT_EQ(store.GetCardImage(), CardImage(2));

    Build(store, 5, "5", true);  // a light build keeps the images outside the range
    store.SetFiltered(false);
    ASSERT_TRUE(store.LocateCard(1));
    EXPECT_EQ(store.GetCardImage(), CardImage(1));
    // Switching the filter off did not forget the range: applying it again hides cards 1 to 4 and
    // leaves card 5.
    store.ApplyPrintRange();
    EXPECT_EQ(VisibleCards(store), QList<int>({5}));
}

TEST_P(CardStoreTest, KeptTableTakesNewImagesIntoExistingRecords) {
    TDMData store(1, Settings(), QString());
    Build(store, 3, QString());
    // The first flag asks for the old records to be kept. Passing the true answer on makes
    // StoreCardImage replace the image of card 2 in place and add card 4, instead of adding a
    // second record for card 2.
    const bool kept = store.PrepareBuildTable(true, false);
    EXPECT_TRUE(kept);
    ASSERT_TRUE(store.StoreCardImage(2, CardImage(9), {}, kept));
    ASSERT_TRUE(store.StoreCardImage(4, CardImage(4), {}, kept));
    store.FinishBuildTable(false);
    EXPECT_EQ(VisibleCards(store), QList<int>({1, 2, 3, 4}));
    ASSERT_TRUE(store.LocateCard(2));
    EXPECT_EQ(store.GetCardImage(), CardImage(9));
    // With both flags off the same call empties the table and answers false.
    EXPECT_FALSE(store.PrepareBuildTable(false, false));
    EXPECT_TRUE(store.IsEmpty());
}

TEST_P(CardStoreTest, HashesAreEqualForEqualImagesOnly) {
    TDMData store(1, Settings(), QString());
    store.PrepareBuildTable(false, false);
    static_cast<void>(store.StoreCardImage(1, CardImage(1), {}, false));
    // The same image under another number must give the same hash, so the card number may not
    // enter into it.
    static_cast<void>(store.StoreCardImage(2, CardImage(1), {}, false));
    static_cast<void>(store.StoreCardImage(3, CardImage(3), {}, false));
    store.First();
    const std::uint32_t first = store.GetCardHash();
    store.Next();
    EXPECT_EQ(store.GetCardHash(), first);
    store.Next();
    EXPECT_NE(store.GetCardHash(), first);
    // Zero is the answer of a store without a table, so this image must hash to something else.
    EXPECT_NE(first, 0u);
}

// Cards are compressed on worker threads while the next ones are stored: a long run, a card
// stored again before its first compression was read, and the store's figures all see every
// card as it was stored, in order.
TEST_P(CardStoreTest, CardsStoredInARowReadBackAsStored) {
    TDMData store(1, Settings(), QString());
    const int cards = 60;  // more than the compressions allowed at once
    Build(store, cards, QString());
    const bool kept = store.PrepareBuildTable(true, false);
    ASSERT_TRUE(store.StoreCardImage(7, CardImage(50), {}, kept));
    // Nothing reads card 7 between the two calls, so a late result for image 50 must not overwrite
    // image 51.
    ASSERT_TRUE(store.StoreCardImage(7, CardImage(51), {}, kept));
    EXPECT_GT(store.StoredBytes(), 0);
    for (int card = 1; card <= cards; ++card) {
        SCOPED_TRACE(card);
        ASSERT_TRUE(store.LocateCard(card));
        EXPECT_EQ(store.GetCardImage(), card == 7 ? CardImage(51) : CardImage(card));
    }
}

// With PNG rows asked for, every opaque card gets the rows the PNG encoder makes for it, keyed
// by its stored bytes and the options of the moment it was stored; a transparent card gets none.
// Only the memory tables compress on worker threads, so only they make rows. The rows are found
// again for a card that comes back from the spill file, and a build that empties the table starts
// its kept rows anew.
TEST(TDMData, PngRowsAreMadeAheadForOpaqueCards) {
    // A budget of 256 megabytes keeps the cards in memory and a budget of 0 sends them to the
    // spill file, so the lookups below run against both.
    for (const int memoryMegabytes : {256, 0}) {
        SCOPED_TRACE(memoryMegabytes);
        const QTemporaryDir folder;
        TDMData store(1, {TDMData::StorageMemory, true, folder.path(), memoryMegabytes, folder.path()}, QString());
        TPngOptions options;
        options.Level = 3;
        options.Filter = TPngFilter::Paeth;
        store.KeepPngRowsAhead([&options](const TCardImageOutput&) { return options; });
        store.PrepareBuildTable(false, false);
        const TPackedCardRows* rows = &store.KeptRows();
        // Converting to RGB32 drops the alpha channel. Card 1 is therefore opaque, while card 2
        // holds the same drawing with its transparent pixel.
        const QImage opaque = CardImage(2).convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(store.StoreCardImage(1, opaque, {}, false));
        ASSERT_TRUE(store.StoreCardImage(2, CardImage(2), {}, false));
        // Rows are made on worker threads; looking them up before the workers are done could miss
        // them.
        store.WaitForEncodings();

        ASSERT_TRUE(store.LocateCard(1));
        const std::optional<TPdfPackedImage> made = rows->Find(store.GetCardBytes(), options);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Width, opaque.width());
        EXPECT_EQ(made->Height, opaque.height());
        // The encoder's own output is the reference: kept rows must equal it byte for byte, or a
        // PNG output using them would differ.
        EXPECT_EQ(made->Rows, EncodePng(opaque, options).ImageData);
        TPngOptions otherLevel = options;
        otherLevel.Level = 6;
        // The options are part of the key: rows made at level 3 are not handed out for level 6.
        EXPECT_FALSE(rows->Find(store.GetCardBytes(), otherLevel));
        ASSERT_TRUE(store.LocateCard(2));
        EXPECT_FALSE(rows->Find(store.GetCardBytes(), options));
        EXPECT_EQ(store.SpilledBytes() > 0, memoryMegabytes == 0);

        ASSERT_TRUE(store.LocateCard(1));
        const QByteArray firstCard = store.GetCardBytes();
        store.PrepareBuildTable(false, false);
        // The rows are asked for through the store again, because the pointer taken above belongs
        // to the build before this one.
        EXPECT_FALSE(store.KeptRows().Find(firstCard, options));
        // A null callback turns the rows off, so the same card stored again gets none.
        store.KeepPngRowsAhead(nullptr);
        ASSERT_TRUE(store.StoreCardImage(1, opaque, {}, false));
        store.WaitForEncodings();
        EXPECT_FALSE(store.KeptRows().Find(firstCard, options));
    }
}

// The kept rows and the cards draw on one memory budget: with one megabyte most of both go to
// spill files, what stays in memory keeps within the budget, and every card and its rows read
// back as they were made.
TEST(TDMData, KeptRowsAndCardsShareTheMemoryBudget) {
    const QTemporaryDir folder;
    TDMData store(1, {TDMData::StorageMemory, true, folder.path(), 1, folder.path()}, QString());
    const TPngOptions options;
    store.KeepPngRowsAhead([&options](const TCardImageOutput&) { return options; });
    const bool kept = store.PrepareBuildTable(false, false);
    // Eight cards of some 270000 bytes come to about 2160000, twice the budget of 1048576 even
    // before their rows are counted.
    const int cards = 8;
    for (int card = 1; card <= cards; ++card) ASSERT_TRUE(store.StoreCardImage(card, NoisyCard(card), {}, kept));
    store.WaitForEncodings();
    store.FinishBuildTable(false);
    EXPECT_GT(store.KeptRows().SpilledBytes(), 0);
    // Stored minus spilled bytes is the part of the cards still held in memory.
    EXPECT_LE(store.StoredBytes() - store.SpilledBytes(), 1 << 20);
    for (int card = 1; card <= cards; ++card) {
        SCOPED_TRACE(card);
        ASSERT_TRUE(store.LocateCard(card));
        EXPECT_EQ(store.GetCardImage(), NoisyCard(card));
        const std::optional<TPdfPackedImage> rows = store.KeptRows().Find(store.GetCardBytes(), options);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->Rows, EncodePng(NoisyCard(card), options).ImageData);
    }
}

// A card its worker compressed with the store's encoder lands as StoreCardImage stores it: the
// same bytes, and in memory the same PNG rows ahead, made with the level and filter the card's own
// output settings ask for; a transparent card gets no rows.
TEST_P(CardStoreTest, CardsCompressedByTheirWorkerAreStoredAsTheStoreCompressesThem) {
    // The level comes from the output settings stored with the card: compression 2 below has to
    // lead to rows found under level 2, not under a default.
    const auto optionsFor = [](const TCardImageOutput& output) {
        TPngOptions options;
        options.Level = output.PngCompression;
        return options;
    };
    TCardImageOutput output;
    output.PngCompression = 2;
    const QImage opaque = NoisyCard(1);
    // Different deck numbers give the two stores different table names, so they can share one
    // folder.
    TDMData byStore(1, Settings(), QString()), byWorker(2, Settings(), QString());
    for (TDMData* store : {&byStore, &byWorker}) {
        store->KeepPngRowsAhead(optionsFor);
        store->PrepareBuildTable(false, false);
    }
    ASSERT_TRUE(byStore.StoreCardImage(1, opaque, output, false));
    ASSERT_TRUE(byStore.StoreCardImage(2, CardImage(2), output, false));
    byStore.WaitForEncodings();
    // The encoder is a callable taken from the store; it compresses without storing, and
    // StoreEncodedCard then files the result. Here both steps run on the test's own thread.
    const auto encode = byWorker.CardEncoder();
    ASSERT_TRUE(byWorker.StoreEncodedCard(1, encode(opaque, output), false));
    ASSERT_TRUE(byWorker.StoreEncodedCard(2, encode(CardImage(2), output), false));

    TPngOptions rowOptions;
    rowOptions.Level = 2;
    for (const int card : {1, 2}) {
        SCOPED_TRACE(card);
        ASSERT_TRUE(byStore.LocateCard(card));
        ASSERT_TRUE(byWorker.LocateCard(card));
        EXPECT_EQ(byWorker.GetCardBytes(), byStore.GetCardBytes());
        const auto storeRows = byStore.KeptRows().Find(byStore.GetCardBytes(), rowOptions);
        const auto workerRows = byWorker.KeptRows().Find(byWorker.GetCardBytes(), rowOptions);
        // Rows are expected for the opaque card 1 in the memory storage; card 2 is transparent,
        // and the embedded storage makes none.
        const bool rowsAhead = card == 1 && GetParam() == TDMData::StorageMemory;
        ASSERT_EQ(bool(storeRows), rowsAhead);
        ASSERT_EQ(bool(workerRows), rowsAhead);
        if (rowsAhead) EXPECT_EQ(workerRows->Rows, storeRows->Rows);
    }
}

TEST_P(CardStoreTest, UnknownStorageTypeDoesNothing) {
    // Type 7 is neither storage, so no table is made even on request, and the calls answer as an
    // empty store would.
    TDMData store(1, {7, false, FFolder.path()}, QString());
    store.CreateCardTable();
    EXPECT_FALSE(store.IsCardTableOpen());
    EXPECT_FALSE(store.AppendCard(1));
    EXPECT_FALSE(store.LocateCard(1));
    // Both end marks are set, so a loop that runs until IsEof does not start.
    EXPECT_TRUE(store.IsBof());
    EXPECT_TRUE(store.IsEof());
    EXPECT_EQ(store.GetRecordCount(), 0);
    EXPECT_EQ(store.GetCardHash(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Storages, CardStoreTest, ::testing::Values(TDMData::StorageEmbedded, TDMData::StorageMemory),
                         [](const auto& info) { return info.param == 0 ? "Embedded" : "Memory"; });

// Indexes 1 and 2 select two separate tables, each with its own build. Moving the cursor in one
// moves the other to the same card, so switching between them compares two versions of a card.
TEST(TDMData, TwoInMemoryTablesKeepTwoBuildsAndMoveTogether) {
    QTemporaryDir folder;
    TRecordingMainWindow window;
    TDMData store(1, {1, true, folder.path()}, QString(), &window);
    int directEditCard = 0;
    store.SetDirectEditCardHandler([&](int card) { directEditCard = card; });
    store.PrepareBuildTable(false, false);
    for (int card = 1; card <= 3; ++card) static_cast<void>(store.StoreCardImage(card, CardImage(card), {}, false));
    store.SetStorageIndex(2);
    EXPECT_TRUE(store.IsEmpty());
    store.PrepareBuildTable(false, false);
    // The offset of 5 tells the tables apart: card 2 holds image 2 in the first and image 7 in the
    // second.
    for (int card = 1; card <= 3; ++card) static_cast<void>(store.StoreCardImage(card, CardImage(card + 5), {}, false));

    EXPECT_TRUE(store.LocateCard(2));
    EXPECT_EQ(directEditCard, 2);
    EXPECT_EQ(store.GetCardImage(), CardImage(7));
    store.SetStorageIndex(1);
    EXPECT_EQ(store.GetCardNum(), 2);  // the other table followed
    EXPECT_EQ(store.GetCardImage(), CardImage(2));
    store.Last();
    store.SetStorageIndex(2);
    EXPECT_EQ(store.GetCardNum(), 3);

    // An index outside 1 and 2 selects the first table and sends a message to the window.
    store.SetStorageIndex(3);
    EXPECT_EQ(store.GetCardNum(), 3);  // the first table
    EXPECT_EQ(window.Messages.value(0), "Unexpected storage index, please contact the author.");
}

// Expects cards 1 to the given count, each with the noise made from its number plus the offset:
// with offset 20, card 3 must hold NoisyCard(23).
void ExpectCards(TDMData& store, int cards, int imageOffset) {
    EXPECT_EQ(VisibleCards(store).size(), cards);
    for (int card = 1; card <= cards; ++card) {
        SCOPED_TRACE(card);
        ASSERT_TRUE(store.LocateCard(card));
        EXPECT_EQ(store.GetCardImage(), NoisyCard(card + imageOffset));
    }
}

// With a budget of one megabyte most cards of a build go to the spill file; every reader sees
// them as they were stored, in order: the preview, the other table of a compared build, and a
// store file written and loaded again. The spill files go with the store.
TEST(TDMData, CardsBeyondTheMemoryBudgetReadBackAsStored) {
    QTemporaryDir folder;
    // The spill files get a folder of their own, so the listing at the end is not disturbed by the
    // saved store file.
    const QString spillFolder = folder.filePath("spill");
    ASSERT_TRUE(QDir().mkpath(spillFolder));
    const TCardStoreSettings settings{TDMData::StorageMemory, true, folder.path(), 1, spillFolder};
    const int cards = 8;
    {
        TDMData store(1, settings, QString());
        const auto build = [&store](int imageOffset) {
            const bool kept = store.PrepareBuildTable(false, false);
            for (int card = 1; card <= cards; ++card)
                ASSERT_TRUE(store.StoreCardImage(card, NoisyCard(card + imageOffset), {}, kept));
            store.FinishBuildTable(false);
        };
        build(0);
        const std::int64_t inMemory = store.StoredBytes() - store.SpilledBytes();
        EXPECT_GT(inMemory, 0);
        EXPECT_LE(inMemory, 1 << 20);
        ExpectCards(store, cards, 0);

        store.SetStorageIndex(2);
        build(20);
        // The byte totals cover both tables. Three cards take about 810000 of the 1048576 bytes,
        // too little is left for a fourth, and so the whole second build is spilled and the part
        // in memory does not change.
        EXPECT_EQ(store.StoredBytes() - store.SpilledBytes(), inMemory);  // the first build holds the budget
        ExpectCards(store, cards, 20);
        store.SetStorageIndex(1);
        ExpectCards(store, cards, 0);

        const QString storeFile = folder.filePath("spilled.tvs");
        ASSERT_TRUE(store.SaveStoreFile(storeFile));
        TDMData loaded(2, settings, QString());
        const TResult<int> count = loaded.LoadStoreFile(storeFile);
        ASSERT_TRUE(count) << count.Reason().toStdString();
        EXPECT_EQ(count.Value(), cards);
        EXPECT_GT(loaded.SpilledBytes(), 0);
        ExpectCards(loaded, cards, 0);
    }
    // This is checked after the block, since the spill files are removed when the stores are
    // destroyed.
    EXPECT_TRUE(QDir(spillFolder).entryList(QDir::Files).isEmpty());
}

// A spill file that cannot be made is told to the user once; the cards stay in memory.
TEST(TDMData, SpillFileThatCannotBeMadeIsReportedAndLosesNoCard) {
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath("plain file");
    testing::WriteFile(notAFolder, "not a folder");
    TRecordingMainWindow window;
    // Budget 0 would send each card to the spill file, but the spill folder given is a plain file,
    // so none can be created in it.
    TDMData store(1, {TDMData::StorageMemory, true, folder.path(), 0, notAFolder}, QString(), &window);
    const bool kept = store.PrepareBuildTable(false, false);
    for (int card = 1; card <= 4; ++card) ASSERT_TRUE(store.StoreCardImage(card, NoisyCard(card), {}, kept));
    store.FinishBuildTable(false);
    ExpectCards(store, 4, 0);
    EXPECT_EQ(store.SpilledBytes(), 0);
    // Four cards exceed the budget, yet the user gets a single message.
    ASSERT_EQ(window.Messages.size(), 1);
    EXPECT_TRUE(window.Messages[0].startsWith(
        "Card store: cards beyond the memory budget stay in memory: Unable to write to " + notAFolder))
        << window.Messages[0].toStdString();
}

class StoreFilesTest : public SettingsHomeTest {
protected:
    void SetUp() override {
        SettingsHomeTest::SetUp();
        // The base is created once the settings home is ready and released before that is torn
        // down, so it never outlives the settings it runs on.
        FBase = std::make_unique<TDMBase>();
        FBase->SetNoIniSave(true);
    }
    void TearDown() override {
        FBase.reset();
        SettingsHomeTest::TearDown();
    }
    // Records take the order of the list, not of the numbers, which lets the tests check that a
    // saved file keeps {3, 1, 2}.
    static void BuildCards(TDMData& store, QList<int> cards) {
        store.PrepareBuildTable(false, false);
        for (int card : cards) store.StoreCardImage(card, CardImage(card), {}, false);
        store.FinishBuildTable(false);
    }
    // Four bytes are enough to recognise a ZIP file by its PK signature. A file that cannot be
    // opened gives an empty array.
    static QByteArray FirstBytes(const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
    }

    QTemporaryDir FFolder;
    std::unique_ptr<TDMBase> FBase;
};

TEST_F(StoreFilesTest, StoreTakesItsSettingsAndTheDeckNumber) {
    // The window supplies the deck number; the store made further down without a window takes
    // number 1.
    TRecordingMainWindow window;
    window.SetDeckNumber(3);
    {
        const auto store = TDMData::DataModuleCreate(&window, &window);
        EXPECT_EQ(store->TableName(), "ffDeck3");
        EXPECT_EQ(store->StorageType(), TDMData::StorageMemory);
        EXPECT_TRUE(store->Rebuild());
        EXPECT_EQ(store->StoreFolder(), DataFolder());
    }
    EXPECT_EQ(TCardStoreSettings::Read().MemoryMegabytes, 128);
    // A negative budget is read as 0, which keeps no cards in memory, rather than as an error or
    // the default of 128.
    for (const auto& [line, megabytes] : {std::pair{"dbmemory=12", 12}, {"dbmemory=-5", 0}}) {
        WriteSettings(QByteArray("[main]\n") + line + '\n');
        EXPECT_EQ(TCardStoreSettings::Read().MemoryMegabytes, megabytes) << line;
    }
    // With this storage type and no other setting, rebuild comes out off, so the table is open and
    // its file exists right after construction.
    WriteSettings("[main]\ndbtype=0\n");
    const auto embedded = TDMData::DataModuleCreate(nullptr, nullptr);
    EXPECT_EQ(embedded->TableName(), "ffDeck1");
    EXPECT_EQ(embedded->StorageType(), TDMData::StorageEmbedded);
    EXPECT_FALSE(embedded->Rebuild());
    EXPECT_TRUE(embedded->IsCardTableOpen());
    EXPECT_TRUE(QFile::exists(embedded->TableFilePath()));
}

TEST_F(StoreFilesTest, PlainAndZippedStoresLoadWhateverTheirExtension) {
    TDMData source(1, {1, true, FFolder.path()}, QString());
    BuildCards(source, {3, 1, 2});
    // The extensions contradict the contents on purpose: the flag given to SaveStore decides on
    // zipping, and LoadStore has to go by the bytes it finds.
    const QString zippedAsTvs = FFolder.filePath("deck.tvs");
    const QString plainAsZip = FFolder.filePath("deck.zip");
    const QString zippedOdd = FFolder.filePath("deck.dat");
    ASSERT_TRUE(SaveStore(source, *FBase, zippedAsTvs, true));
    ASSERT_TRUE(SaveStore(source, *FBase, plainAsZip, false));
    ASSERT_TRUE(SaveStore(source, *FBase, zippedOdd, true));
    EXPECT_EQ(FirstBytes(zippedAsTvs), QByteArray("PK\3\4"));
    EXPECT_NE(FirstBytes(plainAsZip), QByteArray("PK\3\4"));

    for (const QString& fileName : {zippedAsTvs, plainAsZip, zippedOdd}) {
        SCOPED_TRACE(fileName.toStdString());
        TDMData target(2, {1, true, FFolder.path()}, QString());
        const TResult<int> result = LoadStore(target, *FBase, fileName);
        ASSERT_TRUE(result) << result.Reason().toStdString();
        EXPECT_EQ(result.Value(), 3);
        EXPECT_EQ(VisibleCards(target), QList<int>({3, 1, 2}));
        ASSERT_TRUE(target.LocateCard(1));
        EXPECT_EQ(target.GetCardImage(), CardImage(1));
    }
}

TEST_F(StoreFilesTest, StoreFromSecondTableLandsInTheActiveOne) {
    TDMData source(1, {1, true, FFolder.path()}, QString());
    // The cards are saved from the second table, but loading puts them into whichever table is
    // active in the target, here the first.
    source.SetStorageIndex(2);
    BuildCards(source, {1, 2});
    const QString fileName = FFolder.filePath("second.tvs");
    ASSERT_TRUE(SaveStore(source, *FBase, fileName, true));

    TDMData target(2, {1, true, FFolder.path()}, QString());
    ASSERT_TRUE(LoadStore(target, *FBase, fileName));
    EXPECT_EQ(target.StorageIndex(), 1);
    EXPECT_EQ(target.GetRecordCount(), 2);
    EXPECT_TRUE(target.PrepareBuildTable(false, true));  // a loaded store is kept by the build
    EXPECT_EQ(target.GetRecordCount(), 2);
}

TEST_F(StoreFilesTest, MissingDamagedAndEmbeddedStoresLeaveTheTableAlone) {
    TDMData store(1, {1, true, FFolder.path()}, QString());
    BuildCards(store, {1, 2});
    const TResult<int> missing = LoadStore(store, *FBase, FFolder.filePath("missing.tvs"));
    EXPECT_FALSE(missing);
    // A missing file fails with an empty reason, while a damaged one names the file, so a caller
    // can tell the two apart.
    EXPECT_EQ(missing.Reason(), QString());

    const QString damaged = FFolder.filePath("damaged.tvs");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The opening letters are right but no valid records follow; the load must fail before the two
    // cards in the table are touched.
    file.write("TVSTORE1 but nothing after");
    file.close();
    const TResult<int> result = LoadStore(store, *FBase, damaged);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.Reason().contains(damaged));
    EXPECT_EQ(store.GetRecordCount(), 2);

    TDMData embedded(2, {0, false, FFolder.path()}, QString());
    BuildCards(embedded, {5});
    const QString target = FFolder.filePath("embedded.tvs");
    // The embedded storage takes no part in store files: saving fails without leaving a file, and
    // loading fails with card 5 still in place.
    EXPECT_FALSE(SaveStore(embedded, *FBase, target, true));
    EXPECT_FALSE(QFile::exists(target));
    // A good file now stands at the path, so the refusal that follows comes from the storage and
    // not from a missing file.
    ASSERT_TRUE(SaveStore(store, *FBase, target, false));
    EXPECT_FALSE(LoadStore(embedded, *FBase, target));
    EXPECT_EQ(VisibleCards(embedded), QList<int>({5}));
}

TEST_F(StoreFilesTest, FailedZippedSaveKeepsTheOldFile) {
    TDMData store(1, {1, true, FFolder.path()}, QString());
    BuildCards(store, {1});
    const QString fileName = FFolder.filePath("keep.tvs");
    ASSERT_TRUE(SaveStore(store, *FBase, fileName, true));
    // The file object is local to the lambda, so the file is closed again before the next save is
    // tried.
    const QByteArray before = [&] {
        QFile file(fileName);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // A target inside the existing file cannot be written.
    EXPECT_FALSE(SaveStore(store, *FBase, fileName + "/inner.tvs", true));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing bytes shows that the old file was left untouched, which merely loading it again
    // would not prove.
    EXPECT_EQ(file.readAll(), before);
}

}  // namespace
}  // namespace tavomir
