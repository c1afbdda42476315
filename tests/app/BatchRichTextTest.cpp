// RTFTEXT and RTFFILE in batch mode: the card pictures show the text on its paper colour, on a
// gradient, or with T straight on the card; a missing file is logged with its line number, and
// no temporary RTF file is left beside the script. Cards of 2 x 2 cm at 254 DPI: 100 pixels a
// centimetre; the text goes into the square from 0.5 to 1.5 cm.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <optional>

#include "app/SmallCardBatch.h"
#include "support/TestColors.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::CountOf;
using testing::PlainOutside;
using testing::TRunResult;
using namespace testing::colors;

// Blue 24-point text with a comma written as its code, in quotes for the semicolons of its colour
// table; the card's background stays white.
const char* const BlueW = R"("{\rtf1{\colortbl;\red0\green0\blue255;}\cf1\fs48 W\44\W}")";

class BatchRichTextTest : public testing::TSmallCardBatch {};

const QRect TextSquare(50, 50, 100, 100);

TEST_F(BatchRichTextTest, TextStandsOnItsPaperOnAGradientOrWithTOnTheCard) {
    testing::WriteFile(Folder.filePath(QStringLiteral("page.rtf")), R"({\rtf1{\colortbl;\red0\green0\blue255;}\cf1\fs48 W,W})");
    const TRunResult result =
        Run(QStringLiteral("rich"), QByteArray("RTFTEXT=1,") + BlueW + ",0.5,0.5,1,1,#FFFF00\n" +
                                        "RTFTEXT=2," + BlueW + ",0.5,0.5,1,1,#FFFF00,0,T\n" +
                                        "RTFTEXT=3," + BlueW + ",0.5,0.5,1,1,#FF0000#00FF00\n" +
                                        "RTFFILE=4,page.rtf,0.5,0.5,1,1,#FFFF00\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("not available in this version"))) << result.Errors.toStdString();
    const struct {
        int Card;
        QRgb Paper;  // the paper's colour at the square's far corner, where the text does not reach
    } cards[] = {{1, Yellow}, {2, White}, {4, Yellow}};
    for (const auto& entry : cards) {
        const QImage card = Card(QStringLiteral("rich"), entry.Card);
        ASSERT_EQ(card.size(), QSize(200, 200)) << entry.Card;
        EXPECT_EQ(card.pixel(147, 147), entry.Paper) << entry.Card;
        EXPECT_GT(CountOf(card, TextSquare, Blue), 200) << entry.Card;
        EXPECT_TRUE(PlainOutside(card, TextSquare)) << entry.Card;
    }
    const QImage gradient = Card(QStringLiteral("rich"), 3);
    EXPECT_GT(CountOf(gradient, TextSquare, Blue), 200);
    const QColor corner = QColor(gradient.pixel(147, 147));
    EXPECT_EQ(corner.blue(), 0);
    EXPECT_GT(corner.red() + corner.green(), 200);
    EXPECT_EQ(CountOf(gradient, TextSquare, qRgb(255, 255, 254)), 0);
    // The text reaches the engine in memory: no RTF file but the script folder's own.
    EXPECT_TRUE(QDir(Folder.path()).entryList({QStringLiteral("*.rtf")}, QDir::Files).contains(QStringLiteral("page.rtf")));
    EXPECT_EQ(QDir(Folder.path()).entryList({QStringLiteral("*.rtf")}, QDir::Files).size(), 1);
}

TEST_F(BatchRichTextTest, AMissingFileIsLoggedWithItsLineAndNothingIsDrawn) {
    const TRunResult result = Run(QStringLiteral("missing"), "RTFFILE=1-4,nofile.rtf,0.5,0.5,1,1,#FFFF00\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("4: Missing RTF text file <nofile.rtf>"))) << result.Errors.toStdString();
    EXPECT_TRUE(PlainOutside(Card(QStringLiteral("missing"), 1), QRect()));
}

}  // namespace
}  // namespace tavomir
