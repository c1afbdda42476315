// The grid of equal items in a frame, the folder scan, the packing of pictures onto sheets and the
// temporary copies, checked against worked examples.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "render/ItemLayout.h"

namespace tavomir {
namespace {

std::string Text(const TRectLTRB& rect) {
    return "(" + std::to_string(rect.Left) + ", " + std::to_string(rect.Top) + ", " + std::to_string(rect.Right) + ", " +
           std::to_string(rect.Bottom) + ")";
}

std::string Text(const std::optional<TRectLTRB>& rect) { return rect ? Text(*rect) : std::string("none"); }

// A 300 x 300 frame at the origin with items of 100 x 100, seven of them, centred.
TItemArrangement SevenInSquare(int index) {
    TItemArrangement item;
    item.Index = index;
    item.Count = 7;
    item.FrameWidth = 300;
    item.FrameHeight = 300;
    item.ItemWidth = 100;
    item.ItemHeight = 100;
    return item;
}

enum class TForm { Whole, RealPercent, Real, Grid };

std::optional<TRectLTRB> Arrange(TForm form, const TItemArrangement& item) {
    switch (form) {
    case TForm::Whole: return ArrangeItemInFrame(item);
    case TForm::RealPercent: return ArrangeItemInFrameF(item);
    case TForm::Real: return ArrangeItemInFrameR(item);
    case TForm::Grid: return IconGridCellFloat(item);
    }
    return std::nullopt;
}

struct TArrangeCase {
    const char* Name;
    TItemArrangement Item;
    TForm Form;
    std::optional<TRectLTRB> Expected;
};

TItemArrangement With(TItemArrangement item, const std::function<void(TItemArrangement&)>& change) {
    change(item);
    return item;
}

TEST(ItemLayoutTest, ItemsAreArrangedInLinesAlignedByTheItemsOnEachLine) {
    const TItemArrangement nineSpread = With(SevenInSquare(5), [](TItemArrangement& item) {
        item.Count = 9;
        item.ItemWidth = item.ItemHeight = 50;
        item.SpreadH = item.SpreadV = true;
    });
    const TOccupiedSlots occupied(std::vector<int>{1, 4, 5, 4});
    const TArrangeCase cases[] = {
        // Spread: 3 x 3 cells of 100; the fifth in row 1, column 1, its own 50 x 50 centred there.
        {"nine spread", nineSpread, TForm::Whole, TRectLTRB{125, 125, 175, 175}},
        // Not spread: 303 div 50 = 6 a line, so the fifth is the fifth of the first of two lines.
        {"nine not spread", With(nineSpread, [](TItemArrangement& i) { i.SpreadH = i.SpreadV = false; }), TForm::Whole,
         TRectLTRB{200, 100, 250, 150}},
        // Seven centred: the last row holds one item, centred on its own; a full row starts at 0.
        {"last row centred", SevenInSquare(7), TForm::Whole, TRectLTRB{100, 200, 200, 300}},
        {"full row", SevenInSquare(4), TForm::Whole, TRectLTRB{0, 100, 100, 200}},
        {"last row left", With(SevenInSquare(7), [](TItemArrangement& i) { i.HorizontalAlignment = "LEFT"; }),
         TForm::Whole, TRectLTRB{0, 200, 100, 300}},
        {"last row right", With(SevenInSquare(7), [](TItemArrangement& i) { i.HorizontalAlignment = "RIGHT"; }),
         TForm::Whole, TRectLTRB{200, 200, 300, 300}},
        {"reversed rows", With(SevenInSquare(1), [](TItemArrangement& i) { i.Reverse = true; }), TForm::Whole,
         TRectLTRB{0, 200, 100, 300}},
        // Columns first: three a column, the seventh alone in the third column, centred down it.
        {"columns first", With(SevenInSquare(7), [](TItemArrangement& i) { i.RowsFirst = false; }), TForm::Whole,
         TRectLTRB{200, 100, 300, 200}},
        // Slots 1, 4 and 5 occupied of five: the first row holds one item and is centred by it;
        // two lines of 100 in 300 leave 50 above.
        {"occupied slots", With(SevenInSquare(1), [&occupied](TItemArrangement& i) { i.Count = 5; i.Occupied = &occupied; }),
         TForm::Whole, TRectLTRB{100, 50, 200, 150}},
        // A cell of 150 percent: two cells a line, the item centred in its cell.
        {"wider cell", With(SevenInSquare(1), [](TItemArrangement& i) {
             i.Count = 2;
             i.WidthPercent = 150;
             i.HorizontalAlignment = "LEFT";
             i.VerticalAlignment = "TOP";
         }),
         TForm::Whole, TRectLTRB{25, 0, 125, 100}},
        {"no item size", With(SevenInSquare(1), [](TItemArrangement& i) { i.ItemWidth = 0; }), TForm::Whole,
         std::nullopt},
        {"item wider than the frame", With(SevenInSquare(1), [](TItemArrangement& i) { i.ItemWidth = 400; }),
         TForm::Whole, std::nullopt},
    };
    for (const TArrangeCase& entry : cases)
        EXPECT_EQ(Text(Arrange(entry.Form, entry.Item)), Text(entry.Expected)) << entry.Name;
}

TEST(ItemLayoutTest, TheFormsDifferInReflowRealSizesAndReversedNumbering) {
    // Four items of 100 spread over a 150 x 400 frame: the 2 x 2 grid does not fit across, so the
    // whole-pixel form re-flows it to one column of 150; the F form keeps two columns of 75.
    const TItemArrangement spread = With(SevenInSquare(2), [](TItemArrangement& item) {
        item.Count = 4;
        item.FrameWidth = 150;
        item.FrameHeight = 400;
        item.SpreadH = true;
    });
    // Three items of 33.4 in a 100-wide frame, from the left: real sizes keep the fraction.
    const TItemArrangement fraction = With(SevenInSquare(2), [](TItemArrangement& item) {
        item.Count = 3;
        item.FrameWidth = item.FrameHeight = 100;
        item.ItemWidth = item.ItemHeight = 33.4;
        item.HorizontalAlignment = "LEFT";
        item.VerticalAlignment = "TOP";
    });
    // Three of 100 in one 300 x 100 row, reversed: the R form numbers them from the end.
    const TItemArrangement reversed = With(SevenInSquare(1), [](TItemArrangement& item) {
        item.Count = 3;
        item.FrameHeight = 100;
        item.Reverse = true;
    });
    const TArrangeCase cases[] = {
        {"re-flowed", spread, TForm::Whole, TRectLTRB{25, 100, 125, 200}},
        {"not re-flowed", spread, TForm::RealPercent, TRectLTRB{62, 100, 162, 200}},
        {"whole pixels", fraction, TForm::Whole, TRectLTRB{33, 0, 66, 33}},
        {"real sizes", fraction, TForm::Real, TRectLTRB{33, 0, 67, 33}},
        {"real sizes in the grid", fraction, TForm::Grid, TRectLTRB{33, 0, 67, 33}},
        {"reversed from the end", reversed, TForm::Real, TRectLTRB{200, 0, 300, 100}},
        {"reversed grid keeps the order", reversed, TForm::Grid, TRectLTRB{0, 0, 100, 100}},
        {"reversed whole pixels", reversed, TForm::Whole, TRectLTRB{0, 0, 100, 100}},
    };
    for (const TArrangeCase& entry : cases)
        EXPECT_EQ(Text(Arrange(entry.Form, entry.Item)), Text(entry.Expected)) << entry.Name;
}

TEST(ItemLayoutTest, FreeSlotsInTheLastLineCountWhatCompletesIt) {
    const struct {
        int N;
        int Frame;
        double Item;
        double Percent;
        bool Real;
        int Expected;
    } cases[] = {
        {8, 300, 100, 100, false, 2},  // three a line; 7 mod 3 = 1
        {7, 300, 100, 100, false, 0},  // the seventh opens a line
        {1, 300, 100, 100, false, 0},
        {8, 300, 100, 50, false, 5},   // cells of 50: six a line
        {8, 299, 100, 100, false, 2},  // one percent of slack: round(301.99) div 100 = 3
        {8, 299, 100, 100, true, 1},   // real sizes allow none: two a line
        {8, 300, 100.5, 100, true, 1},
        {8, 300, 0, 100, false, 0},
    };
    for (const auto& entry : cases) {
        const int across = entry.Real ? FreeSlotsInLastLineR(entry.N, entry.Frame, 50, entry.Item, 10, entry.Percent, 100, true)
                                      : FreeSlotsInLastLineF(entry.N, entry.Frame, 50, int(entry.Item), 10,
                                                             entry.Percent, 100, true);
        EXPECT_EQ(across, entry.Expected) << entry.N << " in " << entry.Frame << " of " << entry.Item;
        // Lines down a column read the heights the same way.
        const int down = entry.Real ? FreeSlotsInLastLineR(entry.N, 50, entry.Frame, 10, entry.Item, 100, entry.Percent, false)
                                    : FreeSlotsInLastLine(entry.N, 50, entry.Frame, 10, int(entry.Item), 100,
                                                          int(entry.Percent), false);
        EXPECT_EQ(down, entry.Expected) << entry.N << " down " << entry.Frame << " of " << entry.Item;
    }
}

TEST(ItemLayoutTest, FlowLinesCountTheLinesAndTheFullestLine) {
    const struct {
        int Count;
        double Available;
        double Item;
        int Lines;
        int Most;
    } cases[] = {
        {5, 300, 100, 2, 3}, {3, 300, 100, 1, 3}, {2, 50, 100, 2, 1}, {0, 300, 100, 1, 0}, {4, 300, 0, 1, 4},
    };
    for (const auto& entry : cases) {
        const TFlowLines flow = CountFlowLines(entry.Count, entry.Available, entry.Item);
        EXPECT_EQ(flow.Lines, entry.Lines) << entry.Count << " of " << entry.Item << " in " << entry.Available;
        EXPECT_EQ(flow.MostPerLine, entry.Most) << entry.Count << " of " << entry.Item << " in " << entry.Available;
    }
}

std::string Placement(const TImageData& image) {
    return image.FileName.toStdString() + "@" + std::to_string(image.Sheet) + ":" + std::to_string(image.Left) + "," +
           std::to_string(image.Top);
}

std::vector<std::string> Placements(const std::vector<TImageData>& placed) {
    std::vector<std::string> texts;
    for (const TImageData& image : placed) texts.push_back(Placement(image));
    return texts;
}

TEST(ItemLayoutTest, PicturesArePackedIntoTheFirstFreeRectangleOfTheFirstSheetThatHoldsThem) {
    const std::vector<TImageData> images = {
        TImageData("a", 0, 0, 10, 10, 0), TImageData("b", 0, 0, 10, 10, 0), TImageData("big", 0, 0, 30, 5, 0),
        TImageData("c", 0, 0, 10, 10, 0), TImageData("strip", 0, 0, 5, 10, 0)};
    // Two side by side on the 25 x 10 sheet; the third opens sheet 2; the picture wider than a
    // sheet is never placed; the strip of 5 x 10 left on sheet 1 takes the last one.
    for (const bool widthFirst : {true, false}) {
        std::vector<TImageData> placed;
        EXPECT_EQ(PackImagesOnSheets(images, placed, 25, 10, widthFirst), 2) << widthFirst;
        EXPECT_EQ(Placements(placed), (std::vector<std::string>{"a@1:0,0", "b@1:10,0", "c@2:0,0", "strip@1:20,0"}))
            << widthFirst;
    }
    // Four quarters of a 20 x 20 sheet fill it row by row.
    std::vector<TImageData> placed;
    const std::vector<TImageData> quarters(4, TImageData("q", 0, 0, 10, 10, 0));
    EXPECT_EQ(PackImagesOnSheets(quarters, placed, 20, 20, true), 1);
    EXPECT_EQ(Placements(placed), (std::vector<std::string>{"q@1:0,0", "q@1:10,0", "q@1:0,10", "q@1:10,10"}));
    // Only pictures too large: nothing placed, no sheet used.
    placed.clear();
    EXPECT_EQ(PackImagesOnSheets({TImageData("big", 0, 0, 30, 5, 0)}, placed, 25, 10, true), 0);
    EXPECT_TRUE(placed.empty());
}

TEST(ItemLayoutTest, PlacementsAreMirroredAcrossTheSheet) {
    std::vector<TImageData> placed = {TImageData("a", 10, 5, 20, 10, 1)};
    MirrorPlacements(placed, 100, 50, true, false);
    EXPECT_EQ(placed[0].Left, 70);
    EXPECT_EQ(placed[0].Top, 5);
    MirrorPlacements(placed, 100, 50, false, true);
    EXPECT_EQ(placed[0].Left, 70);
    EXPECT_EQ(placed[0].Top, 35);
}

class ItemLayoutFilesTest : public ::testing::Test {
protected:
    QString WriteImage(const QString& name, int width, int height, int dpi) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        const QString path = Folder.filePath(name);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return path;
    }
    QString WriteText(const QString& name, const QByteArray& bytes) {
        const QString path = Folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir Folder;
};

TEST_F(ItemLayoutFilesTest, AScannedFolderListsItsPicturesTallestFirstSizedForTheTargetResolution) {
    WriteImage("low.png", 40, 20, 300);
    WriteImage("tall.png", 20, 60, 300);
    WriteImage("Sized.jpg", 30, 20, 150);  // twice the size at 300 DPI
    WriteText("notes.txt", "not a picture");
    ASSERT_TRUE(QDir(Folder.path()).mkdir("inner"));
    WriteImage("inner/deep.bmp", 10, 10, 300);
    for (const bool recursive : {false, true}) {
        TScannedImages list;
        ScanImageFolder(Folder.path(), QStringLiteral("*"), list, 300, recursive);
        std::vector<std::string> seen;
        for (const TScannedImage& scanned : list)
            seen.push_back(QFileInfo(scanned.Image.FileName).fileName().toStdString() + " " +
                           std::to_string(scanned.Image.Width) + "x" + std::to_string(scanned.Image.Height));
        std::vector<std::string> expected = {"tall.png 20x60", "Sized.jpg 60x40", "low.png 40x20"};
        if (recursive) expected.push_back("deep.bmp 10x10");
        EXPECT_EQ(seen, expected) << recursive;
    }
    TScannedImages half;
    ScanImageFolder(Folder.path(), QStringLiteral("*.png"), half, 150, false);
    ASSERT_EQ(half.size(), 2u);
    EXPECT_EQ(half[0].Image.Height, 30);
    EXPECT_EQ(half[0].Key, QStringLiteral("99999970tall.png"));
}

TEST_F(ItemLayoutFilesTest, SizesOfFilesAndPicturesAreReadOrRefused) {
    EXPECT_EQ(FileSizeOf(Folder.filePath("missing")), -1);
    EXPECT_EQ(FileSizeOf(WriteText("five", "12345")), 5);
    const TResult<QSize> missing = GetImageFileSize(Folder.filePath("missing.png"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing.Value(), QSize(0, 0));
    const TResult<QSize> picture = GetImageFileSize(WriteImage("p.png", 7, 3, 300));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.Value(), QSize(7, 3));
    EXPECT_FALSE(GetImageFileSize(WriteText("broken.png", "no picture here")));
    EXPECT_EQ(FormatLoopEntry(QStringLiteral("name"), 1, -2, 30), QStringLiteral("name|1|-2|30"));
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ItemLayoutFilesTest, TemporaryCopiesAreRenewedWhenTheSizeChanges) {
    const QString source = WriteText("copied.dat", "first");
    const QString copy = CopyToTempIfChanged(source);
    EXPECT_NE(copy, source);
    EXPECT_EQ(Contents(copy), QByteArray("first"));
    WriteText("copied.dat", "again");  // the same size: the copy stays
    EXPECT_EQ(CopyToTempIfChanged(source), copy);
    EXPECT_EQ(Contents(copy), QByteArray("first"));
    WriteText("copied.dat", "longer text");
    EXPECT_EQ(Contents(CopyToTempIfChanged(source)), QByteArray("longer text"));

    const QString renamed = CopyToTempWithExt(source, QStringLiteral(".bin"));
    EXPECT_TRUE(renamed.endsWith(QStringLiteral("copied.bin"))) << renamed.toStdString();
    EXPECT_EQ(Contents(renamed), QByteArray("longer text"));
    WriteText("copied.dat", "new");  // an old copy is always replaced
    EXPECT_EQ(Contents(CopyToTempWithExt(source, QStringLiteral(".bin"))), QByteArray("new"));
    QFile::remove(copy);
    QFile::remove(renamed);
}

// ICONS aligns each line by the distinct slots its keys hold. A key string of n keys asks once
// for every key: the slots are tallied once per line length, so the work grows with the keys and
// not with their square, and every answer is the count of distinct slots in that line.
TEST(ItemLayoutTest, OccupiedSlotsAreTalliedOncePerLineLengthHoweverManyItemsAsk) {
    std::vector<int> keys;
    for (int key = 0; key < 20'000; ++key) keys.push_back(1 + (key * 7) % 12'000);  // repeated: keys drawn over others
    keys.push_back(0);  // a position that takes no slot
    const TOccupiedSlots occupied(keys);
    for (const int perLine : {1, 7, 50}) {
        for (int line = 0; line < 12'000 / perLine + 2; ++line) {
            int distinct = 0;
            for (int slot = line * perLine + 1; slot <= (line + 1) * perLine; ++slot) distinct += slot <= 12'000 ? 1 : 0;
            ASSERT_EQ(occupied.InLine(line, perLine), distinct) << perLine << " a line, line " << line;
        }
    }
    EXPECT_EQ(occupied.TalliesMade(), 3);
    // Twenty thousand items of one grid, each asking for its own line.
    TItemArrangement item = SevenInSquare(1);
    item.Count = 12'000;
    item.ItemWidth = item.ItemHeight = 1;
    item.FrameWidth = item.FrameHeight = 100;
    item.Occupied = &occupied;
    for (const int key : keys) {
        item.Index = std::max(key, 1);
        ASSERT_TRUE(ArrangeItemInFrame(item).has_value());
    }
    EXPECT_EQ(occupied.TalliesMade(), 4);
    EXPECT_TRUE(TOccupiedSlots(std::vector<int>{0, 0}).IsEmpty());
}

}  // namespace
}  // namespace tavomir
