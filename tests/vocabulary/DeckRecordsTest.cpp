// The value holders, the deck records and the owning lists: the operations with behaviour of their own.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "vocabulary/DeckRecords.h"
#include "vocabulary/TCacheImg.h"
#include "vocabulary/TListHImage.h"
#include "vocabulary/TOwningList.h"
#include "vocabulary/ValueHolders.h"

using namespace tavomir;

namespace {

TEST(ValueHolders, CountsGrowAndShrink) {
    // Both operations change Value in place and take it below zero without clamping: 0, then 1,
    // then 1 - 3 = -2.
    TObjInt count(0);
    count.Increment();
    EXPECT_EQ(count.Value, 1);
    count.AddValue(-3);
    EXPECT_EQ(count.Value, -2);

    TObjIntDuo pair(7, 1);
    pair.IncFirst();
    EXPECT_EQ(pair.First, 8);
    EXPECT_EQ(pair.Second, 1);

    TGroupData group;
    group.IncCount();
    group.IncCount();
    EXPECT_EQ(group.Count, 2);
    EXPECT_EQ(group.Zeros, 0);

    // Of the four numbers given, the first two make up the start point.
    EXPECT_EQ(TObjIntBez(3, 4, 9, 9).GetStart(), QPoint(3, 4));
}

TEST(ValueHolders, HtmlKeyEntryCollectsCardsAndKeepsThemWhenRedefined) {
    TObjStrBool entry("<b>x</b>", "", "", "", "", "", false, false, false, false, 0);
    for (int card : {3, 7}) {
        // The count and the list are kept by separate calls, so a caller has to make both for each
        // card to keep Count in step with Cards.
        entry.AddCount(1);
        entry.AddToList(QString::number(card));
    }
    EXPECT_EQ(entry.Cards, "3,7");
    EXPECT_EQ(entry.Count, 2);

    // A second HTMLKEY line for the key replaces the texts and switches only.
    entry.Replacement = "<i>x</i>";
    entry.SingleLine = true;
    EXPECT_EQ(entry.Cards, "3,7");
    EXPECT_EQ(entry.Count, 2);
}

TEST(DeckRecords, FrameNameIsUpperCasedAndPositionTextJoined) {
    // The constructor changes only the name. The four position values stay texts, so expressions
    // and percentages are joined as written, not evaluated.
    const TFrame frame("box_a", "1", "2", "3", "4", "");
    EXPECT_EQ(frame.Name, "BOX_A");
    EXPECT_EQ(frame.JoinFrameValue(), "1,2,3,4");
    EXPECT_EQ(TFrame("g", "1.5", "{a+1}", "50%", "2", "GRID").JoinFrameValue(), "1.5,{a+1},50%,2");
}

TEST(DeckRecords, RectangleSidesBecomeWidthAndHeight) {
    TRectData rect(5);
    EXPECT_EQ(rect.Width, 0);
    // The arguments are left, top, right and bottom, not sizes: 15 - 10 gives the width 5 and 40 -
    // 20 the height 20.
    rect.SetRect(10, 20, 15, 40);
    EXPECT_EQ(rect.Left, 10);
    EXPECT_EQ(rect.Top, 20);
    EXPECT_EQ(rect.Width, 5);
    EXPECT_EQ(rect.Height, 20);
    EXPECT_EQ(rect.Id, 5);
}

TEST(DeckRecords, RecordsStartWithTheirDefaults) {
    const TSnapData snap;
    // The sides are texts, so + puts them side by side instead of adding numbers.
    EXPECT_EQ(snap.Top + snap.Left + snap.Right + snap.Bottom, "0000");
    EXPECT_EQ(TSectData(true, false).Loops, 1);
    EXPECT_EQ(TPDFData().Compression, 2);

    const TObjLayer layer(40, 30);
    EXPECT_EQ(layer.Image.size(), QSize(40, 30));
    // The last pixel of the 40 by 30 picture. A QImage made from a size starts with undefined
    // pixels, so black here depends on the layer filling it.
    EXPECT_EQ(layer.Image.pixel(39, 29), qRgb(0, 0, 0));
    EXPECT_EQ(layer.ZoomX, 100.0);
    EXPECT_EQ(layer.Placement.Alpha, 255);
    EXPECT_EQ(layer.Placement.CenterX, 0.5);
    EXPECT_EQ(layer.Placement.Extent, 100);

    TDrawParams params;
    params.Alpha = 3;
    params.Twist = 45.0;
    InitDrawParams(params);
    EXPECT_EQ(params.Alpha, 255);
    EXPECT_EQ(params.Gradient, 9999);
    EXPECT_EQ(params.Twist, 45.0);  // the GRADIENTS values are not reset
}

TEST(DeckRecords, CacheEntryCountsThreeBytesAPixelForEitherPicture) {
    for (bool opaque : {true, false}) {
        // The flag decides which of the two optionals holds a picture. The other stays empty, so
        // code that dereferences one must choose by the same flag.
        TCacheImg entry(opaque);
        EXPECT_EQ(entry.Bitmap24.has_value(), opaque);
        EXPECT_EQ(entry.Bitmap32.has_value(), !opaque);
        (opaque ? *entry.Bitmap24 : *entry.Bitmap32) =
            QImage(100, 50, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        entry.FileName = "card.png";
        entry.Date = 45000.5;
        // 100 * 50 * 3 = 15000, although both QImage formats used here store four bytes a pixel.
        EXPECT_EQ(entry.MemorySize(), 15000);
        entry.Clear();
        EXPECT_EQ(entry.MemorySize(), 0);
        EXPECT_TRUE(entry.FileName.isEmpty());
        EXPECT_EQ(entry.Date, 0.0);
    }
}

// An item that notes its own destruction.
struct Tracked {
    int Id;
    // Borrowed, not owned: the vector must outlive each item, which is why the tests declare it
    // before the list.
    std::vector<int>* Destroyed;
    ~Tracked() { Destroyed->push_back(Id); }
};

TEST(OwningList, ClearingDestroysEveryItemInListOrder) {
    std::vector<int> destroyed;
    TOwningList<Tracked> list;
    // Add returns the index of the new item, so ids 1 to 3 come back as 0 to 2.
    for (int id : {1, 2, 3}) EXPECT_EQ(list.Add(std::make_unique<Tracked>(Tracked{id, &destroyed})), id - 1);
    destroyed.clear();  // the temporaries above
    list.Clear();
    EXPECT_EQ(destroyed, std::vector<int>({1, 2, 3}));
    EXPECT_TRUE(list.IsEmpty());
}

TEST(OwningList, DeletingDestroysOneItemAndTheListItsRest) {
    std::vector<int> destroyed;
    {
        TOwningList<Tracked> list;
        // Building the item directly with new leaves no temporary, so the log holds nothing but
        // what the list destroyed.
        for (int id : {1, 2, 3}) list.Add(std::unique_ptr<Tracked>(new Tracked{id, &destroyed}));
        // Index 1 is the item with id 2. The items behind it move up, so id 3 takes index 1 and
        // index 2 no longer exists.
        list.Delete(1);
        EXPECT_EQ(destroyed, std::vector<int>({2}));
        EXPECT_EQ(list.Count(), 2);
        EXPECT_EQ(list.Item(1).Id, 3);
        EXPECT_THROW(list.Delete(2), std::out_of_range);
        EXPECT_THROW(list.Item(-1), std::out_of_range);
    }
    EXPECT_EQ(destroyed, std::vector<int>({2, 1, 3}));
}

TEST(OwningList, HtmlImagesAreFoundByTheirExactName) {
    TListHImage images;
    for (const char* name : {"STAR", "coin", "STAR"}) images.Add(std::make_unique<THImage>(THImage{name}));
    // Equal names may be stored twice. The search returns the first, and the second STAR is
    // reached by its index 2.
    EXPECT_EQ(images.IndexOfName("STAR"), 0);
    EXPECT_EQ(images.IndexOfName("coin"), 1);
    EXPECT_EQ(images.IndexOfName("COIN"), -1);
    EXPECT_EQ(images.GetImage(2).Name, "STAR");
}

}  // namespace
