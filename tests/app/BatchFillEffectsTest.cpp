// FILL and COLORCHANGE in a batch run: the card's PNG file shows the flood and the replacement.
// The card is 2 x 2 cm at 254 DPI, so a centimetre is 100 pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "BatchProgram.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

// A black-bordered box from 0.5 to 1.5 cm flooded green from its middle, then the green left of
// 1 cm turned blue, and the white right of 1.6 cm turned red with a tolerance that also takes
// the near-white line drawn there.
const char* const Script =
    "CARDS=1\nCARDSIZE=2,2\nDPI=254\nCORRECTION=1,off\n"
    "RECTANGLE=1,0.5,0.5,1,1,#000000,#FFFFFF\n"
    "LINE=1,1.8,0,1.8,2,#FAFAFA\n"
    "FILL=1,1,1,#00FF00,#000000\n"
    "COLORCHANGE=1,0,0,1,2,#00FF00,#0000FF\n"
    "COLORCHANGE=1,1.6,0,0.4,2,#FFFFFF,#FF0000,5\n";

TEST(BatchFillEffectsTest, ThePngShowsTheFloodAndTheReplacedColours) {
    QTemporaryDir home, folder;
    const QString script = testing::WriteFile(folder.filePath(QStringLiteral("fill.tvm")), Script);
    const QString out = folder.filePath(QStringLiteral("out")) + u'/';
    const TRunResult result = RunProgram(
        {script, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + out, QStringLiteral("/NOINISAVE")}, home.path());
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QImage card = QImage(out + QStringLiteral("fill_1.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(card.size(), QSize(200, 200));
    const struct {
        QPoint Place;
        QRgb Color;
    } samples[] = {
        {{75, 100}, qRgb(0, 0, 255)},      // flooded, then left of 1 cm
        {{99, 60}, qRgb(0, 0, 255)},
        {{100, 60}, qRgb(0, 255, 0)},      // the area's right is the first column after it
        {{140, 140}, qRgb(0, 255, 0)},
        {{50, 100}, qRgb(0, 0, 0)},        // the border
        {{20, 20}, qRgb(255, 255, 255)},   // outside the box
        {{170, 20}, qRgb(255, 0, 0)},
        {{180, 100}, qRgb(255, 0, 0)},     // the near-white line
        {{159, 100}, qRgb(255, 255, 255)},
    };
    for (const auto& sample : samples)
        EXPECT_EQ(card.pixel(sample.Place), sample.Color)
            << sample.Place.x() << "," << sample.Place.y() << " is " << std::hex << card.pixel(sample.Place);
}

}  // namespace
}  // namespace tavomir
