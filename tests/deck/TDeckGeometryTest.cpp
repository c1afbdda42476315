// Deck coordinates and measures: units, percentages, zoom, ORIGIN and OVERSAMPLE to pixels and
// back, font sizes, and the cards that fit on a page.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "deck/CardCoordinates.h"
#include "deck/CountFitting.h"
#include "deck/TDeck.h"
#include "platform/ScreenResolution.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {
namespace {

// The default card: 6 x 9 cm at 300 DPI.
class TDeckGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the pixel sizes are derived from the settings, so they can be
        // computed only after the reset has put the defaults in place.
        deck.ResetDeckSettings();
        deck.UpdatePixelSizes();
        deck.ResetCounters();
    }

    // 254 DPI makes exactly 100 pixels a centimetre: 600 x 900 for the card.
    void UseHundredPixelsPerCm() {
        // Dpi is a plain setting and the stored pixel sizes do not follow it by themselves, so
        // UpdatePixelSizes has to run after the change.
        deck.Geometry().Dpi = 254;
        deck.UpdatePixelSizes();
    }

    TDeck deck;
};

TEST_F(TDeckGeometryTest, PixelSizesOfTheDefaultCard) {
    // 6 cm / 2.54 * 300 is 708.66 and 9 cm / 2.54 * 300 is 1062.99, both rounded to the nearest
    // pixel. With no canvas size given, the canvas gets the same pixel sizes as the card.
    EXPECT_EQ(deck.Geometry().CardPixelWidth, 709);
    EXPECT_EQ(deck.Geometry().CardPixelHeight, 1063);
    EXPECT_EQ(deck.Geometry().CanvasPixelWidth, 709);
    EXPECT_EQ(deck.Geometry().CanvasPixelHeight, 1063);
    UseHundredPixelsPerCm();
    EXPECT_EQ(deck.Geometry().CardPixelWidth, 600);
    EXPECT_EQ(deck.Geometry().CardPixelHeight, 900);
}

// One conversion to check. Arrange runs after the pixel sizes are computed, so a case that changes
// the canvas width must set the canvas pixel width as well. Expected is a double so that rounded
// and unrounded conversions can share the table.
struct TPixelCase {
    const char* Name;
    std::function<void(TDeck&)> Arrange;
    std::function<double(TDeck&)> Act;
    double Expected;
};

TEST_F(TDeckGeometryTest, LengthsToPixels) {
    // Positions add ORIGIN first and scale afterwards: with ZoomX 200 and an offset of 0.5, (1 +
    // 0.5) * 2 * 100 gives 300. Sizes leave the offset out. Canvas lengths use the canvas's own
    // ratio, 500 pixels / 10 cm = 50 per cm. Exact halves go to the even pixel, so 12.5 becomes 12
    // and 37.5 becomes 38. The way back divides by zoom and oversample: 300 / 100 / 2 = 1.5 cm.
    const std::vector<TPixelCase> cases = {
        {"1 cm", {}, [](TDeck& d) { return d.UnitToPixelX(false, 1); }, 100},
        {"10 mm", [](TDeck& d) { d.Geometry().Unit = UNIT_MM; }, [](TDeck& d) { return d.UnitToPixelX(false, 10); }, 100},
        {"1 inch", [](TDeck& d) { d.Geometry().Unit = UNIT_INCH; }, [](TDeck& d) { return d.UnitToPixelX(false, 1); }, 254},
        {"unknown unit as cm", [](TDeck& d) { d.Geometry().Unit = 7; }, [](TDeck& d) { return d.UnitToPixelX(false, 1); }, 100},
        {"ORIGIN offset", [](TDeck& d) { d.CardState().Origin.OriginX = 0.5; }, [](TDeck& d) { return d.UnitToPixelX(false, 1); }, 150},
        {"ORIGIN offset in mm", [](TDeck& d) { d.Geometry().Unit = UNIT_MM; d.CardState().Origin.OriginX = 5; },
         [](TDeck& d) { return d.UnitToPixelX(false, 10); }, 150},
        {"zoom", [](TDeck& d) { d.Geometry().ZoomX = 200; }, [](TDeck& d) { return d.UnitToPixelX(false, 1); }, 200},
        {"zoom scales the offset too", [](TDeck& d) { d.Geometry().ZoomX = 200; d.CardState().Origin.OriginX = 0.5; },
         [](TDeck& d) { return d.UnitToPixelX(false, 1); }, 300},
        {"oversample", [](TDeck& d) { d.Geometry().Oversample = 2; },
         [](TDeck& d) { return d.UnitToPixelX(false, 1); }, 200},
        {"half rounds down to even", {}, [](TDeck& d) { return d.UnitToPixelX(false, 0.125); }, 12},
        {"half rounds up to even", {}, [](TDeck& d) { return d.UnitToPixelX(false, 0.375); }, 38},
        {"unrounded", {}, [](TDeck& d) { return d.UnitToPixelXF(false, 0.125); }, 12.5},
        {"canvas ratio", [](TDeck& d) { d.Geometry().CanvasWidth = 10; d.Geometry().CanvasPixelWidth = 500; },
         [](TDeck& d) { return d.UnitToPixelX(true, 1); }, 50},
        {"card ratio beside a canvas",
         [](TDeck& d) { d.Geometry().CanvasWidth = 10; d.Geometry().CanvasPixelWidth = 500; },
         [](TDeck& d) { return d.UnitToPixelX(false, 1); }, 100},
        {"vertical with its own offset and zoom", [](TDeck& d) { d.CardState().Origin.OriginY = 0.25; d.Geometry().ZoomY = 200; d.CardState().Origin.OriginX = 9; },
         [](TDeck& d) { return d.UnitToPixelY(false, 1); }, 250},
        {"size ignores ORIGIN", [](TDeck& d) { d.CardState().Origin.OriginX = 0.5; }, [](TDeck& d) { return d.SizeToPixelX(false, 1); }, 100},
        {"size zoomed", [](TDeck& d) { d.Geometry().ZoomY = 50; }, [](TDeck& d) { return d.SizeToPixelY(false, 3); }, 150},
        {"size unrounded", [](TDeck& d) { d.Geometry().Oversample = 3; }, [](TDeck& d) { return d.SizeToPixelYF(false, 0.125); }, 37.5},
        {"pixels back to cm", [](TDeck& d) { d.Geometry().Oversample = 2; }, [](TDeck& d) { return d.PixelToUnitX(300); }, 1.5},
        {"pixels back to mm", [](TDeck& d) { d.Geometry().Unit = UNIT_MM; }, [](TDeck& d) { return d.PixelToUnitX(150); }, 15},
        {"pixels back without zoom", [](TDeck& d) { d.Geometry().ZoomY = 200; }, [](TDeck& d) { return d.PixelToUnitY(200); }, 1},
        {"pixels back ignore ORIGIN", [](TDeck& d) { d.CardState().Origin.OriginX = 3; }, [](TDeck& d) { return d.PixelToUnitX(100); }, 1},
    };
    for (const TPixelCase& c : cases) {
        // A new deck for each case keeps the unit, zoom or ORIGIN of one case from leaking into
        // the next.
        TDeck caseDeck;
        caseDeck.ResetDeckSettings();
        caseDeck.Geometry().Dpi = 254;
        caseDeck.UpdatePixelSizes();
        // Cases written with {} hold an empty std::function, and calling that would throw.
        if (c.Arrange) c.Arrange(caseDeck);
        EXPECT_DOUBLE_EQ(c.Act(caseDeck), c.Expected) << c.Name;
    }
}

TEST_F(TDeckGeometryTest, MillimetresGiveTheSamePixelAsCentimetres) {
    // At 300 DPI a centimetre is about 118.1 pixels, so both lengths must come out as 118.
    // Rounding one millimetre first, 11.8 to 12, would give 120 for ten of them.
    const int inCm = deck.UnitToPixelX(false, 1);
    deck.Geometry().Unit = UNIT_MM;
    EXPECT_EQ(deck.UnitToPixelX(false, 10), inCm);
}

// A coordinate text and its expected value in the deck's current unit, not in pixels.
struct TCoordCase {
    const char* Text;
    std::function<void(TDeck&)> Arrange;
    double Expected;
};

TEST_F(TDeckGeometryTest, CoordinateTexts) {
    // A percentage is taken of the card width, 6 cm, or of OriginWidth when that is set, then
    // divided by the zoom: 50% at ZoomX 200 is 3 / 2 = 1.5. On TARGET_CANVAS the canvas width is
    // used, and zoom and OriginWidth have no effect; the two layer targets still use the card.
    // OriginPercentX scales a text without a percentage as a whole, 2 to 1, while the expected 1.9
    // is 1 + 0.3 + 0.6, with one of the two percentages halved.
    const std::vector<TCoordCase> cases = {
        {"2.5", {}, 2.5},
        {"50%", {}, 3},
        {" 50% ", {}, 3},
        {"1+10%", {}, 1.6},
        {"10%+10%", {}, 1.2},
        {"{2+3}*2", {}, 10},
        {"{A*10}%", [](TDeck& d) { d.Run().Counters.Counters[0].Value = 5; }, 3},
        {"a*10%", [](TDeck& d) { d.Run().Counters.Counters[0].Value = 5; }, 3},
        {"100%-1", {}, 5},
        {"50%", [](TDeck& d) { d.Geometry().Unit = UNIT_MM; }, 30},
        {"50%", [](TDeck& d) { d.Geometry().Unit = UNIT_INCH; }, 3 / 2.54},
        {"50%", [](TDeck& d) { d.CardState().Origin.OriginWidth = 10; }, 5},
        {"50%", [](TDeck& d) { d.Geometry().ZoomX = 200; }, 1.5},
        {"50%", [](TDeck& d) { d.CardState().Origin.OriginPercentX = 50; }, 1.5},
        {"1+10%+10%", [](TDeck& d) { d.CardState().Origin.OriginPercentX = 50; }, 1.9},
        {"2", [](TDeck& d) { d.CardState().Origin.OriginPercentX = 50; }, 1},
        {"50%", [](TDeck& d) { d.CardState().TargetBitmap = TARGET_CANVAS; d.Geometry().CanvasWidth = 10; d.Geometry().ZoomX = 200; }, 5},
        {"50%", [](TDeck& d) { d.CardState().TargetBitmap = TARGET_CANVAS; d.Geometry().CanvasWidth = 10; d.CardState().Origin.OriginWidth = 2; }, 5},
        {"50%", [](TDeck& d) { d.CardState().TargetBitmap = TARGET_CARD_LAYER; d.Geometry().CanvasWidth = 10; }, 3},
        {"50%", [](TDeck& d) { d.CardState().TargetBitmap = TARGET_CANVAS_LAYER; d.Geometry().CanvasWidth = 10; }, 3},
    };
    for (const TCoordCase& c : cases) {
        TDeck caseDeck;
        caseDeck.ResetDeckSettings();
        caseDeck.UpdatePixelSizes();
        // The counters must be reset before Arrange, because some cases then set the first one,
        // which the texts read as A or a.
        caseDeck.ResetCounters();
        if (c.Arrange) c.Arrange(caseDeck);
        // Sums such as 1 + 10% have no exact binary value, so the comparison allows a tiny
        // difference.
        EXPECT_NEAR(caseDeck.ParseCoordX(QString::fromUtf8(c.Text)), c.Expected, 1e-12) << c.Text;
    }
}

TEST_F(TDeckGeometryTest, VerticalCoordinatesUseTheHeights) {
    EXPECT_DOUBLE_EQ(deck.ParseCoordY(QStringLiteral("50%")), 4.5);
    deck.CardState().Origin.OriginHeight = 4;
    deck.CardState().Origin.OriginPercentY = 50;
    // 50% of the ORIGIN height 4 is 2, and OriginPercentY halves it to 1.
    EXPECT_DOUBLE_EQ(deck.ParseCoordY(QStringLiteral("50%")), 1);
    deck.CardState().TargetBitmap = TARGET_CANVAS;
    deck.Geometry().CanvasHeight = 20;
    // The canvas height 20 now replaces the ORIGIN height, but OriginPercentY still applies: 20 *
    // 0.5 * 0.5 = 5.
    EXPECT_DOUBLE_EQ(deck.ParseCoordY(QStringLiteral("50%")), 5);
}

// ZOOM=200 makes the card 12 cm wide; "50%" is then 6 cm divided by the zoom, and the pixel
// conversion doubles it again: the middle of the card.
TEST_F(TDeckGeometryTest, ZoomedPercentageStaysInTheMiddle) {
    deck.Geometry().ZoomX = 200;
    deck.Geometry().ZoomY = 200;
    // The card must grow before the pixel sizes are computed, or CardPixelWidth would still
    // describe the 6 cm card.
    deck.ApplyZoomToCardSize();
    deck.UpdatePixelSizes();
    const double middle = deck.ParseCoordX(QStringLiteral("50%"));
    EXPECT_DOUBLE_EQ(middle, 3);
    // 12 cm at 300 DPI is 1417 pixels. The conversion takes 3 * 2 = 6 cm by the ratio 1417 / 12,
    // which is 708.5 and rounds to the even 708, the same as the integer division 1417 / 2.
    EXPECT_EQ(deck.UnitToPixelX(false, middle), deck.Geometry().CardPixelWidth / 2);
}

TEST_F(TDeckGeometryTest, EmptyParametersRepeatTheLastValue) {
    UseHundredPixelsPerCm();
    EXPECT_EQ(deck.ParsePosX(QStringLiteral("1"), false), 100);
    EXPECT_EQ(deck.ParsePosY(QStringLiteral("2"), false), 200);
    EXPECT_EQ(deck.ParseWidth(QStringLiteral("3"), false), 300);
    EXPECT_EQ(deck.ParseHeight(QStringLiteral("4"), false), 400);
    // This is a reference to the same deck, not a copy: the last values live in the deck's state
    // and so carry over from one script line to the next.
    TDeck& sameDeckNextLine = deck;
    EXPECT_EQ(sameDeckNextLine.ParsePosX(QString(), false), 100);
    EXPECT_EQ(sameDeckNextLine.ParsePosY(QString(), false), 200);
    EXPECT_EQ(sameDeckNextLine.ParseWidth(QString(), false), 300);
    EXPECT_EQ(sameDeckNextLine.ParseHeight(QString(), false), 400);
    // With the third argument true, an empty width means 0 instead of the last one, and a given
    // width is not remembered: LastWidth is still 300 after the 5.
    EXPECT_EQ(deck.ParseWidth(QString(), false, true), 0);
    EXPECT_EQ(deck.ParseWidth(QStringLiteral("5"), false, true), 500);
    EXPECT_EQ(deck.CardState().Carried.Remembered.LastWidth, 300);
    EXPECT_DOUBLE_EQ(ParseWidthF(deck.Geometry(), deck.CardState(), QStringLiteral("0.125"), false), 12.5);
    EXPECT_DOUBLE_EQ(deck.ParseHeightF(QStringLiteral("50%"), false), 450);
    // The unrounded parse of 50%, 450 pixels, has not replaced the remembered height of 400.
    EXPECT_EQ(deck.CardState().Carried.Remembered.LastHeight, 400);
}

TEST_F(TDeckGeometryTest, FontSizes) {
    const double screen = ScreenPixelsPerInch;
    // A plain number is scaled from screen to deck resolution: 10 * 300 / 96 = 31.25 pixels.
    EXPECT_DOUBLE_EQ(deck.ParseFontSize(QStringLiteral("10")), 10 * 300 / screen);
    // A percentage is taken of the card's pixel height, 1063, and stays unrounded. The same text
    // as a width refers to the 709 pixels across and is rounded, 70.9 to 71.
    EXPECT_DOUBLE_EQ(deck.ParseFontSize(QStringLiteral(" 10% ")), 106.3);
    EXPECT_EQ(deck.ParseWidth(QStringLiteral("10%"), false), 71);
    deck.Geometry().ZoomX = 200;
    deck.Geometry().Oversample = 2;
    // Zoom and oversample each double the size: 106.3 * 2 * 2 = 425.2.
    EXPECT_DOUBLE_EQ(deck.ParseFontSize(QStringLiteral("10%")), 425.2);
    deck.CardState().TargetBitmap = TARGET_CANVAS;
    deck.Geometry().CanvasPixelHeight = 2000;
    deck.CardState().Origin.OriginPercentX = 50;
    // On the canvas 10% of 2000 pixels is 200; ZoomX 200, Oversample 2 and OriginPercentX 50
    // together multiply it by eight.
    EXPECT_DOUBLE_EQ(deck.ParseFontSize(QStringLiteral("10%")), 1600);
    // The way back is 300 * 96 / 300. The zoom and oversample set above do not enter into it.
    EXPECT_DOUBLE_EQ(deck.FontSizeToPoints(300), screen);
}

TEST(ScreenResolution, HeadlessScreenHasNinetySixPixelsPerInch) {
    // The font size test uses the constant itself, so its value is pinned here; another value
    // would shift the size of every font given as a plain number.
    EXPECT_DOUBLE_EQ(ScreenPixelsPerInch, 96);
}

// GapsBetween counts gaps just between the items; without it, each item brings its own gap.
struct TFitCase {
    bool GapsBetween;
    bool Tolerance;
    double Size;
    double Gap;
    double Length;
    int Expected;
};

TEST(CountFitting, ItemsInALength) {
    // Size 6 with gap 1 in a length of 20 gives 3 with gaps between, as 3 * 6 + 2 * 1 = 20, but 2
    // when each item takes 7. At 19.9 the third no longer fits. Tolerance refuses the exact fit of
    // 3 * 6 in 18 when gaps lie between, yet accepts 3 * 7 in 21 in the other mode. A zero size
    // gives INT_MAX instead of a division by zero, and a negative length gives 0.
    const std::vector<TFitCase> cases = {
        {false, false, 6, 0, 19, 3},
        {false, true, 7, 0, 21, 3},
        {false, false, 6, 1, 20, 2},
        {true, false, 6, 0, 18, 3},
        {true, true, 6, 0, 18, 2},
        {true, false, 6, 1, 20, 3},
        {true, false, 6, 1, 19.9, 2},
        {true, false, 7, 0, 6, 0},
        {true, false, 0.1, 0, 1, 10},
        {true, false, 0, 0, 5, INT_MAX},
        {true, false, 0, 0, -1, 0},
    };
    for (const TFitCase& c : cases)
        EXPECT_EQ(CountFitting(c.GapsBetween, c.Tolerance, c.Size, c.Gap, c.Length), c.Expected)
            << c.Size << " " << c.Gap << " " << c.Length << " " << c.GapsBetween << c.Tolerance;
}

// A page setup and the columns and rows of cards expected on it.
struct TPageCase {
    const char* Name;
    std::function<void(TDeck&)> Arrange;
    int Across;
    int Down;
};

TEST_F(TDeckGeometryTest, CardsOnAPage) {
    // The results have a floor of one card, even for a card wider than the space. Margins of 1 cm
    // leave 19 cm of an A4 width: three cards with gaps of 0.5 need 18 + 1 = 19 and fit, with gaps
    // of 0.9 they need 19.8 and do not. Centred cards may use the full width, 3 * 7 = 21, unless
    // the space left at the sides, (21 - 18) / 2 = 1.5, is less than a given margin of 2.
    const std::vector<TPageCase> cases = {
        {"A4 portrait, default margins", {}, 3, 3},
        {"6.33 cm cards", [](TDeck& d) { d.Geometry().CardWidth = 6.33; }, 3, 3},
        {"a card as wide as the space", [](TDeck& d) { d.Geometry().CardWidth = 19; }, 1, 3},
        {"a card wider than the space", [](TDeck& d) { d.Geometry().CardWidth = 19.5; }, 1, 3},
        {"landscape", [](TDeck& d) { d.Page().PageOrientation = 0; }, 4, 2},
        {"unknown orientation", [](TDeck& d) { d.Page().PageOrientation = 5; d.Geometry().CardWidth = 1; }, 1, 1},
        {"page narrower than the margins", [](TDeck& d) { d.Page().PageWidth = 1.5; d.Page().PageHeight = 1.5; }, 1, 1},
        {"centred", [](TDeck& d) { d.Page().PageCenterH = true; d.Geometry().CardWidth = 7; }, 3, 3},
        {"gap within the right margin",
         [](TDeck& d) { d.Margins().MarginLeft = 1; d.Margins().MarginRight = 1; d.Gaps().GapX = 0.5; },
         3, 3},
        {"gap wider than the right margin",
         [](TDeck& d) { d.Margins().MarginLeft = 1; d.Margins().MarginRight = 1; d.Gaps().GapX = 2; },
         2, 3},
        {"given margins do not fit beside the gaps",
         [](TDeck& d) { d.Margins().MarginLeft = 1; d.Margins().MarginRight = 1; d.Gaps().GapX = 0.9; }, 2, 3},
        {"centred cards leave too little for the margins",
         [](TDeck& d) { d.Page().PageCenterH = true; d.Margins().MarginLeft = 2; d.Margins().MarginRight = 2; }, 2, 3},
        {"vertical margins and gap",
         [](TDeck& d) { d.Margins().MarginTop = 0; d.Margins().MarginBottom = 0; d.Gaps().GapY = 0.3; },
         3, 3},
        {"vertical centring", [](TDeck& d) { d.Page().PageCenterV = true; d.Geometry().CardHeight = 9.9; }, 3, 3},
    };
    for (const TPageCase& c : cases) {
        TDeck caseDeck;
        // No pixel sizes are updated here, since the counts come from the page and card measures
        // in centimetres.
        caseDeck.ResetDeckSettings();
        if (c.Arrange) c.Arrange(caseDeck);
        EXPECT_EQ(caseDeck.CardsAcross(), c.Across) << c.Name;
        EXPECT_EQ(caseDeck.CardsDown(), c.Down) << c.Name;
    }
}

}  // namespace
}  // namespace tavomir
