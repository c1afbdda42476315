// Tinting, recolouring, key colours, solid bitmaps and pie sectors on card bitmaps.
#include <gtest/gtest.h>

#include <QPainter>

#include "geometry/BitmapAreas.h"
#include "vocabulary/ColorTexts.h"

namespace tavomir {
namespace {

// Checks the operations that change or read an area of a QImage: blending, recolouring, picking a
// key colour, and drawing pie sectors and text through a painter. Filled supplies a uniform ARGB32
// bitmap; a test then sets single pixels or runs an operation and compares the outcome with
// another bitmap or with sample pixels. Colours go in through HexToColor, while expected pixels
// are mostly written with qRgb. The tests share no state.
QImage Filled(int width, int height, QRgb pixel) {
    QImage bitmap(width, height, QImage::Format_ARGB32);
    bitmap.fill(pixel);
    return bitmap;
}

TEST(BitmapAreas, BlendAreaWithColor) {
    QImage keep = Filled(6, 6, qRgb(10, 20, 30));
    // The last argument is the percentage of the old pixel that remains: 100 changes nothing, 0
    // paints the colour at full strength.
    BlendAreaWithColor(keep, 1, 1, 3, 3, HexToColor(u"#FF0000"), 100);
    EXPECT_EQ(keep, Filled(6, 6, qRgb(10, 20, 30)));

    QImage paint = Filled(6, 6, qRgb(10, 20, 30));
    // Width and height differ on purpose for the check below: columns 1 to 3 and rows 2 to 3 are
    // painted, so swapped sides would show.
    BlendAreaWithColor(paint, 1, 2, 3, 2, HexToColor(u"#FF0000"), 0);
    int painted = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x < 4 && y >= 2 && y < 4;
            EXPECT_EQ(paint.pixel(x, y), inside ? qRgb(255, 0, 0) : qRgb(10, 20, 30)) << x << "," << y;
            painted += inside;
        }
    EXPECT_EQ(painted, 6);  // w columns by h rows

    QImage tint = Filled(4, 4, qRgb(100, 0, 201));
    // Black adds nothing, so each channel is simply 30 percent of its old value: 100 gives 30 and
    // 201 gives 60.3.
    BlendAreaWithColor(tint, -2, -2, 100, 100, HexToColor(u"#000000"), 30);  // clipped to the bitmap
    EXPECT_EQ(tint.pixel(3, 3), qRgb(30, 0, 60));  // 60.3 rounds to 60
}

TEST(BitmapAreas, RecolorAllButKey) {
    QImage bitmap = Filled(4, 4, qRgb(255, 255, 255));
    bitmap.setPixel(1, 1, qRgb(0, 0, 0));
    bitmap.setPixel(2, 2, qRgb(0, 0, 0));
    // The first colour is the key, the second the replacement. With white as the key, only the two
    // black pixels turn green.
    RecolorAllButKey(bitmap, 0, 0, 3, 3, HexToColor(u"#FFFFFF"), HexToColor(u"#00FF00"));
    EXPECT_EQ(bitmap.pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(bitmap.pixel(2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(255, 255, 255));  // the key colour stays
    // Now black is the key, so the white corner pixel turns blue. The area runs past the 4 by 4
    // bitmap.
    RecolorAllButKey(bitmap, 3, 3, 10, 10, HexToColor(u"#000000"), HexToColor(u"#0000FF"));
    EXPECT_EQ(bitmap.pixel(3, 3), qRgb(0, 0, 255));

    // An Indexed8 bitmap stores palette indexes instead of colours, and the call has to leave it
    // untouched.
    QImage paletted = Filled(2, 2, qRgb(1, 2, 3)).convertToFormat(QImage::Format_Indexed8);
    const QImage before = paletted;
    RecolorAllButKey(paletted, 0, 0, 2, 2, 0, HexToColor(u"#FF0000"));
    EXPECT_EQ(paletted, before);
}

TEST(BitmapAreas, PickKeyColor) {
    // The corners and the middle get different values, so the colour returned tells which point
    // was read: 1 top left, 2 top right, 3 bottom left, 4 bottom right, 5 centre.
    QImage bitmap = Filled(10, 10, qRgb(1, 1, 1));
    bitmap.setPixel(9, 0, qRgb(2, 2, 2));
    bitmap.setPixel(0, 9, qRgb(3, 3, 3));
    bitmap.setPixel(9, 9, qRgb(4, 4, 4));
    bitmap.setPixel(5, 5, qRgb(5, 5, 5));
    const std::uint32_t grey = HexToColor(u"#808080");
    const std::uint32_t black = HexToColor(u"#000000");
    // Position 0 takes the colour from the text, not from the bitmap; of the two colours listed,
    // the first is returned.
    EXPECT_EQ(PickKeyColor(bitmap, 0, 0, 10, 10, black, 0, "#123456#FFFFFF"), HexToColor(u"#123456"));
    EXPECT_EQ(PickKeyColor(bitmap, 0, 0, 10, 10, black, 0, ""), HexToColor(u"#FFFFFF"));
    EXPECT_EQ(PickKeyColor(bitmap, 0, 0, 10, 10, black, 1, ""), HexToColor(u"#010101"));
    EXPECT_EQ(PickKeyColor(bitmap, 0, 0, 10, 10, black, 2, ""), HexToColor(u"#020202"));
    EXPECT_EQ(PickKeyColor(bitmap, 0, 0, 10, 10, black, 3, ""), HexToColor(u"#030303"));
    EXPECT_EQ(PickKeyColor(bitmap, 0, 0, 10, 10, black, 4, ""), HexToColor(u"#040404"));
    EXPECT_EQ(PickKeyColor(bitmap, 0, 0, 10, 10, black, 5, ""), HexToColor(u"#050505"));
    // A position beyond 5 reads the top left pixel, as position 1 does.
    EXPECT_EQ(PickKeyColor(bitmap, 0, 0, 10, 10, black, 9, ""), HexToColor(u"#010101"));
    // The sixth argument is a colour that must not be returned. The bottom right pixel equals it,
    // so grey comes back instead.
    EXPECT_EQ(PickKeyColor(bitmap, 0, 0, 10, 10, HexToColor(u"#040404"), 4, ""), grey);  // excluded
    EXPECT_EQ(PickKeyColor(bitmap, 5, 5, 20, 20, black, 4, ""), HexToColor(u"#010101"));  // outside: (0, 0)
    // The exclusion also applies after falling back to (0, 0), whose pixel is #010101.
    EXPECT_EQ(PickKeyColor(bitmap, 5, 5, 20, 20, HexToColor(u"#010101"), 4, ""), grey);
    EXPECT_EQ(PickKeyColor(QImage(), 0, 0, 1, 1, black, 1, ""), grey);
}

TEST(BitmapAreas, SolidBitmapsAndPies) {
    const QImage solid = CreateSolidBitmap(HexToColor(u"#336699"), 3, 2);
    EXPECT_EQ(solid.size(), QSize(3, 2));
    EXPECT_EQ(solid.pixel(2, 1), qRgb(0x33, 0x66, 0x99));

    QImage canvas = Filled(100, 100, qRgb(255, 255, 255));
    {
        // The inner block destroys the painter, which ends the painting before the canvas is read.
        QPainter painter(&canvas);
        // Without a pen no outline is drawn, so only the brush can blacken the sampled pixels.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        DrawPieSector(painter, 0, 0, 100, 100, 0, 90);  // clockwise from straight up to the right
    }
    EXPECT_EQ(canvas.pixel(75, 25), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(25, 25), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(75, 75), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(25, 75), qRgb(255, 255, 255));

    QImage wide = Filled(100, 100, qRgb(255, 255, 255));
    {
        QPainter painter(&wide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // An end angle below the start carries on through straight up: from 90 to 0 the sector
        // sweeps 270 degrees.
        DrawPieSector(painter, 0, 0, 100, 100, 90, 0);  // the other three quarters
    }
    EXPECT_EQ(wide.pixel(75, 25), qRgb(255, 255, 255));
    EXPECT_EQ(wide.pixel(25, 25), qRgb(0, 0, 0));
    EXPECT_EQ(wide.pixel(25, 75), qRgb(0, 0, 0));
}

TEST(BitmapAreas, TextInRectangle) {
    QImage canvas = Filled(60, 30, qRgb(255, 255, 255));
    const QRect area(0, 0, 60, 30);
    {
        QPainter painter(&canvas);
        painter.setPen(Qt::black);
        // Glyph shapes depend on the installed fonts, so the test asks only that some pixel
        // changed.
        DrawTextWideInRect(painter, QString::fromUtf8("\u2660 A"), area, Qt::AlignCenter);
    }
    EXPECT_EQ(area, QRect(0, 0, 60, 30));
    bool inked = false;
    // Both loops stop at the first changed pixel. Without the check in the inner loop, a later
    // white pixel would set the flag back to false.
    for (int y = 0; y < 30 && !inked; ++y)
        for (int x = 0; x < 60 && !inked; ++x) inked = canvas.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(inked);
}

}  // namespace
}  // namespace tavomir
