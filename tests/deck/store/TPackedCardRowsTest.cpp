// The kept PNG rows of a build: within the memory budget they stay in memory, beyond it they go to
// a spill file and come back byte for byte, for the PNG files and for a PDF that reads them only
// as it writes each picture; rows the spill file refuses stay in memory.
#include "deck/store/TPackedCardRows.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "support/TestFiles.h"

namespace tavomir {
namespace {

using TBudget = TMemoryCardTable::TMemoryBudget;

// The stored bytes of a card (any distinct bytes key its rows) and rows that do not compress,
// so that their size is known: one kilobyte each.
constexpr int RowBytes = 1024;

QByteArray CardBytes(int card) { return "card " + QByteArray::number(card); }

TPdfPackedImage NoisyRows(int card) {
    QByteArray rows(RowBytes, Qt::Uninitialized);
    QRandomGenerator random{quint32(card)};
    for (char& byte : rows) byte = char(random.generate() & 0xFF);
    return {card, card + 1, rows};
}

std::shared_ptr<TBudget> BudgetOf(qint64 bytes) {
    auto budget = std::make_shared<TBudget>();
    budget->Limit = bytes;
    return budget;
}

void ExpectRowsOf(const TPackedCardRows& kept, int card, const TPngOptions& options) {
    SCOPED_TRACE(card);
    const TPdfPackedImage expected = NoisyRows(card);
    const std::optional<TPdfPackedImage> found = kept.Find(CardBytes(card), options);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Width, expected.Width);
    EXPECT_EQ(found->Height, expected.Height);
    EXPECT_EQ(found->Rows, expected.Rows);
    const std::optional<TPdfPackedImageSource> deferred = kept.FindDeferred(CardBytes(card), options);
    ASSERT_TRUE(deferred);
    EXPECT_EQ(deferred->Width, expected.Width);
    EXPECT_EQ(deferred->FetchRows(), expected.Rows);
}

// Rows are placed as they come: the first that fit the budget stay in memory, the others are
// spilled. Every card's rows read back as they were made, a card added again takes nothing more,
// and the rows give their memory back and take their spill file with them when they go.
TEST(PackedCardRows, RowsBeyondTheBudgetSpillAndReadBackAsMade) {
    QTemporaryDir folder;
    const auto budget = BudgetOf(2 * RowBytes + RowBytes / 2);
    TPngOptions options;
    const int cards = 6;
    {
        TPackedCardRows kept(budget, folder.path());
        for (int card = 1; card <= cards; ++card) kept.Add(CardBytes(card), options, NoisyRows(card));
        kept.Add(CardBytes(1), options, NoisyRows(1));
        kept.Add(CardBytes(5), options, NoisyRows(5));
        EXPECT_EQ(budget->Used.load(), 2 * RowBytes);
        EXPECT_EQ(kept.StoredBytes(), cards * RowBytes);
        EXPECT_EQ(kept.SpilledBytes(), (cards - 2) * RowBytes);
        for (int card = 1; card <= cards; ++card) ExpectRowsOf(kept, card, options);
        EXPECT_FALSE(kept.Find(CardBytes(cards + 1), options));
        TPngOptions otherFilter = options;
        otherFilter.Filter = TPngFilter::Paeth;
        EXPECT_FALSE(kept.Find(CardBytes(cards), otherFilter));
        EXPECT_FALSE(kept.FindDeferred(CardBytes(cards), otherFilter));
    }
    EXPECT_EQ(budget->Used.load(), 0);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// Compressing workers add rows at once while the budget is shared: it is never overdrawn, and
// every row is found whole, in memory or in the spill file.
TEST(PackedCardRows, RowsAddedFromManyThreadsKeepWithinTheBudget) {
    QTemporaryDir folder;
    const auto budget = BudgetOf(10 * RowBytes);
    TPackedCardRows kept(budget, folder.path());
    const TPngOptions options;
    const int threads = 8;
    const int cardsPerThread = 16;
    std::vector<std::thread> workers;
    for (int thread = 0; thread < threads; ++thread)
        workers.emplace_back([&kept, &options, thread] {
            for (int card = thread * cardsPerThread + 1; card <= (thread + 1) * cardsPerThread; ++card) {
                kept.Add(CardBytes(card), options, NoisyRows(card));
                static_cast<void>(kept.Find(CardBytes(card), options));
            }
        });
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(budget->Used.load(), 10 * RowBytes);
    EXPECT_EQ(kept.StoredBytes() - kept.SpilledBytes(), 10 * RowBytes);
    for (int card = 1; card <= threads * cardsPerThread; ++card) ExpectRowsOf(kept, card, options);
}

// A spill file that cannot be made loses no rows: they stay in memory, counted beyond the budget.
TEST(PackedCardRows, RowsTheSpillFileRefusesStayInMemory) {
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath("plain file");
    testing::WriteFile(notAFolder, "not a folder");
    const auto budget = BudgetOf(0);
    const TPngOptions options;
    TPackedCardRows kept(budget, notAFolder);
    for (int card = 1; card <= 3; ++card) kept.Add(CardBytes(card), options, NoisyRows(card));
    EXPECT_EQ(kept.SpilledBytes(), 0);
    EXPECT_EQ(budget->Used.load(), 3 * RowBytes);
    for (int card = 1; card <= 3; ++card) ExpectRowsOf(kept, card, options);
}

// A card added lately is found again through the bytes the store holds, without hashing them
// again; what finds its rows is still only the bytes: a copy changed in place is another card,
// and equal bytes held elsewhere are the same card, also after many cards whose bytes no one
// else holds came and were let go.
TEST(PackedCardRows, CardsAddedLatelyAreKnownByTheirBytesAndByNothingElse) {
    const TPngOptions options;
    TPackedCardRows kept;
    const QByteArray stored = CardBytes(1);
    kept.Add(stored, options, NoisyRows(1));
    ExpectRowsOf(kept, 1, options);  // equal bytes of another storage
    ASSERT_TRUE(kept.Find(stored, options));

    QByteArray changed = stored;
    changed[0] = 'C';  // detaches: the kept copy still holds card 1's bytes
    EXPECT_FALSE(kept.Find(changed, options));
    ASSERT_TRUE(kept.Find(stored, options));
    EXPECT_EQ(kept.Find(stored, options)->Rows, NoisyRows(1).Rows);

    // Cards whose bytes only the kept rows would hold, as when the store spills them.
    for (int card = 2; card <= 300; ++card) kept.Add(CardBytes(card), options, NoisyRows(card));
    EXPECT_EQ(kept.Find(stored, options)->Rows, NoisyRows(1).Rows);
    EXPECT_FALSE(kept.Find(changed, options));
    for (int card : {1, 2, 150, 300}) ExpectRowsOf(kept, card, options);
}

// A page with the markers of images 0 .. count - 1, painted into a file of the folder.
QString MarkedDocument(const QTemporaryDir& folder, int count) {
    const QString fileName = folder.filePath(QStringLiteral("marked.pdf"));
    QPdfWriter writer(fileName);
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (int index = 0; index < count; ++index)
        painter.drawImage(QRect(100 * index, 0, 80, 80), PdfPackedImageMarker(index));
    painter.end();
    return fileName;
}

QByteArray PdfOfKeptRows(const TPackedCardRows& kept, const QString& document, int cards) {
    std::vector<TPdfPackedImageSource> images;
    for (int card = 1; card <= cards; ++card) {
        std::optional<TPdfPackedImageSource> source = kept.FindDeferred(CardBytes(card), {});
        if (!source) return {};
        images.push_back(std::move(*source));
    }
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    return WritePdfWithPackedImages(document, images, written) ? written.data() : QByteArray();
}

// The PDF of a document whose rows all went to the spill file is the PDF of the same rows kept
// in memory, byte for byte.
TEST(PackedCardRows, PdfFromSpilledRowsIsThePdfFromRowsInMemory) {
    QTemporaryDir folder;
    const int cards = 4;
    TPackedCardRows inMemory;
    TPackedCardRows spilled(BudgetOf(0), folder.path());
    for (int card = 1; card <= cards; ++card) {
        inMemory.Add(CardBytes(card), {}, NoisyRows(card));
        spilled.Add(CardBytes(card), {}, NoisyRows(card));
    }
    ASSERT_EQ(spilled.SpilledBytes(), cards * RowBytes);
    const QString document = MarkedDocument(folder, cards);
    const QByteArray fromMemory = PdfOfKeptRows(inMemory, document, cards);
    ASSERT_FALSE(fromMemory.isEmpty());
    for (int card = 1; card <= cards; ++card) EXPECT_TRUE(fromMemory.contains(NoisyRows(card).Rows));
    EXPECT_EQ(PdfOfKeptRows(spilled, document, cards), fromMemory);
}

}  // namespace
}  // namespace tavomir
