// Frames of a VISUAL block: reading the four coordinate texts in percent, in cm and as expressions,
// and writing them back with "." whatever the locale.
#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include <vector>

#include "deck/TDeck.h"
#include "visual/TFrameCoo.h"

namespace tavomir {
namespace {

// The user's locale for one test, put back afterwards.
class TLocaleScope {
public:
    explicit TLocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TLocaleScope() { QLocale::setDefault(FSaved); }
    TLocaleScope(const TLocaleScope&) = delete;
    TLocaleScope& operator=(const TLocaleScope&) = delete;

private:
    QLocale FSaved;
};

class FrameCooTest : public ::testing::Test {
protected:
    // On a card 6 cm wide and 9 cm high.
    TFrameCoo Load(const QStringList& items) {
        TFrameCoo frame;
        frame.LoadFromList(items, Deck, 9, 6);
        return frame;
    }

    TDeck Deck;
};

TEST_F(FrameCooTest, ItemsInPercentInCmAndAsExpressions) {
    struct TCase {
        QStringList Items;
        double X, Y, W, H;
    };
    const double third = 100.0 / 3;
    const std::vector<TCase> cases = {
        {{"10%", "{100/3}%", "2", "4"}, 10, third, third, 400.0 / 9},
        {{"0", "4.5", "6", "9"}, 0, 50, 100, 100},
        {{"12.5%", "-5%", "150%", "0%"}, 12.5, -5, 150, 0},
        // No number before the "%", or no number at all, gives 0.
        {{"abc%", "x", "%", "{}%"}, 0, 0, 0, 0},
        // An expression counts only as a percentage; in cm it is no number.
        {{"{3*2}", "{50}%", "1.5", " 3 "}, 0, 50, 25, third},
        // Missing items give 0.
        {{"20%"}, 20, 0, 0, 0},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Items.join(u',').toStdString());
        const TFrameCoo frame = Load(testCase.Items);
        EXPECT_NEAR(frame.X(), testCase.X, 1e-9);
        EXPECT_NEAR(frame.Y(), testCase.Y, 1e-9);
        EXPECT_NEAR(frame.W(), testCase.W, 1e-9);
        EXPECT_NEAR(frame.H(), testCase.H, 1e-9);
    }
}

TEST_F(FrameCooTest, ExpressionsReadTheDecksCountersAndLabels) {
    Deck.Run().Counters.Counters[0].Value = 4;  // A
    Deck.SetLabel(QStringLiteral("[SIDES]"), QStringLiteral("10|30|50"));
    const TFrameCoo frame = Load({"{A*5}%", "{[SIDES]?2}%", "{(SIDES)*10}%", "{A/8}%"});
    EXPECT_DOUBLE_EQ(frame.X(), 20);
    EXPECT_DOUBLE_EQ(frame.Y(), 30);
    EXPECT_DOUBLE_EQ(frame.W(), 30);
    EXPECT_DOUBLE_EQ(frame.H(), 0.5);
}

// A card without a size cannot place a frame in cm: the frame gets 0, never an infinite percentage.
TEST_F(FrameCooTest, CmOnACardWithoutASizeGiveZero) {
    TFrameCoo frame;
    frame.LoadFromList({"2", "3", "10%", "4"}, Deck, 0, 0);
    EXPECT_EQ(frame.X(), 0);
    EXPECT_EQ(frame.Y(), 0);
    EXPECT_EQ(frame.W(), 10);
    EXPECT_EQ(frame.H(), 0);
    EXPECT_EQ(frame.ToText(), QStringLiteral("0%,0%,10%,0%"));
}

TEST_F(FrameCooTest, ToTextWritesXYWidthHeightWithAPointWhateverTheLocale) {
    const TLocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    TFrameCoo frame;
    frame.SetX(12.5);
    frame.SetY(100.0 / 3);
    frame.SetW(40);
    frame.SetH(0.25);
    EXPECT_EQ(frame.ToText(), QStringLiteral("12.5%,33.3333333333333%,40%,0.25%"));
    // Read back, the text gives the same frame (to the digits written).
    const TFrameCoo again = Load(frame.ToText().split(u','));
    EXPECT_DOUBLE_EQ(again.X(), 12.5);
    EXPECT_NEAR(again.Y(), 100.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(again.W(), 40);
    EXPECT_DOUBLE_EQ(again.H(), 0.25);
}

}  // namespace
}  // namespace tavomir
