// GRID, HEXGRID and SYMBOL in batch mode: the program draws the boards and the unit symbol into
// the card pictures it writes, without a word in the log about them.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);

// Cards of 6 x 6 cm at 254 DPI, 100 pixels a centimetre. Card 1: a grid of 2 x 2 cells over
// 4 x 2 cm from (1, 1), its lines at columns 100, 300 and 499 and rows 100, 200 and 299. Card 2:
// three hexagons of side 1 cm over the top 2 cm, dots at (100, 87), (250, 173) and (400, 87).
// Card 3: infantry in the mountains over 4 x 4 cm from (1, 1).
const char* const Script =
    "CARDS=3\nCARDSIZE=6,6\nDPI=254\n"
    "GRID=1, 1, 1, 4, 2, #FF0000, 0, 2, 2\n"
    "HEXGRID=2, 0, 0, 6, 2, 1, D, #FF0000\n"
    "SYMBOL=3, INFMTN, 1, 1, 4, 4, #000000\n";

TEST(BatchBoardsTest, TheCardPicturesShowTheGridTheHexagonsAndTheSymbol) {
    QTemporaryDir home, folder;
    const QString script = testing::WriteFile(folder.filePath(QStringLiteral("boards.tvm")), Script);
    const QString out = folder.filePath(QStringLiteral("out")) + u'/';
    const TRunResult result = RunProgram({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + out,
                                          QStringLiteral("/NOINISAVE")},
                                         home.path());
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("not available in this version"))) << result.Errors.toStdString();
    const struct {
        int Card;
        std::vector<QPoint> Points;
        std::vector<QRgb> Expected;
    } cards[] = {
        {1,
         {{200, 100}, {100, 150}, {300, 150}, {499, 250}, {400, 200}, {200, 299}, {200, 150}, {400, 250}, {500, 150}},
         {Red, Red, Red, Red, Red, Red, White, White, White}},
        {2, {{100, 87}, {250, 173}, {400, 87}, {100, 174}, {500, 87}, {250, 20}, {100, 40}}, {Red, Red, Red, Red, Red, White, White}},
        {3, {{300, 100}, {100, 300}, {300, 300}, {300, 470}, {300, 200}, {250, 470}}, {Black, Black, Black, Black, White, White}},
    };
    for (const auto& entry : cards) {
        const QImage card = QImage(out + QStringLiteral("boards_%1.png").arg(entry.Card)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(card.isNull()) << entry.Card;
        for (std::size_t index = 0; index < entry.Points.size(); ++index)
            EXPECT_EQ(QColor(card.pixel(entry.Points[index])).name().toStdString(),
                      QColor(entry.Expected[index]).name().toStdString())
                << "card " << entry.Card << " at " << entry.Points[index].x() << "," << entry.Points[index].y();
    }
}

}  // namespace
}  // namespace tavomir
