// TEXTFONT in batch mode: the colours it gives stay for the TEXT line after it. Cards of 2 x 2 cm
// at 254 DPI: 100 pixels a centimetre.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "support/TestColors.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;
using namespace testing::colors;

// Builds one card with the batch program, loads its PNG file and compares pixels with the colours
// that TEXTFONT gave. Single pixels show the backgrounds, while CountOf counts the pixels of
// exactly one colour in a rectangle, its last row and column included, to find the letters.
int CountOf(const QImage& card, const QRect& area, QRgb color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += card.pixel(x, y) == color;
    return count;
}

TEST(BatchTextFontTest, ItsBackgroundColourStaysForTheTextLineAfterIt) {
    QTemporaryDir home, folder;
    // FONT first sets black on white and the TEXT line names no colours, so yellow and blue in its
    // box can come from TEXTFONT alone.
    const QString script = testing::WriteFile(
        folder.filePath(QStringLiteral("textfont.tvm")),
        "CARDS=1\nCARDSIZE=2,2\nDPI=254\n"
        "FONT=DejaVu Sans,8,,#000000,#FFFFFF\n"
        "TEXTFONT=1,\"a\",0.1,0.1,0.5,0.5,LEFT,TOP,,,DejaVu Sans,20,,#0000FF,#FFFF00\n"
        "TEXT=1,\"W\",1,1,0.8,0.8\n");
    const QString out = folder.filePath(QStringLiteral("out")) + u'/';
    const TRunResult result = RunProgram(
        {script, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + out, QStringLiteral("/NOINISAVE")}, home.path());
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QImage card = QImage(out + QStringLiteral("textfont_1.png")).convertToFormat(QImage::Format_RGB32);
    // An image that failed to load has no size, so the test stops here before it reads pixels.
    ASSERT_EQ(card.size(), QSize(200, 200));
    const QRect textFontBox(10, 10, 50, 50), textBox(100, 100, 80, 80);
    // The corner is (59, 59), as QRect counts its last pixel in, so the probe is at (57, 57), away
    // from the letter at the top left.
    EXPECT_EQ(card.pixel(textFontBox.bottomRight() - QPoint(2, 2)), Yellow) << "TEXTFONT's own box";
    EXPECT_EQ(card.pixel(textBox.bottomRight() - QPoint(2, 2)), Yellow) << "the TEXT box after it";
    EXPECT_EQ(card.pixel(textBox.topLeft() + QPoint(2, 2)), Yellow);
    // Smoothed edges mix blue with yellow and do not count; the strokes of the W must give more
    // than 20 pixels of pure blue.
    EXPECT_GT(CountOf(card, textBox, qRgb(0, 0, 255)), 20) << "in TEXTFONT's text colour";
    EXPECT_EQ(card.pixel(80, 80), White) << "between the boxes the card stays";
}

}  // namespace
}  // namespace tavomir
