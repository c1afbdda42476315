// The card images of an upload to The Game Crafter: names, borders, bleed, colours from the DECK
// lines and the files themselves.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QTemporaryDir>

#include <cmath>

#include "table/TgcCardImages.h"

namespace tavomir {
namespace {

// A card whose edges differ: red left column, green right column, blue top row, yellow bottom row.
QImage EdgedCard(int width, int height) {
    // RGB32 has no alpha, so each pixel is opaque and colours compare exactly. The side columns
    // are drawn over the full height first.
    QImage card(width, height, QImage::Format_RGB32);
    card.fill(Qt::gray);
    for (int y = 0; y < height; ++y) {
        card.setPixelColor(0, y, Qt::red);
        card.setPixelColor(width - 1, y, Qt::green);
    }
    // Running from 1 to width - 2 leaves the corners to the side columns: red on the left, green
    // on the right.
    for (int x = 1; x < width - 1; ++x) {
        card.setPixelColor(x, 0, Qt::blue);
        card.setPixelColor(x, height - 1, Qt::yellow);
    }
    return card;
}

TEST(TgcCardTypes, TheTableHoldsSixteenTypesWithTheirKeys) {
    // Types are looked up by position, so the indexes used in these tests (0, 1, 6, 11, 12) hold
    // only while the table keeps its order.
    ASSERT_EQ(TgcCardTypes().size(), 16u);
    const TTgcCardType& poker = TgcCardTypeOf(0);
    EXPECT_STREQ(poker.Caption, "Poker cards 2.5\" x 3.5\"");
    EXPECT_EQ(TgcDeckKey(poker), QStringLiteral("pokerdeck"));
    EXPECT_EQ(TgcCardKey(poker), QStringLiteral("pokercard"));
    EXPECT_EQ(TgcCardKey(TgcCardTypeOf(11)), QStringLiteral("smallsquarecard"));
    // 99 lies past the last of the sixteen entries and yields "pkr", the code of type 0, instead
    // of failing.
    EXPECT_STREQ(TgcCardTypeOf(99).Code, "pkr");
    EXPECT_EQ(TgcCardTypeOf(12).Width, 900);
}

TEST(TgcCardImages, FileNamesAndBorders) {
    // The name is trimmed, then come the type's code, the card number padded to eight digits and
    // the extension: " Card ", pkr and 1 give Cardpkr00000001.png.
    EXPECT_EQ(TgcCardFileName(QStringLiteral(" Card "), TgcCardTypeOf(0), 1, TTgcImageFormat::Png),
              QStringLiteral("Cardpkr00000001.png"));
    EXPECT_EQ(TgcCardFileName(QStringLiteral("X"), TgcCardTypeOf(1), 123, TTgcImageFormat::Jpeg),
              QStringLiteral("Xhex00000123.jpg"));
    // The text is made with the system locale, because the decimal sign may be a comma there. 0.1
    // gives 30 pixels, a factor of 300.
    const QString tenth = QLocale::system().toString(0.1);
    EXPECT_EQ(TgcBorderPixels(tenth), 30);
    EXPECT_EQ(TgcBorderPixels(QStringLiteral("0")), 0);
    // Text that is no number gives the same 0 as a real zero, so the pixel count alone can't
    // reveal a bad entry; IsTgcBorderNumber does that.
    EXPECT_EQ(TgcBorderPixels(QStringLiteral("wide")), 0);
    EXPECT_FALSE(IsTgcBorderNumber(QStringLiteral("wide")));
    EXPECT_EQ(TgcBorderColor(QStringLiteral("#FF0000")), QColor(Qt::red));
    EXPECT_EQ(TgcBorderColor(QStringLiteral("red!")), QColor(Qt::white));
}

TEST(TgcCardImages, TheBorderKeepsItsColourOrRepeatsTheCardsEdges) {
    const TTgcCardType& poker = TgcCardTypeOf(0);
    const QImage card = EdgedCard(100, 140);
    const QImage plain = ComposeTgcCardImage(card, poker, 30, Qt::magenta, false);
    ASSERT_EQ(plain.size(), QSize(825, 1125));
    // With a border of 30 the card covers columns 30 to 794 and rows 30 to 1094. Column 29 is
    // therefore the last one of the left border, and row 1110 lies in the bottom one.
    EXPECT_EQ(plain.pixelColor(29, 500), QColor(Qt::magenta));
    EXPECT_EQ(plain.pixelColor(500, 1110), QColor(Qt::magenta));
    EXPECT_EQ(plain.pixelColor(412, 562), QColor(Qt::gray));  // the card fills 765 x 1065 from 30, 30

    const QImage bled = ComposeTgcCardImage(card, poker, 30, Qt::magenta, true);
    // Each border pixel is compared with the nearest card pixel of the same composed image, not
    // with pure red or green, so colours mixed by scaling the 100 x 140 card don't matter. 824
    // pairs with 794, the card's last column: 825 - 30 - 1.
    EXPECT_EQ(bled.pixelColor(0, 500), bled.pixelColor(30, 500));
    EXPECT_EQ(bled.pixelColor(824, 500), bled.pixelColor(794, 500));
    EXPECT_EQ(bled.pixelColor(400, 0), bled.pixelColor(400, 30));
    EXPECT_EQ(bled.pixelColor(400, 1124), bled.pixelColor(400, 1094));
    EXPECT_EQ(bled.pixelColor(0, 0), bled.pixelColor(30, 30));  // corners take the card's corners
    EXPECT_NE(bled.pixelColor(0, 500), QColor(Qt::magenta));

    // Without a border there is nothing to repeat: column 0 is already the card, and the border
    // colour must not show.
    const QImage whole = ComposeTgcCardImage(card, poker, 0, Qt::magenta, true);
    EXPECT_NE(whole.pixelColor(0, 500), QColor(Qt::magenta));
}

TEST(TgcCardImages, TheLaterDeckGivesTheBorderColour) {
    // The fields are name, range, back range, back card and colour. Card 4 is in both ranges and
    // takes blue from B, the later deck. 8 is found through B's back range and 9 as its back card,
    // while 7 belongs to neither and gets the colour passed in.
    const std::vector<TDeckTGC> decks{
        {QStringLiteral("A"), QStringLiteral("1-5"), {}, -1, QStringLiteral("#FF0000")},
        {QStringLiteral("B"), QStringLiteral("4-6"), QStringLiteral("8"), 9, QStringLiteral("#0000FF")},
    };
    EXPECT_EQ(TgcDeckColorOfCard(decks, 2, Qt::white), QColor(Qt::red));
    EXPECT_EQ(TgcDeckColorOfCard(decks, 4, Qt::white), QColor(Qt::blue));
    EXPECT_EQ(TgcDeckColorOfCard(decks, 8, Qt::white), QColor(Qt::blue));
    EXPECT_EQ(TgcDeckColorOfCard(decks, 9, Qt::white), QColor(Qt::blue));
    EXPECT_EQ(TgcDeckColorOfCard(decks, 7, Qt::white), QColor(Qt::white));
}

TEST(TgcCardImages, FilesCarryTheDecksResolution) {
    QTemporaryDir folder;
    const QImage image = ComposeTgcCardImage(EdgedCard(10, 10), TgcCardTypeOf(6), 0, Qt::white, false);
    const QString png = folder.filePath(QStringLiteral("a.png"));
    const QString jpg = folder.filePath(QStringLiteral("a.jpg"));
    ASSERT_TRUE(bool(WriteTgcCardImage(png, image, {TTgcImageFormat::Png, 300, true, 9, 4})));
    ASSERT_TRUE(bool(WriteTgcCardImage(jpg, image, {TTgcImageFormat::Jpeg, 150})));
    const QImage readPng(png);
    EXPECT_EQ(readPng.size(), QSize(450, 600));
    // PNG keeps whole dots per metre: 300 / 0.0254 = 11811.02, stored as 11811.
    EXPECT_EQ(readPng.dotsPerMeterX(), 11811);
    // 150 dots per inch are 5905.5 per metre, so the value read back may be off by a fraction;
    // rounding after the conversion absorbs it.
    EXPECT_EQ(std::lround(QImage(jpg).dotsPerMeterX() * 0.0254), 150);
    // The folder "none" was never made, and the writer has to report that as a failure.
    EXPECT_FALSE(bool(WriteTgcCardImage(folder.filePath(QStringLiteral("none/a.png")), image, {})));
}

}  // namespace
}  // namespace tavomir
