// Both storages of the card table move, filter and edit alike.
#include "deck/store/TMemoryCardTable.h"
#include "deck/store/TSqliteCardTable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tavomir {
namespace {

class CardTableTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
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

INSTANTIATE_TEST_SUITE_P(Storages, CardTableTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Embedded" : "Memory"; });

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
