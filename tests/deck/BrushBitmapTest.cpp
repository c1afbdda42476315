// The pattern bitmap of an image brush: its size and the key colour it leaves out.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "deck/BrushBitmap.h"
#include "deck/TDeck.h"

namespace tavomir {
namespace {

// A 4 x 2 picture: green with a blue top-left and a yellow bottom-right pixel.
class BrushBitmapTest : public ::testing::Test {
protected:
    BrushBitmapTest() {
        QImage picture(4, 2, QImage::Format_RGB32);
        picture.fill(qRgb(0, 255, 0));
        picture.setPixel(0, 0, qRgb(0, 0, 255));
        picture.setPixel(3, 1, qRgb(255, 255, 0));
        File = Folder.filePath(QStringLiteral("brush.png"));
        picture.save(File);
    }

    QTemporaryDir Folder;
    QString File;
    TDeck Deck;
};

TEST_F(BrushBitmapTest, SizeFollowsThePictureWhenAskedOrWhenNoHeightIsGiven) {
    EXPECT_EQ(LoadBrushBitmap(Deck.CardState(), File, 8, 0xFFFFFF, true, false, 9).size(), QSize(8, 4));
    EXPECT_EQ(LoadBrushBitmap(Deck.CardState(), File, 8, 0xFFFFFF, false, false, 0).size(), QSize(8, 4));
    const QImage stretched = LoadBrushBitmap(Deck.CardState(), File, 8, 0xFFFFFF, false, false, 6);
    EXPECT_EQ(stretched.size(), QSize(8, 6));
    EXPECT_EQ(stretched.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(stretched.pixel(7, 5), qRgb(255, 255, 0));
    EXPECT_TRUE(LoadBrushBitmap(Deck.CardState(), Folder.filePath(QStringLiteral("missing.png")), 8, 0, true, false, 0)
                    .isNull());
}

// The brush's size comes from the script: a width of metres at print resolution would ask for
// gigabytes of pattern.
TEST_F(BrushBitmapTest, ABrushPastTheBitmapBudgetIsNotMade) {
    EXPECT_TRUE(LoadBrushBitmap(Deck.CardState(), File, 200000, 0xFFFFFF, true, false, 0).isNull());
    EXPECT_TRUE(LoadBrushBitmap(Deck.CardState(), File, 20000, 0xFFFFFF, false, false, 20000).isNull());
    EXPECT_EQ(LoadBrushBitmap(Deck.CardState(), File, 4000, 0xFFFFFF, true, false, 0).size(), QSize(4000, 2000));
}

TEST_F(BrushBitmapTest, TransparentBrushesLeaveTheKeyColourToTheBackground) {
    struct TCase {
        int Mode;
        QRgb Left;  // what becomes of the top-left pixel
        QRgb Right;  // and of the bottom-right one
        QRgb Middle;
    };
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), yellow = qRgb(255, 255, 0), green = qRgb(0, 255, 0);
    const TCase cases[] = {
        {1, red, yellow, green}, {4, blue, red, green}, {5, blue, yellow, red}, {0, blue, yellow, green},  // key white
        {9, red, yellow, green},
    };
    for (const TCase& test : cases) {
        Deck.CardState().Drawing.ChromaKeyMode = static_cast<std::uint8_t>(test.Mode);
        const QImage brush = LoadBrushBitmap(Deck.CardState(), File, 4, HexToColor(u"#FF0000"), false, true, 2);
        EXPECT_EQ(brush.pixel(0, 0), test.Left) << test.Mode;
        EXPECT_EQ(brush.pixel(3, 1), test.Right) << test.Mode;
        EXPECT_EQ(brush.pixel(1, 1), test.Middle) << test.Mode;
    }
}

}  // namespace
}  // namespace tavomir
