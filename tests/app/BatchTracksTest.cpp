// TRACK in a batch run: the card's PNG file shows a section of two lanes with its cross lines and
// a second section linked to it in another colour, with its link spaces. The card is 6 x 4 cm at
// 254 DPI, so a centimetre is 100 pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "BatchProgram.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

// A black section from (0.5, 1.5) to (2.5, 1.5) cm, 2 cm wide in two lanes of four spaces with a
// closed end; a blue one from 3.5 cm on, one pixel thick, linked straight to it with two link
// spaces a lane.
const char* const Script =
    "CARDS=1\nCARDSIZE=6,4\nDPI=254\n"
    "TRACK=1,0.5,1.5,2.5,1.5,2,#000000,2,4,E\n"
    "TRACK=1,3.5,1.5,5.5,1.5,2,#0000FF,2,2,L,0.01,1,1,,2\n";

// The colour found within one pixel of the place, preferring the one looked for.
bool ColorNear(const QImage& card, QPoint place, QRgb color) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (card.pixel(place + QPoint(dx, dy)) == color) return true;
    return false;
}

TEST(BatchTracksTest, ThePngShowsTheLanesCrossLinesLinksAndLinkSpaces) {
    QTemporaryDir home, folder;
    const QString script = testing::WriteFile(folder.filePath(QStringLiteral("track.tvm")), Script);
    const QString out = folder.filePath(QStringLiteral("out")) + u'/';
    const TRunResult result = RunProgram(
        {script, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + out, QStringLiteral("/NOINISAVE")}, home.path());
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(u"not available")) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(u"Invalid")) << result.Errors.toStdString();
    const QImage card = QImage(out + QStringLiteral("track_1.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(card.size(), QSize(600, 400));
    const QRgb black = qRgb(0, 0, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
    const struct {
        QPoint Place;
        QRgb Color;
    } samples[] = {
        {{75, 150}, black},   // the centre line of the first section
        {{75, 250}, black},   // its right edge, below
        {{75, 50}, black},    // its left edge, above
        {{100, 200}, black},  // cross lines at 1, 1.5 and 2 cm
        {{150, 100}, black},
        {{200, 200}, black},
        {{450, 250}, blue},   // the second section
        {{300, 150}, blue},   // the centre link
        {{300, 250}, blue},   // the right edge's link
        {{300, 200}, blue},   // the middle link space of lane 1
        {{300, 100}, blue},   // and of lane 2
        {{250, 100}, blue},   // the link spaces' far ends lie over the first section's closed end
        {{350, 200}, blue},   // and their near ends at the second section's start
    };
    for (const auto& sample : samples)
        EXPECT_TRUE(ColorNear(card, sample.Place, sample.Color))
            << sample.Place.x() << "," << sample.Place.y() << " is " << std::hex << card.pixel(sample.Place);
    for (const QPoint place : {QPoint(125, 200), QPoint(275, 200), QPoint(325, 100), QPoint(425, 200)})
        EXPECT_EQ(card.pixel(place), white) << place.x() << "," << place.y();
}

}  // namespace
}  // namespace tavomir
