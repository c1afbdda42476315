// The pixels BRUSH's hatch styles give the filled shapes and FILL: lines one pixel wide, eight
// pixels apart, laid out from the card's top left corner whatever the shape's place and size, in
// the fill colour over what lies beneath, with the border and everything outside the fill as the
// solid brush leaves them.
#include <gtest/gtest.h>

#include <functional>

#include "render/FillExecutors.h"
#include "ShapeTestDeck.h"

namespace tavomir {
namespace {

const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);

// Whether the hatch covers the card's pixel x, y.
using THatch = std::function<bool(int x, int y)>;

bool Across(int, int y) { return y % 8 == 3; }
bool Down(int x, int) { return x % 8 == 4; }
bool DownToTheRight(int x, int y) { return (x - y) % 8 == 0; }
bool UpToTheRight(int x, int y) { return (x + y) % 8 == 7; }

const struct {
    const char16_t* Style;
    THatch Covers;
} Hatches[] = {
    {u"HORIZONTAL", Across},
    {u"VERTICAL", Down},
    {u"DIAGRIGHT", DownToTheRight},
    {u"DIAGLEFT", UpToTheRight},
    {u"SQUARE", [](int x, int y) { return Across(x, y) || Down(x, y); }},
    {u"CROSS", [](int x, int y) { return DownToTheRight(x, y) || UpToTheRight(x, y); }},
};

// Black borders and blue fills at positions and sizes that fall on no multiple of the hatch's
// eight pixels, over a green ground; FILL floods the inside of an empty rectangle.
const QStringList Shapes = {
    u"RECTANGLE=1, 1.03, 0.97, 2.11, 1.37, #000000, #0000FF"_qs,
    u"RECTANGLE=1, 1.07, 1.13, 2.33, 1.51, #000000, #0000FF, 0.07"_qs,
    u"RHOMBUS=1, 1.07, 1.13, 2.33, 1.51, #000000, #0000FF"_qs,
    u"ROUNDRECT=1, 0.93, 1.21, 2.47, 1.63, #000000, #0000FF, 0.03, 0.31, 0.29"_qs,
    u"TRIANGLE=1, 1.11, 2.87, 3.29, 2.93, 2.17, 0.99, #000000, #0000FF"_qs,
    u"CIRCLE=1, 1.09, 1.01, 1.57, 1.57, #000000, #0000FF"_qs,
    u"ELLIPSE=1, 0.97, 1.17, 2.39, 1.41, #000000, #0000FF, 0.05"_qs,
    u"STAR=1, 0.91, 1.03, 2.41, 2.37, 5, 0, 50, #000000, #0000FF"_qs,
    u"RECTANGLE=1, 1.03, 0.97, 2.11, 1.37, #000000, EMPTY\nFILL=1, 2, 1.5, #0000FF, #000000"_qs,
};

class HatchedBrushesTest : public TShapeTestDeck {
protected:
    HatchedBrushesTest() { RegisterFillExecutors(Executors); }

    // The card with the shape's lines drawn in the brush style over the green ground.
    QImage Drawn(const QString& shape, QStringView style) {
        QStringList lines{u"RECTANGLE=1, 0.5, 0.5, 4, 3.5, #00FF00, #00FF00"_qs, u"BRUSH=1, "_qs + style.toString()};
        lines += shape.split(u'\n');
        return Build(lines).copy();
    }
};

// What the solid brush fills blue, the hatch fills blue where it covers the pixel and leaves green
// elsewhere; every other pixel is the solid brush's.
QImage HatchedFromSolid(const QImage& solid, const THatch& covers) {
    QImage expected = solid;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (solid.pixel(x, y) == Blue && !covers(x, y)) expected.setPixel(x, y, Green);
    return expected;
}

// The first pixel where the two cards differ, as "x,y: drawn #rrggbb, expected #rrggbb".
std::string FirstDifference(const QImage& drawn, const QImage& expected) {
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("%1,%2: drawn %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(drawn.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name())
                    .toStdString();
    return {};
}

TEST_F(HatchedBrushesTest, EveryStyleOnEveryShapeCoversTheSolidFillWithItsLinesFromTheCardsCorner) {
    for (const QString& shape : Shapes) {
        const QImage solid = Drawn(shape, u"SOLID");
        ASSERT_FALSE(solid.isNull());
        int filled = 0;
        for (int y = 0; y < solid.height(); ++y)
            for (int x = 0; x < solid.width(); ++x) filled += solid.pixel(x, y) == Blue ? 1 : 0;
        ASSERT_GT(filled, 1000) << shape.toStdString();
        for (const auto& hatch : Hatches) {
            const QImage drawn = Drawn(shape, hatch.Style);
            ASSERT_EQ(drawn.size(), solid.size());
            EXPECT_EQ(FirstDifference(drawn, HatchedFromSolid(solid, hatch.Covers)), std::string())
                << QString::fromUtf16(hatch.Style).toStdString() << " on " << shape.toStdString();
        }
    }
}

}  // namespace
}  // namespace tavomir
