// QRCODE in batch mode: the symbol on the card pictures reads back as the card's text, and it is
// the largest square of its area, centred along the longer side, in its colours or gradients.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "support/RequiredTool.h"
#include "support/TestColors.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;
using namespace testing::colors;

// Cards of 6 x 6 cm at 254 DPI: 100 pixels a centimetre.
class BatchQrCodeTest : public ::testing::Test {
protected:
    TRunResult Run(const QString& name, const QByteArray& lines) {
        const QString path = testing::WriteFile(Folder.filePath(name + QStringLiteral(".tvm")),
                                                "CARDSIZE=6,6\nDPI=254\n" + lines);
        const TRunResult result = RunProgram(
            {path, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + Out(), QStringLiteral("/NOINISAVE")},
            Home.path());
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("\nDeck built ("))) << result.Errors.toStdString();
        return result;
    }
    QString Out() const { return Folder.filePath(QStringLiteral("out")) + u'/'; }
    QString CardFile(const QString& deck, int card) const { return Out() + QStringLiteral("%1_%2.png").arg(deck).arg(card); }
    QImage Card(const QString& deck, int card) const {
        return QImage(CardFile(deck, card)).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir Home;
    QTemporaryDir Folder;
};

QString DecodedByZbar(const QString& zbarimg, const QString& fileName) {
    QProcess process;
    process.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), fileName});
    if (!process.waitForFinished(30000)) return QStringLiteral("<zbarimg did not finish>");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The smallest rectangle around the pixels that are not the background colour.
QRect DrawnBounds(const QImage& card, QRgb background) {
    QRect bounds;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            if (card.pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool OnlyColors(const QImage& card, const QRect& area, QRgb first, QRgb second) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (card.pixel(x, y) != first && card.pixel(x, y) != second) return false;
    return true;
}

// Each card reads back as its element of the text's sequence, whether the colours are left out
// or given empty (black modules on white).
TEST_F(BatchQrCodeTest, EachCardsSymbolReadsBackAsItsText) {
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    TAVOMIR_REQUIRE_PACKAGE(!zbarimg.isEmpty(), "zbarimg", "zbar-tools");
    Run(QStringLiteral("read"),
        "CARDS=3\n"
        "QRCODE=1-2, \"Tavomir, card one|https://example.org/deck?card=2\", 1, 1, 4, 2\n"
        "QRCODE=3, \"Third card: draw two\", 1, 1, 4, 4, , \n");
    const char* const expected[] = {"Tavomir, card one", "https://example.org/deck?card=2", "Third card: draw two"};
    for (int card = 1; card <= 3; ++card) {
        EXPECT_EQ(DecodedByZbar(zbarimg, CardFile(QStringLiteral("read"), card)).toStdString(), expected[card - 1])
            << "card " << card;
        const QImage picture = Card(QStringLiteral("read"), card);
        ASSERT_FALSE(picture.isNull()) << card;
        // The top-left finder pattern's dark ring, at the square's corner: 200, 100 in the 4 x 2 cm
        // area, 100, 100 in the 4 x 4 cm one.
        EXPECT_EQ(picture.pixel(card < 3 ? QPoint(205, 105) : QPoint(105, 105)), Black) << card;
    }
}

// With CORRECTION on, an area of 4 x 2 cm counts 401 x 201 pixels: a square 201 pixels wide,
// 100 pixels in from each side; a 2 x 4 cm area gives the same square 100 pixels down. The
// symbol has no quiet zone: its finder patterns reach the square's corners.
TEST_F(BatchQrCodeTest, TheSymbolIsTheLargestSquareCentredInItsArea) {
    Run(QStringLiteral("place"),
        "CARDS=2\n"
        "RECTANGLE=1-2, 0, 0, 6, 6, #00FF00, #00FF00\n"
        "QRCODE=1, abc, 1, 1, 4, 2, #0000FF, #FFFF00\n"
        "QRCODE=2, abc, 1, 1, 2, 4, #0000FF, #FFFF00\n");
    const QRect squares[] = {QRect(200, 100, 201, 201), QRect(100, 200, 201, 201)};
    for (int card = 1; card <= 2; ++card) {
        const QImage picture = Card(QStringLiteral("place"), card);
        ASSERT_FALSE(picture.isNull()) << card;
        const QRect square = squares[card - 1];
        EXPECT_EQ(DrawnBounds(picture.copy(10, 10, 580, 580), Green).translated(10, 10), square) << card;
        EXPECT_TRUE(OnlyColors(picture, square, Blue, Yellow)) << card;
        for (const QPoint corner : {square.topLeft(), square.topRight(), square.bottomLeft()})
            EXPECT_EQ(picture.pixel(corner), Blue) << card << " at " << corner.x() << ',' << corner.y();
    }
}

// No symbol holds more than 2953 bytes at level L: the line says so, naming the text's length,
// and the card keeps what was drawn before.
TEST_F(BatchQrCodeTest, ATextTooLongForAnySymbolIsLogged) {
    const TRunResult result = Run(QStringLiteral("long"), "CARDS=1\nRECTANGLE=1, 0, 0, 6, 6, #00FF00, #00FF00\nQRCODE=1, " +
                                                              QByteArray(3000, 'x') + ", 1, 1, 4, 4\n");
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("5: Text too long for a QR code <3000 characters>")))
        << result.Errors.toStdString();
    const QImage picture = Card(QStringLiteral("long"), 1);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixel(300, 300), Green);
}

// A gradient of the modules runs across the whole area (at angle 0 from the second colour on the
// left to the first on the right) and leaves the light modules white; a gradient background
// leaves the dark modules black.
TEST_F(BatchQrCodeTest, GradientsReplaceTheModulesOrTheBackground) {
    Run(QStringLiteral("gradient"),
        "CARDS=2\n"
        "QRCODE=1, abc, 1, 1, 4, 4, #FF0000#0000FF@0\n"
        "QRCODE=2, abc, 1, 1, 4, 4, #000000, #FF0000#0000FF@0\n");
    // 21 modules over 401 pixels: the top-left finder's outer ring at module 0, its light ring
    // at module 1, the top-right finder's outer ring at module 20.
    const QPoint leftDark(105, 105), leftLight(130, 130), rightDark(495, 105);
    const QImage modules = Card(QStringLiteral("gradient"), 1);
    ASSERT_FALSE(modules.isNull());
    EXPECT_GT(qBlue(modules.pixel(leftDark)), 200);
    EXPECT_LT(qRed(modules.pixel(leftDark)), 60);
    EXPECT_GT(qRed(modules.pixel(rightDark)), 200);
    EXPECT_LT(qBlue(modules.pixel(rightDark)), 60);
    EXPECT_EQ(modules.pixel(leftLight), White);

    const QImage background = Card(QStringLiteral("gradient"), 2);
    ASSERT_FALSE(background.isNull());
    EXPECT_EQ(background.pixel(leftDark), Black);
    EXPECT_EQ(background.pixel(rightDark), Black);
    EXPECT_GT(qBlue(background.pixel(leftLight)), 200);
    EXPECT_LT(qRed(background.pixel(leftLight)), 60);
}

}  // namespace
}  // namespace tavomir
