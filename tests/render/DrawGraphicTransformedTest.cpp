// Composing a picture onto a card: blend modes, opacity, tiling, mirroring, skew, projection,
// colour keys, masks and colour adjustment, checked on small pictures pixel by pixel.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "render/DrawGraphicTransformed.h"
#include "deck/TDeck.h"
#include "render/DrawingSupport.h"

namespace tavomir {
namespace {

// These tests compose pictures of a few pixels onto small cards and compare single pixels with
// values worked out by hand. The makers below supply flat or numbered pictures and a record with
// the filter set to 0, and each test then changes just the settings it is about. Within a test the
// record is often reused for a second drawing, so settings from the first part still hold unless
// they are cleared, and the order of the steps matters. Cards start in a colour the picture lacks
// wherever a test must show that nothing was drawn there.
QImage Filled(int width, int height, QRgb color, QImage::Format format = QImage::Format_RGB32) {
    QImage picture(width, height, format);
    picture.fill(color);
    return picture;
}

// Red holds the column and green the row, so a pixel tells where it came from.
QImage Numbered(int width, int height) {
    // The constant blue of 7 keeps a picture's pixel apart from the card colours used here: column
    // 1 of row 2 is (1, 2, 7), while the empty card is (1, 2, 3).
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x, y, 7));
    return picture;
}

// With filter 0 a card pixel is a copy of one source pixel, so results can be compared exactly. A
// filter that mixes neighbours would blur the column and row numbers that Numbered stores.
TPictureDrawing Nearest() {
    TPictureDrawing drawing;
    drawing.StretchFilter = 0;
    return drawing;
}

// Runs one blend on a single pixel and returns the card's result. The picture carries an alpha
// channel either way; keepAlpha picks the entry point that weighs by it, while the other one draws
// the same picture as opaque.
QRgb ComposeOnePixel(QRgb front, QRgb back, int blendMode, bool keepAlpha) {
    QImage card = Filled(1, 1, back);
    TPictureDrawing drawing;
    drawing.BlendMode = std::uint8_t(blendMode);
    const QImage picture = Filled(1, 1, front, QImage::Format_ARGB32);
    if (keepAlpha) DrawBitmap32Transformed(card, picture, picture.rect(), card.rect(), drawing);
    else DrawGraphicTransformed(card, picture, picture.rect(), card.rect(), drawing);
    return card.pixel(0, 0);
}

TEST(DrawGraphicTransformed, BlendModesFollowTheirByteRules) {
    // The picture's pixel (200, 60, 0) over the card's (160, 100, 90).
    struct Case {
        int Mode;
        int Red, Green, Blue;
    };
    // The three channels reach different edges of the rules. Mode 1 adds, so red 200 + 160 stops
    // at 255. Mode 4 gives 160 * 255 / 200 = 204 in red, and 255 in blue, where the picture's 0
    // would be the divisor. Modes 14 and 15 match 1 and 3 here because the picture is opaque.
    const Case cases[] = {
        {0, 200, 60, 0},    {1, 255, 160, 90},  {2, 40, 0, 0},     {3, 125, 23, 0},   {4, 204, 255, 255},
        {5, 160, 60, 0},    {6, 200, 100, 90},  {7, 235, 137, 90}, {8, 255, 98, 0},   {9, 168, 0, 0},
        {10, 40, 40, 90},   {11, 110, 114, 90}, {12, 180, 80, 45}, {13, 255, 255, 0}, {14, 255, 160, 90},
        {15, 125, 23, 0},
    };
    for (const Case& testCase : cases) {
        const QRgb result = ComposeOnePixel(qRgb(200, 60, 0), qRgb(160, 100, 90), testCase.Mode, false);
        EXPECT_EQ(result, qRgb(testCase.Red, testCase.Green, testCase.Blue)) << "mode " << testCase.Mode;
    }
}

// In mode 14 the sum 200 + 160 is cut to 255 before the alpha weighs it: 160 + 95 * 128 / 255 =
// 207.7, so 208. Weighing first would give 160 + 100 and end at 255.
TEST(DrawGraphicTransformed, PictureAlphaWeighsTheBlendingModes) {
    // 14 and 15 weigh by the picture's alpha (128 here); SOLID blends by it.
    EXPECT_EQ(qRed(ComposeOnePixel(qRgba(200, 60, 0, 128), qRgb(160, 100, 90), 14, true)), 208);
    // The product 200 * 160 / 255 is about 125, and an alpha of 128 takes the card's 160 about
    // halfway towards it.
    EXPECT_EQ(qRed(ComposeOnePixel(qRgba(200, 60, 0, 128), qRgb(160, 100, 90), 15, true)), 143);
    // Over black, red 255 * 128 / 255 is 128, so the value read back is the alpha itself.
    EXPECT_EQ(qRed(ComposeOnePixel(qRgba(255, 0, 0, 128), qRgb(0, 0, 0), 0, true)), 128);
    // Without its alpha channel the same picture is opaque.
    EXPECT_EQ(qRed(ComposeOnePixel(qRgba(255, 0, 0, 128), qRgb(0, 0, 0), 0, false)), 255);
}

TEST(DrawGraphicTransformed, EvenOpacityIsTheMasterAlphaOfSolidOnly) {
    struct Case {
        int Alpha;
        int Mode;
        int Red;
    };
    // An alpha of 300 acts as fully opaque instead of wrapping round. In the last case mode 1
    // ignores the 128: black plus 255 stays 255, where SOLID gives 128.
    const Case cases[] = {{300, 0, 255}, {128, 0, 128}, {0, 0, 0}, {128, 1, 255}};
    for (const Case& testCase : cases) {
        QImage card = Filled(2, 2, qRgb(0, 0, 0));
        const QImage picture = Filled(2, 2, qRgb(255, 0, 0));
        TPictureDrawing drawing;
        drawing.Params.Alpha = testCase.Alpha;
        drawing.BlendMode = std::uint8_t(testCase.Mode);
        DrawGraphicTransformed(card, picture, picture.rect(), card.rect(), drawing);
        EXPECT_EQ(qRed(card.pixel(1, 1)), testCase.Red) << testCase.Alpha << " mode " << testCase.Mode;
        // Even at alpha 0 the card itself stays opaque; the opacity weighs colours and is not
        // stored in the card.
        EXPECT_EQ(qAlpha(card.pixel(1, 1)), 255);
    }
}

TEST(DrawGraphicTransformed, TilesCoverTheAreaAndCutTheLastOnes) {
    const QImage picture = Numbered(30, 20);
    TPictureDrawing drawing = Nearest();
    drawing.Tiling = true;
    QImage card = Filled(80, 60, qRgb(1, 2, 3));
    // The area of 70 x 50 takes tiles of 30 x 20 from its top-left corner, so they start at
    // columns 0, 30 and 60 and rows 0, 20 and 40, and the last tile has just 10 x 10 pixels left.
    DrawGraphicTransformed(card, picture, picture.rect(), QRect(0, 0, 70, 50), drawing);
    EXPECT_EQ(card.pixel(29, 19), qRgb(29, 19, 7));
    EXPECT_EQ(card.pixel(30, 20), qRgb(0, 0, 7));    // second tile starts over
    EXPECT_EQ(card.pixel(60, 40), qRgb(0, 0, 7));    // third column and row
    EXPECT_EQ(card.pixel(69, 49), qRgb(10, 10, 7));  // 11 source columns and rows on 10 pixels
    EXPECT_EQ(card.pixel(70, 50), qRgb(1, 2, 3));    // outside the area

    // As high as the area: stretched, not tiled.
    QImage wide = Filled(70, 20, qRgb(1, 2, 3));
    DrawGraphicTransformed(wide, picture, picture.rect(), wide.rect(), drawing);
    // The record still asks for tiling, yet column 69 of 70 shows the picture's last column: 69.5
    // * 30 / 70 = 29.8, cut to 29.
    EXPECT_EQ(wide.pixel(69, 0), qRgb(29, 0, 7));

    // A given tile size tiles whatever the picture's size.
    drawing.TileWidth = 10;
    drawing.TileHeight = 10;
    DrawGraphicTransformed(wide, picture, picture.rect(), wide.rect(), drawing);
    // Tile pixel 0 samples at its centre: 0.5 * 30 / 10 = 1.5 gives column 1, and 0.5 * 20 / 10 =
    // 1 gives row 1.
    EXPECT_EQ(wide.pixel(10, 10), qRgb(1, 1, 7));  // nearest takes the middle of three by two
    // Tile pixel 9 samples at 9.5 * 3 = 28.5 and 9.5 * 2 = 19, hence column 28 and row 19.
    EXPECT_EQ(wide.pixel(19, 19), qRgb(28, 19, 7));
}

TEST(DrawGraphicTransformed, MirrorBothWaysIsAHalfTurn) {
    const QImage picture = Numbered(5, 4);
    TPictureDrawing drawing = Nearest();
    drawing.MirrorH = true;
    drawing.MirrorV = true;
    QImage card = Filled(5, 4, 0);
    DrawGraphicTransformed(card, picture, picture.rect(), card.rect(), drawing);
    QImage turned = picture;
    // The turn works in place on a copy; QImage detaches on writing, so the picture keeps its
    // pixels.
    RotateBitmap180(turned);
    EXPECT_EQ(card, turned);
}

TEST(DrawGraphicTransformed, SkewCutsOffWhatLeavesThePicture) {
    const QImage picture = Filled(10, 10, qRgb(255, 0, 0));
    TPictureDrawing drawing = Nearest();
    // A row moves right by half its row number. The bottom row starts about 4.5 pixels in, so
    // column 0 has no source there while column 9 still has one.
    drawing.SkewX = 0.5;
    QImage card = Filled(10, 10, qRgb(0, 0, 255));
    DrawGraphicTransformed(card, picture, picture.rect(), card.rect(), drawing);
    EXPECT_EQ(card.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(card.pixel(9, 0), qRgb(255, 0, 0));
    EXPECT_EQ(card.pixel(0, 9), qRgb(0, 0, 255));  // sheared away: the card shows
    EXPECT_EQ(card.pixel(9, 9), qRgb(255, 0, 0));
}

TEST(DrawGraphicTransformed, ProjectionCarriesTheCorners) {
    const QImage picture = Numbered(20, 20);
    TPictureDrawing drawing = Nearest();
    drawing.Project = true;
    QImage identity = Filled(20, 20, 0);
    // Projection is on but the corners keep their defaults, which span the whole area, so the
    // picture must come out unchanged.
    DrawGraphicTransformed(identity, picture, picture.rect(), identity.rect(), drawing);
    EXPECT_EQ(identity, picture);

    // The corners are x, y pairs in percent of the area, clockwise from the top left. Here 50 is
    // 10 of 20 pixels, so card pixel 9 samples at 9.5 * 2 = 19.
    drawing.Corners = {0, 0, 50, 0, 50, 50, 0, 50};  // into the top-left quarter
    QImage quarter = Filled(20, 20, qRgb(0, 0, 255));
    DrawGraphicTransformed(quarter, picture, picture.rect(), quarter.rect(), drawing);
    EXPECT_EQ(quarter.pixel(9, 9), qRgb(19, 19, 7));
    EXPECT_EQ(quarter.pixel(15, 15), qRgb(0, 0, 255));
}

TEST(DrawGraphicTransformed, ColorKeyLetsTheCardShowThrough) {
    QImage picture = Filled(4, 4, qRgb(255, 255, 255));
    picture.setPixel(1, 1, qRgb(255, 0, 0));
    TPictureDrawing drawing = Nearest();
    drawing.Transparent = true;
    drawing.KeyMode = 1;  // the top-left pixel's colour
    // A tolerance of 0 asks for an exact match: the white around is keyed out and the red pixel is
    // drawn.
    drawing.KeyTolerances = {0};
    QImage card = Filled(4, 4, qRgb(0, 0, 255));
    DrawGraphicTransformed(card, picture, picture.rect(), card.rect(), drawing);
    EXPECT_EQ(card.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(card.pixel(1, 1), qRgb(255, 0, 0));

    // The ramp instead of the key: white stays opaque, black goes.
    QImage ramped = Filled(2, 1, qRgb(0, 0, 255));
    QImage twoTone = Filled(2, 1, qRgb(0, 0, 0));
    twoTone.setPixel(1, 0, qRgb(255, 255, 255));
    // The ramp runs from its first colour, fully clear, to its second, fully opaque, so the two
    // pixels sit on its ends.
    DrawGraphicTransformedEx(ramped, twoTone, twoTone.rect(), ramped.rect(), drawing, {true, 0x000000, 0xFFFFFF});
    EXPECT_EQ(ramped.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(ramped.pixel(1, 0), qRgb(255, 255, 255));
}

TEST(DrawGraphicTransformed, MaskAndGradientSetThePixelsAlpha) {
    // The folder deletes its files when it goes out of scope, so it has to outlive the drawing
    // that reads the mask.
    QTemporaryDir folder;
    QImage mask(2, 1, QImage::Format_ARGB32);
    mask.setPixel(0, 0, qRgba(0, 0, 0, 0));
    // Both mask pixels are black and differ in alpha alone, which shows that the alpha decides.
    // The two columns are stretched over the picture's four.
    mask.setPixel(1, 0, qRgba(0, 0, 0, 255));
    const QString maskFile = folder.filePath(QStringLiteral("mask.png"));
    ASSERT_TRUE(mask.save(maskFile));
    const QImage picture = Filled(4, 2, qRgb(255, 0, 0));
    TPictureDrawing drawing = Nearest();
    drawing.MaskFile = maskFile;
    QImage card = Filled(4, 2, qRgb(0, 0, 0));
    DrawGraphicTransformed(card, picture, picture.rect(), card.rect(), drawing);
    EXPECT_EQ(card.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(card.pixel(3, 1), qRgb(255, 0, 0));

    // A linear gradient at angle 0: transparent on the right, opaque on the left.
    TPictureDrawing graduated = Nearest();
    // Zero is a real angle, not the absence of a gradient; a parameter text without a gradient
    // gives 9999.
    graduated.Params.Gradient = 0;
    QImage wide = Filled(11, 3, qRgb(0, 0, 0));
    const QImage red = Filled(11, 3, qRgb(255, 0, 0));
    DrawGraphicTransformed(wide, red, red.rect(), wide.rect(), graduated);
    EXPECT_EQ(qRed(wide.pixel(0, 1)), 255);
    EXPECT_EQ(qRed(wide.pixel(10, 1)), 0);
    // Column 5 of 11 is the exact middle, 127.5, which may round either way.
    EXPECT_NEAR(qRed(wide.pixel(5, 1)), 128, 1);
}

// The deck's IMAGEFILTER mask is decoded once a build: every card's drawing takes it from the
// deck's memo of decoded pictures, and a mask file written again is read anew.
TEST(DrawGraphicTransformed, TheDecksMaskIsDecodedOnceABuild) {
    QTemporaryDir folder;
    const QString maskFile = folder.filePath(QStringLiteral("mask.png"));
    QImage mask(2, 1, QImage::Format_ARGB32);
    mask.fill(qRgba(0, 0, 0, 255));
    mask.setPixel(0, 0, qRgba(0, 0, 0, 0));
    ASSERT_TRUE(mask.save(maskFile));
    TDeck deck;
    deck.CardState().Drawing.ImageMask = maskFile;
    const TPictureDrawing first = DeckPictureDrawing(deck, deck.CardState());
    ASSERT_FALSE(first.Mask.isNull());
    // Copies of a QImage share their cache key, while a second decoding would get a new one, so
    // equal keys prove that the picture was reused.
    EXPECT_EQ(first.Mask.cacheKey(),
              DeckPictureDrawing(deck, deck.CardState()).Mask.cacheKey());  // the same decoded mask

    const QImage picture = Filled(4, 2, qRgb(255, 0, 0));
    TPictureDrawing drawing = first;
    // Only the filter is replaced, so that pixels compare exactly; the mask still comes from the
    // deck's record.
    drawing.StretchFilter = Nearest().StretchFilter;
    QImage card = Filled(4, 2, qRgb(0, 0, 0));
    DrawGraphicTransformed(card, picture, picture.rect(), card.rect(), drawing);
    EXPECT_EQ(card.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(card.pixel(3, 1), qRgb(255, 0, 0));

    // A width of 3 instead of 2 tells the new file from the remembered picture.
    QImage opaque(3, 1, QImage::Format_ARGB32);
    opaque.fill(qRgba(0, 0, 0, 255));
    ASSERT_TRUE(opaque.save(maskFile));
    EXPECT_EQ(DeckPictureDrawing(deck, deck.CardState()).Mask.width(), 3);
}

TEST(DrawGraphicTransformed, ColourAdjustmentAndItsBadTexts) {
    const QImage picture = Filled(1, 1, qRgb(100, 100, 100));
    TPictureDrawing drawing;
    // Brightness 0, written as COLOR's third parameter is ("&") or as a colour: the first
    // character is not read.
    for (const QString& text : {QStringLiteral("&008080"), QStringLiteral("#008080")}) {
        drawing.BriConSatText = text;
        QImage card = Filled(1, 1, qRgb(9, 9, 9));
        EXPECT_TRUE(DrawGraphicTransformed(card, picture, picture.rect(), card.rect(), drawing)) << text.toStdString();
        EXPECT_EQ(card.pixel(0, 0), qRgb(0, 0, 0)) << text.toStdString();
    }
    QImage card = Filled(1, 1, 0);
    // The brightness of 0 must go first, or the tinted pixel would be black as well.
    drawing.BriConSatText.clear();
    drawing.TintText = QStringLiteral("#FF8080");  // red gain 255/128: 100 * 255 / 128 = 199.2
    DrawGraphicTransformed(card, picture, picture.rect(), card.rect(), drawing);
    // The fraction of 199.2 is cut off. A byte of 80 is 128, a gain of 128 / 128, so green and
    // blue stay at 100.
    EXPECT_EQ(card.pixel(0, 0), qRgb(199, 100, 100));

    // A malformed text draws nothing and says which text it was.
    QImage untouched = Filled(1, 1, qRgb(1, 2, 3));
    // G is no hex digit, so the text fails as a whole, although its other digits are readable.
    drawing.TintText = QStringLiteral("#12G456");
    const TComposeResult result = DrawGraphicTransformed(untouched, picture, picture.rect(), untouched.rect(), drawing);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.Reason().contains(QStringLiteral("<#12G456>")));
    EXPECT_EQ(untouched.pixel(0, 0), qRgb(1, 2, 3));
}

TEST(DrawGraphicTransformed, AreasOffTheCardOrEmptyDrawOnlyWhatFits) {
    const QImage picture = Numbered(10, 10);
    QImage card = Filled(10, 10, qRgb(0, 0, 255));
    DrawGraphicTransformed(card, picture, picture.rect(), QRect(5, 5, 0, 10), Nearest());
    // A negative width counts as empty; it does not mirror the picture.
    DrawGraphicTransformed(card, picture, picture.rect(), QRect(5, 5, -3, 10), Nearest());
    EXPECT_EQ(card, Filled(10, 10, qRgb(0, 0, 255)));
    // The area covers columns -5 to 4, so the picture's first five columns fall off the card. Card
    // pixel (0, 5) then shows source column 5, row 0: the picture is cut, not squeezed into the
    // rest.
    DrawGraphicTransformed(card, picture, picture.rect(), QRect(-5, 5, 10, 10), Nearest());
    EXPECT_EQ(card.pixel(0, 5), qRgb(5, 0, 7));
    EXPECT_EQ(card.pixel(4, 9), qRgb(9, 4, 7));
    EXPECT_EQ(card.pixel(5, 5), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace tavomir
