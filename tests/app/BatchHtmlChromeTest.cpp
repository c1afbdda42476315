// HTMLTEXT with flag K in batch mode: the page is drawn by the installed Chromium, which the
// settings take when they name no other program, with the CSS the built-in engines leave out.
#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>

#include "app/BatchPicturesFixture.h"
#include "support/RequiredTool.h"
#include "support/TestColors.h"

namespace tavomir {
namespace {

using testing::TRunResult;
using namespace testing::colors;

class BatchHtmlChromeTest : public testing::TBatchPicturesTest {};

// A card of 6 x 6 cm at 254 DPI, 100 pixels a centimetre, and a box from 0.5 to 5.5 cm: 500
// pixels square, 100 viewport units across, so 5 pixels a unit. A bar shades from red to blue; a
// green square casts a black shadow 10 units to the lower right; a blue square turned by 45
// degrees stands on its tip, reaching above and beside the square it was.
TEST_F(BatchHtmlChromeTest, ChromeShowsATransformABoxShadowAndALinearGradient) {
    TAVOMIR_REQUIRE_PACKAGE(!QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty(), "chromium",
                            "chromium");
    const TRunResult result = Run(QStringLiteral("chrome"),
                                  "CARDS=1\nCARDSIZE=6,6\nDPI=254\n"
                                  "HTMLTEXT=1, \""
                                  "<div style='position:absolute;left:5vw;top:5vw;width:90vw;height:20vw;"
                                  "background:linear-gradient(to right, #FF0000, #0000FF)'></div>"
                                  "<div style='position:absolute;left:5vw;top:35vw;width:25vw;height:25vw;"
                                  "background:#00FF00;box-shadow:10vw 10vw 0 #000000'></div>"
                                  "<div style='position:absolute;left:55vw;top:40vw;width:30vw;height:30vw;"
                                  "background:#0000FF;transform:rotate(45deg)'></div>"
                                  "\", 0.5, 0.5, 5, 5, #FFFFFF, 0, K\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QImage card = Card(QStringLiteral("chrome"), 1);
    ASSERT_FALSE(card.isNull());
    const auto at = [&card](int x, int y) { return card.pixel(50 + x * 5, 50 + y * 5); };
    // The gradient: red at its start, blue at its end, both halves in its middle.
    const QRgb start = at(6, 15), middle = at(50, 15), end = at(94, 15);
    EXPECT_GT(qRed(start), 230);
    EXPECT_LT(qBlue(start), 25);
    EXPECT_NEAR(qRed(middle), 128, 20);
    EXPECT_NEAR(qBlue(middle), 128, 20);
    EXPECT_EQ(qGreen(middle), 0);
    EXPECT_LT(qRed(end), 25);
    EXPECT_GT(qBlue(end), 230);
    // The square, and its shadow beside and below it where the page would be white.
    EXPECT_EQ(at(17, 47), Green);
    EXPECT_EQ(at(35, 65), Black);
    EXPECT_EQ(at(35, 40), White);
    EXPECT_EQ(at(10, 65), White);
    // The turned square: its tips above and to the right of the square it was are blue, the
    // corner it turned away from is white.
    EXPECT_EQ(at(70, 37), Blue);
    EXPECT_EQ(at(88, 55), Blue);
    EXPECT_EQ(at(57, 42), White);
    EXPECT_EQ(at(70, 55), Blue);
    // Nothing is drawn outside the box.
    for (const QPoint& point : {QPoint(40, 300), QPoint(560, 300), QPoint(300, 40), QPoint(300, 560)})
        EXPECT_EQ(card.pixel(point), White) << point.x() << ',' << point.y();
}

// T on a green card: the white paper Chrome lays the page out on is left out, and the edges of the
// black letters blend with the card. Letters keyed out of their paper kept a white fringe, where
// a blend of black and green is nowhere lighter than the green.
TEST_F(BatchHtmlChromeTest, TransparentTextLeavesNoPaperInTheEdgesOfItsLetters) {
    TAVOMIR_REQUIRE_PACKAGE(!QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty(), "chromium",
                            "chromium");
    const QRgb cardColor = qRgb(0x9B, 0xBB, 0x59);
    const TRunResult result = Run(QStringLiteral("transparent"),
                                  "CARDS=1\nCARDSIZE=6,3\nDPI=254\n"
                                  "RECTANGLE=1,0,0,100%,100%,#9BBB59,#9BBB59\n"
                                  "HTMLTEXT=1,\"<b>Scout.</b> At the start of your turn, gain one life\","
                                  "0.5,0.5,5,2,#FFFFFF,0,KT\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QImage card = Card(QStringLiteral("transparent"), 1);
    ASSERT_FALSE(card.isNull());
    int letters = 0, lighter = 0;
    for (int y = 50; y < 250; ++y)
        for (int x = 50; x < 550; ++x) {
            const QRgb pixel = card.pixel(x, y);
            letters += pixel == Black;
            lighter += qRed(pixel) > qRed(cardColor) + 2 || qGreen(pixel) > qGreen(cardColor) + 2 ||
                       qBlue(pixel) > qBlue(cardColor) + 2;
        }
    EXPECT_GT(letters, 100);
    EXPECT_EQ(lighter, 0);
    EXPECT_EQ(card.pixel(20, 20), cardColor);
}

}  // namespace
}  // namespace tavomir
