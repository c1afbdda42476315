// Gradient texts painted over areas of a card bitmap: expected pixels are worked out from the
// gradient formulas (positions projected on an axis or measured from a centre, 256 steps per
// segment, halves rounded to even), not read back from earlier output.
#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

#include "render/ColorExecutors.h"
#include "render/GradientFill.h"
#include "deck/TDeck.h"
#include "geometry/Geometry.h"

namespace tavomir {
namespace {

// nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5 gives
// 2 and 3.5 gives 4. std::round would give 3 for the first and miss expected channels by one.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// The channel of a two-colour segment at level 0..255 of the gradient.
int ChannelAt(int from, int to, double level) { return RoundEven(from + (to - from) * level / 256); }

// Fixture for tests that fill small bitmaps with gradient texts and compare pixels. GoogleTest
// builds a fresh one per test, so gradient settings a test writes into the card state do not reach
// the next. Within one test they stay in force, and the random stream runs on from fill to fill.
class GradientFillTest : public ::testing::Test {
protected:
    GradientFillTest() {
        Deck.ResetDeckSettings();
        Deck.ResetCounters();
        // A fixed seed makes random patterns and noise repeatable from run to run; a test that
        // needs the same stream twice seeds again with 11.
        Deck.Run().Random.Seed(11);
    }

    // Paints the whole bitmap with the deck's present settings and no mask colour, so a test must
    // change the card state before it calls this.
    QImage Filled(int width, int height, const QString& gradient, QRgb background = qRgb(255, 255, 255)) {
        QImage bitmap(width, height, QImage::Format_RGB32);
        bitmap.fill(background);
        FillGradient(Deck.CardState(), bitmap, {0, 0, width, height}, gradient, {});
        return bitmap;
    }

    static TRgbBytes At(const QImage& bitmap, int x, int y) { return ColorToRgbBytes(PixelToColor(bitmap.pixel(x, y))); }

    TDeck Deck;
};

TEST_F(GradientFillTest, OneAxisRunsFromItsTurnedEndToTheOtherEnd) {
    // Angle 0 on 100 x 20: the ends are (100, 10) and (0, 10); red starts at the right.
    const QImage bitmap = Filled(100, 20, QStringLiteral("#FF0000#0000FF@0"));
    // The start, x = 100, lies one pixel outside the bitmap, so the sample nearest to it is 99
    // with level 2.55.
    for (const int x : {0, 25, 50, 99}) {
        // Projection on the axis vector (-100, 0), whose squared length is 10000. At x = 50 this
        // gives 127.5, so red is 128 and blue 127; at x = 0 the level is 255, which is still one
        // step short of pure blue: red 1, blue 254.
        const double level = std::clamp((x - 100.0) * -100 * 255 / 10000, 0.0, 255.0);
        EXPECT_EQ(At(bitmap, x, 5), (TRgbBytes{std::uint8_t(ChannelAt(255, 0, level)), 0,
                                               std::uint8_t(ChannelAt(0, 255, level))}))
            << x;
    }
    // A vertical axis measures half the height: turned by 90 with y upward, black starts at
    // (50, 20) and white ends at (50, 0).
    const QImage vertical = Filled(100, 20, QStringLiteral("#000000#FFFFFF@90"));
    for (const int y : {0, 7, 19}) {
        // The same projection on an axis of length 20: y = 19 gives level 12.75 and grey 13, y = 0
        // gives level 255 and grey 254.
        const int grey = ChannelAt(0, 255, std::clamp((20.0 - y) * 20 * 255 / 400, 0.0, 255.0));
        EXPECT_EQ(At(vertical, 30, y).Green, grey) << y;
    }
}

TEST_F(GradientFillTest, AMapOfZeroStepsEachSegmentAtItsMiddle) {
    // Has to be set before the fills, which read it from the card state.
    Deck.CardState().Gradient.GradientMap = QStringLiteral("0");
    // Level (100 - x) * 2.55 reaches the middle 128 at x = 49; the two colours meet there.
    const QImage linear = Filled(100, 20, QStringLiteral("#000000#FFFFFF@0"));
    // x = 50 has level 127.5, just below the middle, and keeps the first colour; x = 49 has 130.05
    // and takes the second. The ends are exactly 0 and 255 here, unlike the 254 of a smooth
    // gradient.
    for (const auto& [x, grey] : std::vector<std::pair<int, int>>{{0, 255}, {49, 255}, {50, 0}, {99, 0}})
        EXPECT_EQ(At(linear, x, 10).Green, grey) << x;
    // From centre (50, 50) one pixel is worth 255 / 70.71 = 3.606 levels: 35 pixels out is 126.2,
    // still black, and 36 pixels out is 129.8, already white.
    const QImage circle = Filled(101, 101, QStringLiteral("#000000#FFFFFF@360"));
    for (const auto& [x, grey] : std::vector<std::pair<int, int>>{{50, 0}, {85, 0}, {86, 255}, {100, 255}})
        EXPECT_EQ(At(circle, x, 50).Green, grey) << x;
}

TEST_F(GradientFillTest, OneColourIsFlat) {
    const QImage bitmap = Filled(30, 30, QStringLiteral("#FF0000@45"));
    for (const QPoint pixel : {QPoint(0, 0), QPoint(15, 15), QPoint(29, 29)})
        EXPECT_EQ(bitmap.pixel(pixel), qRgb(255, 0, 0));
}

TEST_F(GradientFillTest, MaskedFillChangesOnlyTheMaskColour) {
    QImage bitmap(40, 10, QImage::Format_RGB32);
    bitmap.fill(qRgb(1, 2, 3));
    // The painter is a temporary that ends with this statement, so it no longer holds the bitmap
    // when the gradient is filled in.
    QPainter(&bitmap).fillRect(20, 0, 20, 10, Qt::white);
    FillGradient(Deck.CardState(), bitmap, {0, 0, 40, 10}, QStringLiteral("#000000#0000FF%50ç$0"),
                 {true, HexToColor(u"#010203")});
    for (int x = 0; x < 40; ++x) {
        // The white half must stay as it was. In the other half both gradient colours have no red
        // or green, while an untouched mask pixel would sum to 1 + 2 = 3; blue is left unchecked
        // because it varies with the pattern.
        if (x >= 20) EXPECT_EQ(bitmap.pixel(x, 4), qRgb(255, 255, 255)) << x;
        else EXPECT_EQ(qRed(bitmap.pixel(x, 4)) + qGreen(bitmap.pixel(x, 4)), 0) << x;
    }
}

TEST_F(GradientFillTest, GradientTextsReadTheirCodes) {
    struct TCase {
        const char* Text;
        int Colors;
        std::vector<double> Angles;
        bool Texture;
        int Noise, Percentage, Smoothing, Stripes;
        bool NoContinuation;
    };
    // The rows show that & and $ may come in either order, that smoothing is 1 unless given, and
    // that numbers may be sums or products: $2*2 reads as 4 and @1+1 as 2. An @ with nothing after
    // it is angle 0, and the three ç count as stripes wherever they stand in the text.
    const TCase cases[] = {
        {"#FF0000#0000FF&40$3", 2, {}, true, 40, 0, 3, 0, false},
        {"#FF0000#0000FF$3&40", 2, {}, true, 40, 0, 3, 0, false},
        {"#FF0000#0000FF", 2, {}, false, 0, 0, 1, 0, false},
        {"#FF0000#0000FF%20", 2, {}, false, 0, 20, 1, 0, false},
        {"#FF0000#0000FF%20$2*2", 2, {}, false, 0, 20, 4, 0, false},
        {"#FF0000#00FF00#0000FF@1+1@", 3, {2, 0}, false, 0, 0, 1, 0, false},
        {"çç#FF0000!#0000FFç$2", 2, {}, false, 0, 0, 2, 3, true},
        {"#FF0000@90", 2, {90}, false, 0, 0, 1, 0, false},
    };
    for (const TCase& test : cases) {
        // The ç takes two bytes in UTF-8; fromLatin1 would turn it into two other characters and
        // the stripes would not be found.
        const TGradientText read = ReadGradientText(Deck.CardState(), QString::fromUtf8(test.Text));
        EXPECT_EQ(int(read.Colors.size()), test.Colors) << test.Text;
        EXPECT_EQ(read.Angles, test.Angles) << test.Text;
        EXPECT_EQ(read.IsTexture, test.Texture) << test.Text;
        EXPECT_EQ(read.NoiseAmount, test.Noise) << test.Text;
        EXPECT_EQ(read.Percentage, test.Percentage) << test.Text;
        EXPECT_EQ(read.Smoothing, test.Smoothing) << test.Text;
        EXPECT_EQ(read.Stripes, test.Stripes) << test.Text;
        EXPECT_EQ(read.NoContinuation, test.NoContinuation) << test.Text;
    }
    // A lone colour is doubled, so there is still a segment to run along, from red to the same
    // red.
    EXPECT_EQ(ReadGradientText(Deck.CardState(), QStringLiteral("#FF0000@90")).ColorList, "#FF0000#FF0000");
}

TEST_F(GradientFillTest, RandomPatternsTakeListedColoursOrColoursAlongTheSegments) {
    // $0 turns smoothing off. With it on, neighbours would be averaged and pixels would no longer
    // be exactly red or blue.
    const QImage listed = Filled(30, 30, QStringLiteral("#FF0000#0000FF$0"));
    const QImage spread = Filled(30, 30, QStringLiteral("#FF0000#0000FF%100$0"));
    int reds = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const QRgb pixel = listed.pixel(x, y);
            EXPECT_TRUE(pixel == qRgb(255, 0, 0) || pixel == qRgb(0, 0, 255));
            reds += pixel == qRgb(255, 0, 0);
            // Blue leads the tie with red: it moves by the random offset, red by as much back.
            const TRgbBytes along = At(spread, x, y);
            EXPECT_EQ(along.Red + along.Blue, 255);
            EXPECT_EQ(along.Green, 0);
        }
    // Both colours have to turn up among the 30 x 30 = 900 pixels; a pattern stuck on one of them
    // would give 0 or 900.
    EXPECT_GT(reds, 0);
    EXPECT_LT(reds, 900);
    // One smoothing pass by default: an inner pixel is the mean of its four neighbours.
    const QImage smoothed = Filled(30, 30, QStringLiteral("#FF0000#0000FF"));
    // Each neighbour has red 0 or 255, so the mean is a multiple of 63.75 with its fraction cut
    // off: one red neighbour gives 63, two give 127, three give 191.
    const int red = qRed(smoothed.pixel(10, 10));
    EXPECT_TRUE(red == 0 || red == 63 || red == 127 || red == 191 || red == 255) << red;
}

TEST_F(GradientFillTest, TexturesOfWhiteAndBlackAreGreyWhateverTheirOrder) {
    const QImage whiteFirst = Filled(40, 30, QStringLiteral("#FFFFFF#000000&3$0"));
    // Restarts the stream the first fill began with. Without this the second texture would draw
    // other random numbers and the comparison below would fail for that reason alone.
    Deck.Run().Random.Seed(11);
    const QImage blackFirst = Filled(40, 30, QStringLiteral("#000000#FFFFFF&3$0"));
    EXPECT_EQ(whiteFirst, blackFirst);
    const QImage colours = Filled(40, 30, QStringLiteral("#FF0000#0000FF&3$0"));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const TRgbBytes grey = At(whiteFirst, x, y);
            EXPECT_TRUE(grey.Red == grey.Green && grey.Green == grey.Blue);
            const TRgbBytes along = At(colours, x, y);
            // Red and blue are rounded separately, so their sum may be one off: by the formula of
            // ChannelAt, level 128 puts both at 127.5, which rounds to 128 and sums to 256.
            EXPECT_NEAR(along.Red + along.Blue, 255, 1);
        }
}

// The level of a shaped gradient at a pixel of an area from (0, 0), centred in it.
double ShapeLevel(int code, int width, int height, QPoint pixel) {
    // Integer halves: a width of 61 has its centre at 30.
    const QPoint centre(width / 2, height / 2);
    // Scales distances so that the corner at (0, 0) has level 255.
    const double norm = 255 / std::hypot(double(centre.x()), double(centre.y()));
    // Stretches the shorter side to the longer one, so shapes follow the area's proportions: 121 x
    // 61 gives kx = 1 and ky = 1.98, 61 x 121 the reverse, and a square 1 for both.
    const double kx = width < height ? double(height) / width : 1, ky = width < height ? 1 : double(width) / height;
    const double dx = pixel.x() - centre.x(), dy = pixel.y() - centre.y();
    const double angle = AngleBetweenPoints(centre, pixel);
    double level = 0;
    switch (code) {
        case 360: level = std::hypot(dx, dy) * norm; break;
        case 361: level = std::hypot(kx * dx, ky * dy) * norm; break;
        // Lines of equal level are rectangles here, since the larger stretched offset decides; the
        // sum in the next case makes them diamonds.
        case 362: level = std::max(kx * std::abs(dx), ky * std::abs(dy)) * norm; break;
        case 363: level = (kx * std::abs(dx) + ky * std::abs(dy)) * norm; break;
        // Depends on the direction alone, not on the distance: half a turn, 180 degrees, is level
        // 128.
        case 364: level = std::fmod(angle, 360) * 256 / 360; break;
        default: {  // a star of code - 400 points, factor 1, no twist
            const double period = 360.0 / (code - 400), half = 180.0 / (code - 400);
            const double radius = std::hypot(dx, dy) * norm;
            // The factor swings between 2 at multiples of the period and 1 halfway between them.
            // For code 405 the period is 72 and half is 36: at angle 72 the level is twice the
            // radius, at 36 the radius itself, so the first colour reaches farthest out at 36, 108
            // and so on.
            level = (std::abs(half - std::fmod(angle, period)) / half + 1) * radius;
        }
    }
    // Needed above all for the star, whose doubled radius can pass 255 well before the corner.
    return std::clamp(level, 0.0, 255.0);
}

TEST_F(GradientFillTest, ShapedGradientsMeasureFromTheCentre) {
    struct TCase {
        int Code;
        int Width, Height;
    };
    // Wide, tall and square areas are mixed so that both branches of the stretch in ShapeLevel are
    // used.
    const TCase cases[] = {{360, 101, 101}, {361, 121, 61}, {362, 61, 121}, {363, 121, 61}, {364, 80, 80}, {405, 90, 90}};
    // These must lie inside the smallest width and height above, both 61; x = 60 is already the
    // last column there.
    const std::vector<QPoint> pixels{{0, 0}, {10, 40}, {30, 20}, {40, 55}, {60, 5}, {55, 35}};
    for (const TCase& test : cases) {
        const QImage bitmap =
            Filled(test.Width, test.Height, QStringLiteral("#000000#FFFFFF@") + QString::number(test.Code));
        for (const QPoint pixel : pixels) {
            const int expected = ChannelAt(0, 255, ShapeLevel(test.Code, test.Width, test.Height, pixel));
            EXPECT_EQ(At(bitmap, pixel.x(), pixel.y()).Green, expected) << test.Code << " at " << pixel.x() << ","
                                                                        << pixel.y();
        }
    }
    // The corners of a circle centred in the area reach the second colour's last step.
    EXPECT_EQ(At(Filled(101, 101, QStringLiteral("#000000#FFFFFF@360")), 100, 100).Green, 254);
}

TEST_F(GradientFillTest, CircleCentresOnTheGradientsPointUnderRuleP) {
    Deck.CardState().Gradient.GradientSectorRule = 4;
    Deck.CardState().Gradient.GradientPoint = QPoint(20, 30);
    const QImage bitmap = Filled(101, 101, QStringLiteral("#000000#FFFFFF@360"));
    EXPECT_EQ(At(bitmap, 20, 30).Green, 0);
    // Moving the centre does not change the scale, which still comes from half the area's
    // diagonal: 10 pixels give level 36.06 and grey 36.
    EXPECT_EQ(At(bitmap, 30, 30).Green, ChannelAt(0, 255, 10 * 255 / std::hypot(50.0, 50.0)));
}

TEST_F(GradientFillTest, CodesOutsideTheShapesAreAxisAngles) {
    EXPECT_EQ(Filled(60, 40, QStringLiteral("#000000#FFFFFF@400")), Filled(60, 40, QStringLiteral("#000000#FFFFFF@40")));
    EXPECT_EQ(Filled(60, 40, QStringLiteral("#000000#FFFFFF@501")), Filled(60, 40, QStringLiteral("#000000#FFFFFF@141")));
    EXPECT_NE(Filled(60, 40, QStringLiteral("#000000#FFFFFF@405")), Filled(60, 40, QStringLiteral("#000000#FFFFFF@45")));
}

TEST_F(GradientFillTest, RotationTurnsSeveralAxesButNotALoneOne) {
    // Both reference images are made before the rotation is set; made afterwards, they would be
    // rotated too and prove nothing.
    const QImage lone = Filled(60, 40, QStringLiteral("#000000#FFFFFF@0"));
    const QImage pair = Filled(60, 40, QStringLiteral("#000000#FFFFFF@0@90"));
    Deck.CardState().Gradient.GradientRotation = 30;
    EXPECT_EQ(Filled(60, 40, QStringLiteral("#000000#FFFFFF@0")), lone);
    EXPECT_NE(Filled(60, 40, QStringLiteral("#000000#FFFFFF@0@90")), pair);
}

TEST_F(GradientFillTest, NearestAxisColoursEachSector) {
    // Axes at 0 and 90 degrees, each from black at its end to white at the mirrored end.
    const QImage bitmap = Filled(101, 101, QStringLiteral("#000000#FFFFFF@0@90"));
    const QPoint centre(50, 50);
    // (50, 0) turned by 0 and by 90 about (50.5, 50.5) with y upward, halves rounded to even.
    const QPoint ends[] = {QPoint(100, 50), QPoint(50, 100)};
    // One pixel near the middle of each side, slightly off the axis so that the projection has to
    // ignore the sideways offset.
    for (const QPoint pixel : {QPoint(95, 52), QPoint(5, 48), QPoint(52, 5), QPoint(48, 95)}) {
        const double angle = AngleBetweenPoints(centre, pixel);
        // The shorter way round the circle: 350 degrees is 10 away from axis 0, not 350.
        const auto distance = [&](double axis) { return 180 - std::abs(std::abs(angle - axis) - 180); };
        // An axis counts by the direction of its starting end, not by its whole line. At angle 180
        // axis 0 is 180 away and axis 90 only 90, so axis 90 colours that pixel; a tie goes to
        // axis 0.
        const QPoint end = ends[distance(90) < distance(0) ? 1 : 0];
        // Twice the way to the centre leads to the mirrored end: from (100, 50) it is (-100, 0).
        // Pixel (95, 52) then has level 500 * 255 / 10000 = 12.75.
        const QPoint direction = 2 * (centre - end);
        const double level = std::clamp(((pixel.x() - end.x()) * double(direction.x()) +
                                         (pixel.y() - end.y()) * double(direction.y())) *
                                            255 / QPoint::dotProduct(direction, direction),
                                        0.0, 255.0);
        EXPECT_EQ(At(bitmap, pixel.x(), pixel.y()).Green, ChannelAt(0, 255, level)) << pixel.x() << "," << pixel.y();
    }
}

TEST_F(GradientFillTest, ShapesGetTheirGradientsOnlyOnTheirOwnMaskColour) {
    QImage bitmap(60, 60, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    const TShapeFills fills =
        PrepareShapeFills(Deck.CardState(), QStringLiteral("#FF0000#0000FF@90"), QStringLiteral("#FFFFFF"));
    ASSERT_TRUE(fills.Border.IsGradient);
    ASSERT_FALSE(fills.Inside.IsGradient);
    {
        // The block ends the painter before PaintShapeGradients works on the same bitmap.
        QPainter painter(&bitmap);
        painter.setPen(QPen(QColor(fills.Border.ColorText), 3));
        painter.setBrush(QColor(fills.Inside.ColorText));
        painter.drawRect(10, 10, 40, 40);
    }
    PaintShapeGradients(Deck.CardState(), bitmap, fills, {10, 10, 50, 50}, 3);
    const QRgb mask = QColor(fills.Border.ColorText).rgb();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) EXPECT_NE(bitmap.pixel(x, y), mask);
    EXPECT_EQ(bitmap.pixel(30, 30), qRgb(255, 255, 255));
    EXPECT_EQ(bitmap.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(qGreen(bitmap.pixel(10, 30)), 0);  // the border's gradient runs from red to blue
    EXPECT_NEAR(qRed(bitmap.pixel(10, 30)) + qBlue(bitmap.pixel(10, 30)), 255, 1);
}

TEST_F(GradientFillTest, InsideMasksDifferFromTheBorder) {
    struct TCase {
        const char* Border;
        const char* Inside;
        bool Used;
        const char* Mask;
    };
    // A gradient inside gets a mask unlike the border, or its fill would spread over the border as
    // well: neither #000100 nor #FE0000 equals the border beside it. A plain colour is its own
    // mask, and EMPTY in capitals or small letters leaves the inside unused.
    const TCase cases[] = {
        {"#FF0000", "#FF0000#FFFF00@0", true, "#000100"},
        {"#00FF00", "#FF0000#FFFF00@0", true, "#FE0000"},
        {"#00FF00", "EMPTY", false, ""},
        {"#00FF00", "empty", false, ""},
        {"#00FF00", "", false, ""},
        {"#00FF00", "#123456", true, "#123456"},
    };
    for (const TCase& test : cases) {
        const TShapeFills fills =
            PrepareShapeFills(Deck.CardState(), QString::fromLatin1(test.Border), QString::fromLatin1(test.Inside));
        EXPECT_EQ(fills.Inside.IsUsed, test.Used) << test.Inside;
        EXPECT_EQ(fills.Inside.ColorText, test.Mask) << test.Inside;
        EXPECT_EQ(fills.Border.ColorText, test.Border);
    }
}

TEST_F(GradientFillTest, AGradientOfAVariableMovesItTwice) {
    // Each move of Z adds one to its red, so the variable's final value counts the moves.
    Deck.Colors().SetColorRule(u'Z', QStringLiteral("+R1"));
    QImage bitmap(20, 20, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    const TShapeFills fills =
        PrepareShapeFills(Deck.CardState(), QStringLiteral("#00FF00"), QStringLiteral("#ZZZZZZ#FFFFFF@0"));
    PaintShapeGradients(Deck.CardState(), bitmap, fills, {2, 2, 18, 18}, 1);
    // Two moves over the preparing and the painting together; one move would leave #010000.
    EXPECT_EQ(Deck.Colors().State().Variables[0], "#020000");
}

TEST_F(GradientFillTest, BandsOfAGradientsLine) {
    struct TCase {
        const char* Text;
        std::vector<std::pair<QString, double>> Bands;
    };
    // Angles in a row share the colours before them, and new colours start a new key. Colours
    // without an angle get one band at 0, and an angle without colours still adds a band, with an
    // empty key.
    const TCase cases[] = {
        {"#FF0000#0000FF@0@90#00FF00#FFFFFF@45",
         {{"#FF0000#0000FF", 0}, {"#FF0000#0000FF", 90}, {"#00FF00#FFFFFF", 45}}},
        {"#FF0000#0000FF", {{"#FF0000#0000FF", 0}}},
        {"#FF0000@x#00FF00@30", {{"#00FF00", 30}}},  // an unreadable angle adds no band
        {"@15", {{"", 15}}},
    };
    for (const TCase& test : cases) {
        // All cases share one deck and bands are added to its list, so those of the previous case
        // have to go first.
        Deck.ClearGradientBands();
        Deck.CardState().Gradient.GradientPoint = QPoint(4, 5);
        AddGradientBands(Deck.CardState(), QString::fromLatin1(test.Text), 2.5, 10);
        const std::vector<TGradientBand>& bands = Deck.CardState().GradientBands;
        // Stops the test on a wrong count, because the loop below indexes the expected bands by
        // the stored ones and could run past their end.
        ASSERT_EQ(bands.size(), test.Bands.size()) << test.Text;
        for (std::size_t band = 0; band < bands.size(); ++band) {
            EXPECT_EQ(bands[band].Key, test.Bands[band].first) << test.Text;
            const TObjBand& stored = bands[band].Band;
            EXPECT_EQ(stored.Angle, test.Bands[std::size_t(band)].second);
            EXPECT_EQ(stored.Factor, 2.5);
            EXPECT_EQ(stored.Rotation, 10);
            // The band keeps the gradient point that was set before it was added.
            EXPECT_EQ(QPoint(stored.X, stored.Y), QPoint(4, 5));
        }
    }
}

}  // namespace
}  // namespace tavomir
