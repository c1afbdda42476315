// RTFTEXT called on a built deck of 2 x 2 cm at 254 DPI (100 pixels a centimetre) whose card is
// painted red: the text goes into the whole card, on a cyan paper.
#include <gtest/gtest.h>

#include <QImage>

#include "render/BuildTestDeck.h"
#include "text/RtfExecutors.h"

namespace tavomir {
namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Cyan = qRgb(0, 255, 255);
const QRgb Yellow = qRgb(255, 255, 0);

// Black text on a yellow highlight, which starts at the paper's top-left pixel.
const QString Highlighted =
    QStringLiteral(R"("{\rtf1{\colortbl;\red0\green0\blue0;\red255\green255\blue0;}\cf1\highlight2\fs48 WWW}")");

class RtfExecutorsTest : public TBuildTestDeck {
protected:
    RtfExecutorsTest() {
        DeckHeader = QStringLiteral("CARDSIZE=2,2\nDPI=254");
        Build({});
    }

    const QImage& Draw(const QString& flags) {
        QImage& card = Deck.CardState().TargetImage();
        card.fill(Red);
        EXPECT_TRUE(Run(ExecRtfText, QStringLiteral("1, %1, 0, 0, 2, 2, #00FFFF, 0, %2").arg(Highlighted, flags)));
        return card;
    }

    static int CountOf(const QImage& card, QRgb color) {
        int count = 0;
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x) count += (card.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF) ? 1 : 0;
        return count;
    }
};

// T keys out the paper colour, not the colour of the picture's corner, so that the text and its
// highlight stand on the card.
TEST_F(RtfExecutorsTest, TMakesThePaperTransparentAndKeepsTheText) {
    const QImage& plain = Draw(QString());
    EXPECT_GT(CountOf(plain, Cyan), 10000);
    EXPECT_EQ(CountOf(plain, Red), 0);
    EXPECT_GT(CountOf(plain, Yellow), 100);

    const QImage& transparent = Draw(QStringLiteral("T"));
    EXPECT_EQ(CountOf(transparent, Cyan), 0);
    EXPECT_GT(CountOf(transparent, Red), 10000);
    EXPECT_GT(CountOf(transparent, Yellow), 100);
}

}  // namespace
}  // namespace tavomir
