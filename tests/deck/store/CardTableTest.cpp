// Every storage of the card table moves, filters and edits alike: the embedded database, memory,
// and memory whose budget sends most cards to the spill file.
#include "deck/store/TMemoryCardTable.h"
#include "deck/store/TSqliteCardTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tavomir {
namespace {

enum class TStorage { Memory, Embedded, Spilling };

// Enough for the first two of the records AppendCards makes; the others go to the spill file.
constexpr qint64 TwoCardsBudget = 16;

std::unique_ptr<TMemoryCardTable> SpillingTable(const QString& spillFolder, qint64 budgetBytes) {
    auto budget = std::make_shared<TMemoryCardTable::TMemoryBudget>();
    budget->Limit = budgetBytes;
    auto table = std::make_unique<TMemoryCardTable>(budget, spillFolder);
    table->DefineCardFields();
    table->Open();
    return table;
}

class CardTableTest : public ::testing::TestWithParam<TStorage> {
protected:
    void SetUp() override {
        if (GetParam() == TStorage::Spilling) {
            FTable = SpillingTable(FFolder.path(), TwoCardsBudget);
        } else if (GetParam() == TStorage::Embedded) {
            auto table = std::make_unique<TSqliteCardTable>(FFolder.filePath("ffDeck1.sqlite"), "ffDeck1");
            const TResult<void> created = table->Create();
            ASSERT_TRUE(created) << created.Reason().toStdString();
            FTable = std::move(table);
        } else {
            auto table = std::make_unique<TMemoryCardTable>();
            table->DefineCardFields();
            table->Open();
            FTable = std::move(table);
        }
    }

    void AppendCards(int count) {
        for (int card = 1; card <= count; ++card) {
            ASSERT_TRUE(FTable->Append(card));
            FTable->Edit();
            FTable->SetCard(QByteArray("image ") + QByteArray::number(card));
            ASSERT_TRUE(FTable->Post());
        }
    }

    QTemporaryDir FFolder;
    std::unique_ptr<TCardTable> FTable;
};

TEST_P(CardTableTest, NavigationMarksEndsAndPositions) {
    EXPECT_TRUE(FTable->IsEmpty());
    EXPECT_TRUE(FTable->IsBof());
    EXPECT_TRUE(FTable->IsEof());
    EXPECT_EQ(FTable->RecNo(), 0);
    AppendCards(3);
    EXPECT_EQ(FTable->RecordCount(), 3);
    EXPECT_EQ(FTable->RecNo(), 3);

    FTable->First();
    EXPECT_TRUE(FTable->IsBof());
    EXPECT_FALSE(FTable->IsEof());
    EXPECT_EQ(FTable->CurrentNum(), 1);
    FTable->Prior();
    EXPECT_TRUE(FTable->IsBof());
    EXPECT_EQ(FTable->CurrentNum(), 1);
    FTable->Next();
    EXPECT_FALSE(FTable->IsBof());
    EXPECT_EQ(FTable->CurrentCard(), "image 2");
    FTable->Next();
    FTable->Next();
    EXPECT_TRUE(FTable->IsEof());
    EXPECT_EQ(FTable->CurrentNum(), 3);
    EXPECT_EQ(FTable->RecNo(), 3);

    EXPECT_TRUE(FTable->Locate(2));
    EXPECT_EQ(FTable->RecNo(), 2);
    EXPECT_FALSE(FTable->Locate(9));
    EXPECT_EQ(FTable->CurrentNum(), 2);
}

TEST_P(CardTableTest, FilterHidesRecordsFromCursorCountAndLocate) {
    AppendCards(5);
    FTable->SetFilter([](int card) { return card % 2 == 1; });
    EXPECT_EQ(FTable->RecordCount(), 5);
    FTable->SetFiltered(true);
    EXPECT_EQ(FTable->RecordCount(), 3);
    EXPECT_FALSE(FTable->Locate(2));
    FTable->Last();
    EXPECT_EQ(FTable->CurrentNum(), 5);
    EXPECT_EQ(FTable->RecNo(), 3);
    FTable->SetFiltered(false);
    EXPECT_TRUE(FTable->Locate(2));
    EXPECT_EQ(FTable->AllRecords().size(), 5u);
}

// Outputs fetch every card by its number, in the order of their pages or in any other: each
// lookup compares a record or two, however many cards the table holds, so that twice the cards
// cost twice the work. Duplicates and filtered records are still found as a scan finds them.
TEST_P(CardTableTest, LookupsByCardNumberCostTheSameInLargerTables) {
    const auto comparedLocatingEach = [this](int count) {
        FTable->Empty();
        AppendCards(count);
        const std::size_t before = FTable->RecordsCompared();
        for (int card = count; card >= 1; --card) EXPECT_TRUE(FTable->Locate(card));
        return FTable->RecordsCompared() - before;
    };
    const std::size_t small = comparedLocatingEach(500), large = comparedLocatingEach(1000);
    EXPECT_LE(large, 2 * small + 2) << small << " then " << large;
    EXPECT_LE(large, std::size_t(2000));

    ASSERT_TRUE(FTable->Append(7));
    EXPECT_TRUE(FTable->Locate(7));
    EXPECT_EQ(FTable->RecNo(), 7);
    EXPECT_FALSE(FTable->Locate(1001));
    EXPECT_EQ(FTable->RecNo(), 7);
    FTable->SetFilter([](int card) { return card % 2 == 0; });
    FTable->SetFiltered(true);
    EXPECT_FALSE(FTable->Locate(7));
    ASSERT_TRUE(FTable->Locate(8));
    EXPECT_EQ(FTable->RecNo(), 4);
    ASSERT_TRUE(FTable->Append(12));
    ASSERT_TRUE(FTable->Locate(12));
    EXPECT_EQ(FTable->RecNo(), 6);
    FTable->SetFiltered(false);
    ASSERT_TRUE(FTable->Locate(12));
    EXPECT_EQ(FTable->RecNo(), 12);
}

TEST_P(CardTableTest, EditWithoutPostKeepsTheStoredImage) {
    AppendCards(2);
    FTable->First();
    FTable->Edit();
    FTable->SetCard("changed");
    EXPECT_EQ(FTable->CurrentCard(), "changed");
    FTable->Next();  // leaving the record drops the edit
    FTable->First();
    EXPECT_EQ(FTable->CurrentCard(), "image 1");
    EXPECT_FALSE(FTable->Post());
}

// Changing the filter moves the cursor back to the first record, so an edit begun before it
// must not land on another record, nor on none at all.
TEST_P(CardTableTest, ChangingTheFilterDropsAnOpenEdit) {
    AppendCards(3);
    FTable->SetFilter([](int card) { return card > 1; });
    FTable->Last();
    FTable->Edit();
    FTable->SetCard("changed");
    FTable->SetFiltered(true);
    EXPECT_FALSE(FTable->IsEditing());
    EXPECT_FALSE(FTable->Post());
    FTable->SetFiltered(false);
    for (int card = 1; card <= 3; ++card) {
        ASSERT_TRUE(FTable->Locate(card));
        EXPECT_EQ(FTable->CurrentCard(), QByteArray("image ") + QByteArray::number(card));
    }

    FTable->Locate(2);
    FTable->Edit();
    FTable->SetFilter([](int) { return false; });
    FTable->SetFiltered(true);
    EXPECT_FALSE(FTable->Post());
}

TEST_P(CardTableTest, EmptyAndReplaceRecords) {
    AppendCards(4);
    FTable->Empty();
    EXPECT_TRUE(FTable->IsEmpty());
    EXPECT_TRUE(FTable->AllRecords().empty());
    EXPECT_TRUE(FTable->ReplaceRecords({{7, "seven"}, {3, "three"}}));
    EXPECT_EQ(FTable->RecordCount(), 2);
    EXPECT_EQ(FTable->CurrentNum(), 7);
    EXPECT_TRUE(FTable->Locate(3));
    EXPECT_EQ(FTable->CurrentCard(), "three");
}

// A record STORE kept out stays marked while it has no image: an image posted to it, emptying the
// table and replacing its records take the mark away, so a later build's card without an image is
// never excused by an earlier build's STORE.
TEST_P(CardTableTest, AKeptOutRecordIsMarkedUntilItGetsAnImage) {
    const auto keptOut = [this] {
        QList<int> cards;
        for (FTable->First(); !FTable->IsEof(); FTable->Next())
            if (FTable->IsLeftOut()) cards.append(FTable->CurrentNum());
        return cards;
    };
    for (int card = 1; card <= 3; ++card) ASSERT_TRUE(FTable->Append(card));
    ASSERT_TRUE(FTable->Locate(2));
    FTable->LeaveOut();
    EXPECT_EQ(keptOut(), QList<int>({2}));
    FTable->SetFilter([](int card) { return card != 1; });
    FTable->SetFiltered(true);
    EXPECT_EQ(keptOut(), QList<int>({2}));
    FTable->SetFiltered(false);

    ASSERT_TRUE(FTable->Locate(2));
    FTable->Edit();
    FTable->SetCard("image 2");
    ASSERT_TRUE(FTable->Post());
    EXPECT_EQ(keptOut(), QList<int>());

    ASSERT_TRUE(FTable->Locate(1));
    FTable->LeaveOut();
    FTable->Empty();
    ASSERT_TRUE(FTable->Append(3));
    EXPECT_EQ(keptOut(), QList<int>());
    FTable->LeaveOut();
    EXPECT_TRUE(FTable->ReplaceRecords({{3, {}}}));
    EXPECT_EQ(keptOut(), QList<int>());
}

std::string StorageName(const ::testing::TestParamInfo<TStorage>& info) {
    switch (info.param) {
        case TStorage::Memory: return "Memory";
        case TStorage::Embedded: return "Embedded";
        case TStorage::Spilling: return "Spilling";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Storages, CardTableTest,
                         ::testing::Values(TStorage::Memory, TStorage::Embedded, TStorage::Spilling), StorageName);

// The records' numbers and images in order; whether a record holds an image, which a spilled card
// tells without being read back, must agree with the image read.
QList<QByteArray> CardsInOrder(TCardTable& table) {
    QList<QByteArray> cards;
    for (table.First(); !table.IsEof(); table.Next()) {
        const QByteArray card = table.CurrentCard();
        EXPECT_EQ(table.CurrentHasCard(), !card.isEmpty()) << "card " << table.CurrentNum();
        cards.append(QByteArray::number(table.CurrentNum()) + ':' + card);
        if (table.RecNo() == table.RecordCount()) break;
    }
    return cards;
}

// Cards beyond the budget leave memory for the spill file and come back from it unchanged, also
// when a card is written again (shorter, longer, empty), after closing and opening, and after a
// replacement of all records; the file goes with the table.
TEST(MemoryCardTable, CardsBeyondTheBudgetSpillAndReadBackInOrder) {
    QTemporaryDir folder;
    auto table = SpillingTable(folder.path(), TwoCardsBudget);
    QList<QByteArray> expected;
    for (int card = 1; card <= 6; ++card) {
        ASSERT_TRUE(table->Append(card * 10));
        table->Edit();
        const QByteArray bytes = "card " + QByteArray::number(card);
        table->SetCard(bytes);
        ASSERT_TRUE(table->Post());
        expected.append(QByteArray::number(card * 10) + ':' + bytes);
    }
    EXPECT_EQ(table->StoredBytes(), 6 * 6);
    EXPECT_EQ(table->SpilledBytes(), 4 * 6);
    EXPECT_EQ(CardsInOrder(*table), expected);

    const struct {
        int Card;
        QByteArray Bytes;
    } rewrites[] = {{50, "five"}, {60, "a longer sixth card"}, {40, ""}, {10, "one, now longer than the budget"}};
    for (const auto& rewrite : rewrites) {
        ASSERT_TRUE(table->Locate(rewrite.Card));
        table->Edit();
        table->SetCard(rewrite.Bytes);
        ASSERT_TRUE(table->Post());
        expected[rewrite.Card / 10 - 1] = QByteArray::number(rewrite.Card) + ':' + rewrite.Bytes;
    }
    EXPECT_EQ(CardsInOrder(*table), expected);
    table->Close();
    table->Open();
    EXPECT_EQ(CardsInOrder(*table), expected);

    const std::vector<TCardRecord> records = table->AllRecords();
    ASSERT_TRUE(table->ReplaceRecords(records));
    EXPECT_EQ(CardsInOrder(*table), expected);
    EXPECT_GT(table->SpilledBytes(), 0);
    table->Empty();
    EXPECT_EQ(table->SpilledBytes(), 0);
    table.reset();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// Two tables share one budget: what the first keeps in memory the second must spill, and gets
// back once the first lets go of its cards.
TEST(MemoryCardTable, TablesSharingABudgetSpillWhatTheOtherKeeps) {
    QTemporaryDir folder;
    auto budget = std::make_shared<TMemoryCardTable::TMemoryBudget>();
    budget->Limit = 10;
    TMemoryCardTable first(budget, folder.path());
    TMemoryCardTable second(budget, folder.path());
    for (TMemoryCardTable* table : {&first, &second}) {
        table->DefineCardFields();
        table->Open();
        ASSERT_TRUE(table->ReplaceRecords({{1, "ten bytes!"}}));
    }
    EXPECT_EQ(first.SpilledBytes(), 0);
    EXPECT_EQ(second.SpilledBytes(), 10);
    first.Empty();
    EXPECT_EQ(budget->Used.load(), 0);
    ASSERT_TRUE(second.ReplaceRecords({{2, "ten again!"}}));
    EXPECT_EQ(second.SpilledBytes(), 0);
    EXPECT_EQ(CardsInOrder(second), QList<QByteArray>{"2:ten again!"});
}

// A spill file that cannot be made is reported once, and the cards stay in memory: none is lost.
TEST(MemoryCardTable, UnwritableSpillFileIsReportedAndKeepsTheCards) {
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath("plain file");
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    auto table = SpillingTable(notAFolder, 0);
    QStringList reports;
    table->SetFailureHandler([&reports](const QString& reason) { reports.append(reason); });
    ASSERT_TRUE(table->ReplaceRecords({{1, "first"}, {2, "second"}, {3, "third"}}));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith("cards beyond the memory budget stay in memory: Unable to write to " + notAFolder))
        << reports[0].toStdString();
    EXPECT_EQ(table->SpilledBytes(), 0);
    EXPECT_EQ(CardsInOrder(*table), QList<QByteArray>({"1:first", "2:second", "3:third"}));
}

TEST(MemoryCardTable, RecordsSurviveClosingButNotNewFields) {
    TMemoryCardTable table;
    EXPECT_FALSE(table.HasFields());
    table.DefineCardFields();
    table.Open();
    table.Append(4);
    table.Close();
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_FALSE(table.Append(5));
    table.Open();
    EXPECT_EQ(table.RecordCount(), 1);
    table.DefineCardFields();
    EXPECT_EQ(table.RecordCount(), 0);
}

TEST(SqliteCardTable, TableNameIsQuotedAndFileGoesWithDelete) {
    QTemporaryDir folder;
    const QString path = folder.filePath("odd.sqlite");
    TSqliteCardTable table(path, "ffDeck1_\"; DROP TABLE x; --");
    const TResult<void> created = table.Create();
    ASSERT_TRUE(created) << created.Reason().toStdString();
    EXPECT_TRUE(table.Append(1));
    EXPECT_FALSE(table.DeleteTableFile());  // still open
    table.Close();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(table.DeleteTableFile());
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace tavomir
