// Position parameters that an empty text repeats, and sizes read as a pixel point.
#include <gtest/gtest.h>

#include "deck/TDeck.h"

namespace tavomir {
namespace {

// 254 DPI makes exactly 100 pixels a centimetre on the 6 x 9 cm card.
class TDeckPositionsTest : public ::testing::Test {
protected:
    // The order matters: the reset sets 300 DPI, so the test's own value has to follow it, and the
    // pixel sizes are worked out from whatever DPI is set at that moment.
    void SetUp() override {
        deck.ResetDeckSettings();
        deck.Geometry().Dpi = 254;
        deck.UpdatePixelSizes();
        deck.ResetCounters();
    }

    TDeck deck;
};

TEST_F(TDeckPositionsTest, EmptyParametersRepeatTheLastValueRead) {
    deck.SetLastX(7);
    // The remembered value is in pixels already and comes back as it is, without being converted
    // from centimetres.
    EXPECT_EQ(deck.PickParamX(QStringLiteral("1-3"), QString(), 1, false), 7);
    EXPECT_EQ(deck.CardState().Carried.Remembered.LastX, 7);
    // Card 2 takes the second item of "1|2|3", and 2 cm are 200 pixels.
    EXPECT_EQ(deck.PickParamX(QStringLiteral("1-3"), QStringLiteral("1|2|3"), 2, false), 200);
    EXPECT_EQ(deck.CardState().Carried.Remembered.LastX, 200);
    // The next card leaves it empty: it repeats what the last card read.
    EXPECT_EQ(deck.PickParamX(QStringLiteral("1-3"), QString(), 3, false), 200);
    // Pointers to members let one loop check that each Pick method writes its own remembered
    // field.
    struct TCase {
        int (TDeck::*Pick)(const QString&, const QString&, int, bool);
        int TRememberedPlaces::*Remembered;
        const char* Text;
        int Pixels;
    };
    // "2.5" is 250 pixels, "50%" is half of the 600 pixel card width, and card 2 takes the 4 from
    // "1|4".
    const TCase cases[] = {
        {&TDeck::PickParamY, &TRememberedPlaces::LastY, "2.5", 250},
        {&TDeck::PickParamWidth, &TRememberedPlaces::LastWidth, "50%", 300},
        {&TDeck::PickParamHeight, &TRememberedPlaces::LastHeight, "1|4", 400},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ((deck.*test.Pick)(QStringLiteral("1-2"), QString::fromLatin1(test.Text), 2, false), test.Pixels);
        EXPECT_EQ(deck.Remembered().*test.Remembered, test.Pixels);
        EXPECT_EQ((deck.*test.Pick)(QStringLiteral("1-2"), QString(), 1, false), test.Pixels);
    }
}

TEST_F(TDeckPositionsTest, SizePointsAreLengthsAndRememberNothing) {
    // An origin of 1 cm shows that a size is not moved by it: 3 cm stay 300 pixels and do not
    // become 400.
    deck.CardState().Origin.OriginX = 1;
    deck.SetLastWidth(11);
    EXPECT_EQ(deck.ParseSizePoint(QStringLiteral("1-2"), QStringLiteral("1|3"), QString(), 2, false), QPoint(300, 0));
    // An expression in braces is worked out before the conversion, so {1+1} is 2 cm. An empty
    // text, as in the line above, gives 0 and does not repeat the width remembered.
    EXPECT_EQ(deck.ParseSizePoint(QStringLiteral("1"), QStringLiteral("{1+1}"), QStringLiteral("0.5"), 1, false),
              QPoint(200, 50));
    EXPECT_EQ(deck.CardState().Carried.Remembered.LastWidth, 11);
    EXPECT_EQ(deck.CardState().Carried.Remembered.LastX, 0);
}

}  // namespace
}  // namespace tavomir
