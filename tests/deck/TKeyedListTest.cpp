// The deck's keyed tables: sort order, letter case and what a duplicate key does.
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

#include "deck/TKeyedList.h"
#include "support/CapturedMessages.h"

namespace tavomir {
namespace {

// Gives the keys by index, so that one comparison checks the content and the order together.
QStringList Keys(const TKeyedList<int>& list) {
    QStringList keys;
    for (int index = 0; index < list.Count(); ++index) keys << list.Key(index);
    return keys;
}

TEST(TKeyedList, UnsortedKeepsAddingOrderAndDuplicates) {
    TKeyedList<int> list;
    EXPECT_EQ(list.Add(QStringLiteral("b"), std::make_unique<int>(1)), 0);
    // Add without an object still makes an entry; its Object is then null and has to be checked
    // before use.
    EXPECT_EQ(list.Add(QStringLiteral("a")), 1);
    EXPECT_EQ(list.Add(QStringLiteral("B"), std::make_unique<int>(3)), 2);
    EXPECT_EQ(Keys(list), (QStringList{"b", "a", "B"}));
    // "b" and "B" both match here, and the lower index wins.
    EXPECT_EQ(list.IndexOf(QStringLiteral("B")), 0) << "letter case is ignored unless asked for";
    EXPECT_EQ(list.Object(1), nullptr);
    EXPECT_EQ(*list.ObjectOf(QStringLiteral("b")), 1);
}

TEST(TKeyedList, CaseSensitiveListTellsKeysApart) {
    TKeyedList<int> list(false, true);
    list.Add(QStringLiteral("Key"), std::make_unique<int>(1));
    list.Add(QStringLiteral("KEY"), std::make_unique<int>(2));
    EXPECT_EQ(list.IndexOf(QStringLiteral("KEY")), 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("key")), -1);
}

TEST(TKeyedList, SortedListIgnoresADuplicate) {
    TKeyedList<int> list(true);
    list.Add(QStringLiteral("00000002HP"), std::make_unique<int>(2));
    list.Add(QStringLiteral("00000001HP"), std::make_unique<int>(1));
    list.Add(QStringLiteral("00000010HP"), std::make_unique<int>(10));
    // The key differs from "00000001HP" in letter case alone. Add returns the index of the entry
    // already there, 0, and drops the new object: the value stays 1 and does not become 99.
    EXPECT_EQ(list.Add(QStringLiteral("00000001hp"), std::make_unique<int>(99)), 0);
    EXPECT_EQ(Keys(list), (QStringList{"00000001HP", "00000002HP", "00000010HP"}));
    EXPECT_EQ(*list.Object(0), 1);
    int index = -1;
    // A failed Find still sets the index, to the place where the key would go: after 1 and 2 and
    // before 10, so 2. The zeros in front make text order equal number order.
    EXPECT_FALSE(list.Find(QStringLiteral("00000005HP"), index));
    EXPECT_EQ(index, 2);
}

TEST(TKeyedList, SortedListRefusesADuplicateWhenDuplicatesAreErrors) {
    TKeyedList<int> list(true, false, TDuplicates::Error);
    EXPECT_EQ(list.Add(QStringLiteral("BACK"), std::make_unique<int>(1)), 0);
    // With duplicates as errors the result is -1 instead of the index of the existing entry, which
    // keeps its object.
    EXPECT_EQ(list.Add(QStringLiteral("back"), std::make_unique<int>(2)), -1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(*list.ObjectOf(QStringLiteral("Back")), 1);
}

// Renaming an entry of a sorted list would break its order and so every later search: the
// rename is refused, logged, and the list stays as it was.
TEST(TKeyedList, SortedListRefusesARenameAndKeepsItsOrder) {
    // The capture has to exist before SetKey runs, or the message of the failed check would not be
    // caught.
    const testing::TCapturedMessages captured;
    TKeyedList<int> list(true);
    list.Add(QStringLiteral("B"), std::make_unique<int>(2));
    list.Add(QStringLiteral("A"), std::make_unique<int>(1));
    // Sorting has put "A" at index 0. Renamed to "Z" it would stand before "B".
    list.SetKey(0, QStringLiteral("Z"));
    EXPECT_EQ(Keys(list), (QStringList{"A", "B"}));
    EXPECT_EQ(*list.ObjectOf(QStringLiteral("B")), 2);
    // The count is asserted first because the next line reads entry 0.
    ASSERT_EQ(captured.Messages().size(), 1);
    EXPECT_TRUE(captured.Messages()[0].startsWith(QStringLiteral("Check failed: !FSorted at ")));

    TKeyedList<int> unsorted;
    unsorted.Add(QStringLiteral("B"));
    // An unsorted list has no order to protect, so the same rename goes through.
    unsorted.SetKey(0, QStringLiteral("Z"));
    EXPECT_EQ(Keys(unsorted), (QStringList{"Z"}));
}

TEST(TKeyedList, DeleteAndClearFreeTheObjects) {
    TKeyedList<QStringList> list;
    list.Add(QStringLiteral("a"), std::make_unique<QStringList>(QStringList{"x"}));
    list.Add(QStringLiteral("b"), std::make_unique<QStringList>(QStringList{"y"}));
    // The entry behind the deleted one moves up, which makes "b" index 0.
    list.Delete(0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Key(0), QStringLiteral("b"));
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

}  // namespace
}  // namespace tavomir
