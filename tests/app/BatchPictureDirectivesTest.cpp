// PATTERN, VORONOI, MANDALA, MOSAIC, IMAGESIZE and IMAGELIMIT in batch mode: what each draws
// reaches the card pictures the program writes, and what each measures reaches the later lines.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include "app/BatchPicturesFixture.h"
#include "support/TestColors.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::TProbe;
using testing::TRunResult;
using namespace testing::colors;

// A picture of one colour; dpi 0 stores no resolution.
QImage Solid(int width, int height, QRgb color, int dpi = 0) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    if (dpi > 0) {
        picture.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        picture.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    }
    return picture;
}

class BatchPictureDirectivesTest : public testing::TBatchPicturesTest {
protected:
    void Save(const QImage& picture, const QString& name) {
        QDir().mkpath(QFileInfo(Folder.filePath(name)).absolutePath());
        ASSERT_TRUE(picture.save(Folder.filePath(name)));
    }
};

// Cards of 6 x 6 cm at 254 DPI: 100 pixels a centimetre. Card 1 lays three 2 cm tiles from the
// left of a 6 x 3 cm area, vertically centred; the repetitions 1|1|1|2|3 give card 4 two centred
// tiles in the lower half, and card 5 three whole ones, which its TRANSFORM does not squeeze;
// card 2 turns the two-coloured tile a quarter, within its own size. An object width of 0 and an
// object too large for the area log once per repetition, and a file that is not there once (named
// with braces, so that validation makes no placeholder).
TEST_F(BatchPictureDirectivesTest, PatternTilesTheGridCellsAndLogsCellsThatDoNotFit) {
    Save(Solid(20, 20, Red), QStringLiteral("red.png"));
    QImage halves = Solid(20, 20, Red);
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 20; ++x) halves.setPixel(x, y, Blue);
    Save(halves, QStringLiteral("halves.png"));
    const TRunResult result = Run(QStringLiteral("pattern"),
                                  "CARDS=5\nCARDSIZE=6,6\nDPI=254\n"
                                  "TRANSFORM=5, 0, 0, 50, 0, 50, 100, 0, 100\n"
                                  "PATTERN=1, red.png, 3, 0, 0, 6, 3, 2, 2, 0, , LEFT, CENTER\n"
                                  "PATTERN=1-5, red.png, 1|1|1|2|3, 0, 3, 6, 3, 2, 2\n"
                                  "PATTERN=2, halves.png, 1, 0, 0, 6, 3, 2, 2, 90\n"
                                  "PATTERN=3, red.png, 2, 0, 0, 6, 3, 0, 2\n"
                                  "PATTERN=3, red.png, 1, 0, 0, 6, 3, 7, 2\n"
                                  "PATTERN=3, absent{A}.png, 1, 0, 0, 6, 3, 2, 2\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    ExpectProbes(QStringLiteral("pattern"), {
                                                {1, {100, 150}, Red},   {1, {300, 150}, Red},   {1, {500, 150}, Red},
                                                {1, {100, 20}, White},  {1, {100, 280}, White}, {1, {300, 450}, Red},
                                                {1, {150, 450}, White}, {4, {200, 450}, Red},   {4, {400, 450}, Red},
                                                {4, {50, 450}, White},  {4, {300, 150}, White}, {5, {190, 450}, Red},
                                                {5, {590, 450}, Red},
                                            });
    // Unturned, the tile's top half would be red and its bottom half blue; turned, the halves
    // lie side by side in the same cell.
    const QImage turned = Card(QStringLiteral("pattern"), 2);
    ASSERT_FALSE(turned.isNull());
    const QRgb left = turned.pixel(230, 150), right = turned.pixel(370, 150);
    EXPECT_NE(left, right);
    EXPECT_TRUE((left == Red && right == Blue) || (left == Blue && right == Red)) << std::hex << left << ' ' << right;
    EXPECT_EQ(turned.pixel(300, 40), turned.pixel(300, 260));
    const QStringList logged = BuildLog(result);
    EXPECT_EQ(logged.count(QStringLiteral("8: Pattern size equal to zero")), 2) << result.Errors.toStdString();
    EXPECT_EQ(logged.count(QStringLiteral("9: Pattern size too big for pattern area")), 1) << result.Errors.toStdString();
    EXPECT_EQ(logged.count(QStringLiteral("10: Image corrupted <absent0.png>")), 1) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("not available in this version"))) << result.Errors.toStdString();
}

// Counts far past any card: a billion repetitions of a tile, a billion segments or angles of a
// mandala, lengths of a million pixels, icon keys of 100,000 characters. Each line says which budget it passed and draws nothing,
// at once, and the run goes on to its end.
TEST_F(BatchPictureDirectivesTest, AbsurdCountsAreRefusedByTheirBudgets) {
    Save(Solid(20, 20, Red), QStringLiteral("red.png"));
    const TRunResult result = Run(QStringLiteral("absurd"),
                                  "CARDS=1\nCARDSIZE=4,4\nDPI=254\n"
                                  "PATTERN=1, red.png, 1000000000, 0, 0, 4, 4, 0.1, 0.1\n"
                                  "MANDALA=1, 1, 1, 2, 2, 8, 16, 1000000000\n"
                                  "MANDALA=1, 1, 1, 2, 2, 8, 1000000000, 32\n"
                                  "MANDALA=1, 1, 1, 2, 2, 8, 16, 32, , , 10000, 10000\n"
                                  "ICON=1, " + QByteArray(100'000, 'K') + ", red.png\n"
                                  "ICONS=1, KK, 0, 0, 4, 4, 1, 1, 0, , CENTER, CENTER, 100, 100000\n");
    // Each line a limit refused fails the run, whose card is written all the same.
    ASSERT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
    const QStringList logged = BuildLog(result);
    for (const QString& expected :
         {QStringLiteral("4: PATTERN repetitions <1000000000> over the 100000 allowed"),
          QStringLiteral("5: MANDALA of 8 glyphs, 1000000000 segments, 6 pen widths and 16 angles draws 768000000000 "
                         "curves, over the 5000000 allowed"),
          QStringLiteral("6: MANDALA of 8 glyphs, 32 segments, 6 pen widths and 1000000000 angles draws 1536000000000 "
                         "curves, over the 5000000 allowed"),
          QStringLiteral("7: MANDALA length <1000000> over the 100000 pixels allowed"),
          QStringLiteral("8: ICON key of 100000 characters over the 1000 allowed"),
          QStringLiteral("9: ICONS key length <100000> over the 1000 characters allowed")})
        EXPECT_EQ(logged.count(expected), 1) << expected.toStdString() << "\n" << result.Errors.toStdString();
    const QImage card = Card(QStringLiteral("absurd"), 1);
    ASSERT_FALSE(card.isNull());
    EXPECT_EQ(card.pixel(200, 200), White);
}

// Cards of 6 x 2 cm at 254 DPI. Red and blue seeds 2 cm apart on one line, the red one weighing
// 200 percent: the border lies two thirds of the way, near 283 pixels. Card 2 leaves a gap of
// 0.2 cm between the weighted distances (from 270 to 296 pixels); card 3 blends by distance in
// HSB with the Manhattan metric, which paints the midway pixel in neither seed's colour; card 4
// selects no frame and paints nothing, its area reaching past the card. The heavier seed's zone
// is no half-plane: well off the line it reaches past the border.
TEST_F(BatchPictureDirectivesTest, VoronoiDividesTheAreaByWeightedDistance) {
    const TRunResult result = Run(QStringLiteral("voronoi"),
                                  "CARDS=4\nCARDSIZE=6,2\nDPI=254\n"
                                  "<SA>=1,0.5,1,1,#FF0000%200\n<SB>=3,0.5,1,1,#0000FF\n"
                                  "VORONOI=1, 0, 0, 6, 2, S*\n"
                                  "VORONOI=2, 0, 0, 6, 2, S*, E, 0.2\n"
                                  "VORONOI=3, 0, 0, 6, 2, S*, HRM\n"
                                  "VORONOI=4, -1, -1, 8, 4, Z*\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    ExpectProbes(QStringLiteral("voronoi"), {
                                                {1, {10, 100}, Red},    {1, {280, 100}, Red},  {1, {287, 100}, Blue},
                                                {1, {330, 100}, Blue},  {2, {260, 100}, Red},  {2, {283, 100}, White},
                                                {2, {305, 100}, Blue},  {3, {150, 100}, Red},  {3, {350, 100}, Blue},
                                                {4, {10, 10}, White},     {4, {300, 100}, White},
                                            });
    const QRgb blended = Card(QStringLiteral("voronoi"), 3).pixel(283, 100);
    EXPECT_NE(blended, Red);
    EXPECT_NE(blended, Blue);
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("not available in this version"))) << result.Errors.toStdString();
}

// Cards of 4 x 4 cm at 254 DPI with a mandala in the 2 cm square from 1 cm; card 2 has strokes
// far longer than the square, card 3 twenty strokes 2 to 3 pixels wide in two colours, and card 4
// none. Outside the square the cards are as card 4 is, inside it they are not, and the seeded
// build draws the same cards again.
TEST_F(BatchPictureDirectivesTest, MandalaStaysInItsRectangleAndFollowsTheSeed) {
    const QByteArray script = "CARDS=4\nCARDSIZE=4,4\nDPI=254\nSEEDRANGE=1-4,77\n"
                              "MANDALA=1, 1, 1, 2, 2\n"
                              "MANDALA=2, 1, 1, 2, 2, 4, 8, 16, , , 3, 4\n"
                              "MANDALA=3, 1, 1, 2, 2, 20, 6, 32, 0.02, 0.03, , , #FF0000#00FF00, 0, 0, 0\n";
    const TRunResult first = Run(QStringLiteral("mandala"), script);
    ASSERT_EQ(first.ExitCode, 0) << first.Errors.toStdString();
    const QImage blank = Card(QStringLiteral("mandala"), 4);
    ASSERT_FALSE(blank.isNull());
    std::vector<QImage> cards;
    for (int card = 1; card <= 3; ++card) {
        const QImage picture = Card(QStringLiteral("mandala"), card);
        ASSERT_EQ(picture.size(), blank.size()) << card;
        const QRect square(100, 100, 201, 201);  // CORRECTION, on by default, takes one more pixel
        int outside = 0, inside = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                (square.contains(x, y) ? inside : outside) += picture.pixel(x, y) != blank.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(outside, 0) << card;
        EXPECT_GT(inside, 0) << card;
        cards.push_back(picture);
    }
    const TRunResult again = Run(QStringLiteral("mandala"), script);
    ASSERT_EQ(again.ExitCode, 0) << again.Errors.toStdString();
    for (int card = 1; card <= 3; ++card) EXPECT_TRUE(Card(QStringLiteral("mandala"), card) == cards[std::size_t(card - 1)]) << card;
    EXPECT_FALSE(first.Errors.contains(QStringLiteral("not available in this version"))) << first.Errors.toStdString();
}

// Cards of 2 x 2 inches at 300 DPI: a page of the whole card holds the three 1-inch pictures of
// the folder in two rows (a and b, then c); the 5-inch picture never fits, not even halved. Card 2 shows page 2,
// which is empty; card 3 mirrors the layout across the page, card 4 halves the pictures so that
// they share one row, and card 5 takes only the files the pattern names.
TEST_F(BatchPictureDirectivesTest, MosaicPacksTheFolderOntoPagesOfTheArea) {
    Save(Solid(300, 300, Red, 300), QStringLiteral("pics/a.png"));
    Save(Solid(300, 300, Green, 300), QStringLiteral("pics/b.png"));
    Save(Solid(300, 300, Blue, 300), QStringLiteral("pics/c.png"));
    Save(Solid(1500, 1500, Yellow, 300), QStringLiteral("pics/big.png"));
    const TRunResult result = Run(QStringLiteral("mosaic"),
                                  "CARDS=5\nCARDSIZE=5.08,5.08\nDPI=300\n"
                                  "MOSAIC=1, pics/, 0, 0, 5.08, 5.08\n"
                                  "MOSAIC=2, pics/, 0, 0, 5.08, 5.08, 2\n"
                                  "MOSAIC=3, pics/, 0, 0, 5.08, 5.08, 1, H\n"
                                  "MOSAIC=4, pics/, 0, 0, 5.08, 5.08, 1, , 50\n"
                                  "MOSAIC=5, pics/b*.png, 0, 0, 5.08, 5.08\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    ExpectProbes(QStringLiteral("mosaic"), {
                                               {1, {150, 150}, Red},   {1, {450, 150}, Green}, {1, {150, 450}, Blue},
                                               {1, {450, 450}, White}, {1, {5, 5}, Red},       {1, {295, 295}, Red},
                                               {2, {150, 150}, White}, {2, {450, 450}, White}, {3, {450, 150}, Red},
                                               {3, {150, 150}, Green}, {3, {450, 450}, Blue},  {3, {150, 450}, White},
                                               {4, {75, 75}, Red},     {4, {225, 75}, Green},  {4, {375, 75}, Blue},
                                               {4, {75, 225}, White},  {5, {150, 150}, Green}, {5, {450, 150}, White},
                                           });
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("not available in this version"))) << result.Errors.toStdString();
}

// IMAGESIZE gives later lines the picture's pixels, and a missing file (named with braces, so
// that validation makes no placeholder) leaves them; IMAGELIMIT finds the bounds of a red square
// drawn from 1 to 3 cm across and 2 to 4 cm down, both edges included, on a white card of 254
// DPI, leaves them crossed over an area of background only (from 4 to 6 cm across and 0 to 1 cm
// down, one pixel further with CORRECTION, which is on by default), and changes nothing without a
// colour.
TEST_F(BatchPictureDirectivesTest, ImageSizeAndImageLimitMeasureForLaterLines) {
    Save(Solid(600, 400, Green), QStringLiteral("wide.png"));
    const TRunResult result = Run(QStringLiteral("measure"),
                                  "CARDS=1\nCARDSIZE=6,6\nDPI=254\n"
                                  "IMAGESIZE=1, wide.png\n"
                                  "LOG=1,,\"size {IW/2} {IH}\"\n"
                                  "IMAGESIZE=1, nowhere{A}.png\n"
                                  "LOG=1,,\"kept {IW} {IH}\"\n"
                                  "RECTANGLE=1, 1, 2, 2, 2, #FF0000, #FF0000\n"
                                  "IMAGELIMIT=1, 0, 0, 6, 6, #FFFFFF\n"
                                  "LOG=1,,\"found {PL} {PR} {PT} {PB}\"\n"
                                  "IMAGELIMIT=1, 0, 0, 6, 6, \n"
                                  "LOG=1,,\"unchanged {PL} {PR} {PT} {PB}\"\n"
                                  "IMAGELIMIT=1, 4, 0, 2, 1, #FFFFFF, 10\n"
                                  "LOG=1,,\"empty {PL} {PR} {PT} {PB}\"\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QStringList logged = BuildLog(result);
    for (const char* expected : {"size 300 400", "6: Missing image file <nowhere0.png>", "kept 600 400",
                                 "found 1 3 2 4", "unchanged 1 3 2 4", "empty 6.01 4 1.01 0"})
        EXPECT_TRUE(logged.contains(QLatin1String(expected))) << expected << '\n' << result.Errors.toStdString();
}

}  // namespace
}  // namespace tavomir
