// The frame functions that read pictures: FRAMEIMAGE keeps the frames of a grid under a colour of a
// map, FRAMEMOSAIC packs the pictures of a folder onto pages and frames those of one page.
#include <QImage>
#include <QTemporaryDir>

#include "FrameFunctionTestDeck.h"

using namespace tavomir;

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb NearBlack = qRgb(5, 5, 5);
const QRgb White = qRgb(255, 255, 255);

class FrameImageFunctionsTest : public FrameFunctionTestDeck {
protected:
    QTemporaryDir Folder;

    void SetUp() override {
        FrameFunctionTestDeck::SetUp();
        Deck.Document().WorkFolder = Folder.path();
    }

    // A 40 x 40 map over a grid of 4 x 4 cells of 10 pixels: cell 1 black, cell 2 black in its
    // top 6 rows, cell 3 in its top 4, cell 4 nearly black; the rest white.
    QString MakeMap(const QString& name) {
        QImage map(40, 40, QImage::Format_RGB32);
        map.fill(White);
        Fill(map, QRect(0, 0, 10, 10), Black);
        Fill(map, QRect(10, 0, 10, 6), Black);
        Fill(map, QRect(20, 0, 10, 4), Black);
        Fill(map, QRect(30, 0, 10, 10), NearBlack);
        const QString path = Folder.filePath(name);
        EXPECT_TRUE(map.save(path, "PNG"));
        return path;
    }
    static void Fill(QImage& image, const QRect& area, QRgb color) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) image.setPixel(x, y, color);
    }
    // A square picture of the size in pixels that says it has 300 DPI: a size of 300 is 2.54 cm.
    void MakePicture(const QString& name, int size) {
        QImage picture(size, size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.setDotsPerMeterX(11811);
        picture.setDotsPerMeterY(11811);
        EXPECT_TRUE(picture.save(Folder.filePath(name), "PNG"));
    }
    void MakeGrid() { Evaluate("[cell]", "FRAMEBOX(0, 0, 4, 4, 1, 1)"); }
};

TEST_F(FrameImageFunctionsTest, FrameImageKeepsTheCellsCoveredByTheColour) {
    MakeMap(QStringLiteral("map.png"));
    MakeGrid();
    // The call gives its arguments run together.
    EXPECT_EQ(Evaluate("[first]", "FRAMEIMAGE(cell, map.png, #000000)"), "cellmap.png#000000");
    struct TImageCase {
        QString Label;
        QString Call;
        std::vector<std::array<double, 4>> Kept;
    };
    std::vector<std::array<double, 4>> everyCell;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) everyCell.push_back({double(column), double(row), 1, 1});
    for (const TImageCase& example : {
             // Level 0: exact black only, at least half the cell.
             TImageCase{"[level0]", "FRAMEIMAGE(cell, map.png, #000000)", {{0, 0, 1, 1}, {1, 0, 1, 1}}},
             TImageCase{"[level10]", "FRAMEIMAGE(<cell>, map.png, #000000, 10)", {{0, 0, 1, 1}, {1, 0, 1, 1}, {3, 0, 1, 1}}},
             TImageCase{"[third]", "FRAMEIMAGE(cell, map.png, #000000, 0, 40)", {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}}},
             TImageCase{"[all]", "FRAMEIMAGE(cell, map.png, #000000, 0, 0)", everyCell},
         }) {
        Evaluate(example.Label, example.Call);
        ExpectRectsNear(FrameRects(example.Label.mid(1).chopped(1)), example.Kept);
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Engine.Valid());
}

TEST_F(FrameImageFunctionsTest, FrameImageFindsTheMapByItsNameAndReportsAMissingOne) {
    MakeMap(QStringLiteral("map.png"));
    MakeGrid();
    // A folder that does not exist: the file is found in the work folder by its name.
    Evaluate("[found]", "FRAMEIMAGE(cell, gone/away/map.png, #000000)");
    EXPECT_EQ(FrameRects("found").size(), 2u);
    EXPECT_TRUE(Engine.Valid());
    Evaluate("[lost]", "FRAMEIMAGE(cell, gone/lost.png, #000000)");
    EXPECT_TRUE(FrameRects("lost").empty());
    EXPECT_FALSE(Engine.Valid());
    EXPECT_EQ(Messages(), std::vector<std::string>{"7: Missing image file <lost.png>"});
}

TEST_F(FrameImageFunctionsTest, FrameImageOverFramesWithoutAnExtentDefinesNothing) {
    MakeMap(QStringLiteral("map.png"));
    Evaluate("[flat]", "FRAMEIMAGE(nothing, map.png, #000000, 0, 0)");
    DefineFrame(QStringLiteral("line"), QStringLiteral("0,0,5,0"));
    Evaluate("[thin]", "FRAMEIMAGE(line, map.png, #FFFFFF, 0, 0)");
    EXPECT_TRUE(FrameRects("flat").empty());
    EXPECT_TRUE(FrameRects("thin").empty());
    EXPECT_TRUE(Engine.Valid());
}

TEST_F(FrameImageFunctionsTest, FrameMosaicFramesThePicturesOfOnePageNumberedOverAllPages) {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) MakePicture(QLatin1String(name), 300);
    // An area of 6 x 3 cm at 300 DPI holds two pictures of 2.54 cm side by side: three pages.
    const QString folder = Folder.path() + u'/';
    EXPECT_EQ(Evaluate("[m]", "FRAMEMOSAIC(" + folder + ", 1, 1, 6, 3)"), "\"1,1,6,3\"");
    ExpectRectsNear(FrameRects("M1"), {{1, 1, 2.54, 2.54}});
    ExpectRectsNear(FrameRects("M2"), {{3.54, 1, 2.54, 2.54}});
    EXPECT_TRUE(FrameRects("M3").empty());
    EXPECT_EQ(Label("[MPAGES]"), "3");
    Evaluate("[p]", "FRAMEMOSAIC(" + folder + "*.png, 0, 0, 6, 3, 2)");
    EXPECT_EQ(FrameNames(), (std::vector<std::string>{"M1", "M2", "P3", "P4"}));
    EXPECT_EQ(Label("[PPAGES]"), "3");
    Evaluate("[q]", "FRAMEMOSAIC(" + folder + ", 0, 0, 6, 3, {1+3})");
    EXPECT_TRUE(FrameRects("Q1").empty());
    EXPECT_EQ(Label("[QPAGES]"), "3");
    // Mirrored, the first picture of the page lies at the right edge: 709 - 300 pixels.
    Evaluate("[h]", "FRAMEMOSAIC(" + folder + ", 0, 0, 6, 3, 1, H)");
    ExpectRectsNear(FrameRects("H1"), {{409 / 300.0 * 2.54, 0, 2.54, 2.54}});
    EXPECT_TRUE(Engine.Valid());
}

TEST_F(FrameImageFunctionsTest, FrameMosaicLeavesOutPicturesLargerThanThePage) {
    MakePicture(QStringLiteral("huge.png"), 800);
    Evaluate("[big]", "FRAMEMOSAIC(" + Folder.path() + "/, 0, 0, 6, 3)");
    EXPECT_TRUE(FrameRects("BIG1").empty());
    EXPECT_EQ(Label("[BIGPAGES]"), "0");
    // Zoomed to 25 %, it fits.
    Evaluate("[small]", "FRAMEMOSAIC(" + Folder.path() + "/, 0, 0, 6, 3, 1, , 25)");
    ExpectRectsNear(FrameRects("SMALL1"), {{0, 0, 200 / 300.0 * 2.54, 200 / 300.0 * 2.54}});
    EXPECT_EQ(Label("[SMALLPAGES]"), "1");
}

}  // namespace
