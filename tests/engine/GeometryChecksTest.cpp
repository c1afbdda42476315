// The checks of the deck and card geometry directives, run through the directive checker: what
// they record on the deck, the warnings they give and the lines they disable.
#include "engine/PassTestSupport.h"
#include "support/TRecordingMainWindow.h"
#include "vocabulary/ScriptNumbers.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Runs scripts of size, resolution, canvas and card count directives through the directive checker
// and reads the results from the deck. Check covers the usual case: it replaces the script and
// runs the checker, but keeps the deck, so a second call in a test starts from what the first one
// stored. Tables of cases use a separate run for each case, so that the log holds one case's
// messages. The window in the fixture supplies the bookmarks and the quiet setting that some
// checks depend on.
class GeometryChecksTest : public TPassTest {
protected:
    GeometryChecksTest() {
        Deck.ResetDeckSettings();
    }
    void Check(const QStringList& lines) {
        SetScript(lines);
        Engine.CheckDirectiveParameters(Run);
    }

    TRecordingMainWindow Window;
    // Follows Window in the declarations because it is built from it, and so also ends before it.
    TStepRolesScope StepRoles{Engine, TWindowRoles::Of(Window)};
};

TEST_F(GeometryChecksTest, SizesResolutionAndUnitAreRecordedInScriptOrder) {
    // Sizes are stored in centimetres, converted with the unit in force on their own line. The
    // canvas of 100 mm becomes 10 and stays so after the change to inches; the second card size
    // gives 2.5 x 2.54 = 6.35 and 3.5 x 2.54 = 8.89. The resolution is cut to a whole number, not
    // rounded.
    Check({QStringLiteral("UNIT=mm"), QStringLiteral("CARDSIZE=63,88"), QStringLiteral("CANVASSIZE=100,{50*2}"),
           QStringLiteral("DPI=299.9"), QStringLiteral("OVERSAMPLE=2"), QStringLiteral("UNIT=inch"),
           QStringLiteral("CARDSIZE=2.5,3.5")});
    const TDeckGeometry& geometry = Deck.Geometry();
    EXPECT_DOUBLE_EQ(geometry.CardWidth, 6.35);
    EXPECT_DOUBLE_EQ(geometry.CardHeight, 8.89);
    EXPECT_DOUBLE_EQ(geometry.CanvasWidth, 10.0);
    EXPECT_DOUBLE_EQ(geometry.CanvasHeight, 10.0);
    EXPECT_EQ(geometry.Dpi, 299);
    EXPECT_EQ(geometry.Unit, UNIT_INCH);
    EXPECT_DOUBLE_EQ(geometry.Oversample, 2.0);
    EXPECT_TRUE(Logged().isEmpty());
    // The first CARDSIZE line keeps bookmark 2.
    EXPECT_EQ(Window.BookmarkLine(2), 2);
}

TEST_F(GeometryChecksTest, WarningsNameTheBadValueAndDisableTheLine) {
    struct TCase {
        const char* Line;
        const char* Message;
    };
    const TCase cases[] = {
        {"CARDSIZE=5cm,8", "1: Invalid expression <5cm>"},
        {"UNIT=feet", "1: Invalid unit <feet>, only CM/MM/INCH are accepted"},
        {"DPI=high", "1: Invalid value <high>"},
        {"OVERSAMPLE=-2", "1: Invalid oversample value (only positive numbers allowed): -2"},
        {"CANVAS=1-x", "1: CANVAS: wrong range <1-x>"},
        {"CANVAS=1-3,HX", "1: Invalid CANVAS flags <HX>, only H/V are accepted"},
        {"CANVASWORK=\"a\"", "1: CANVASWORK: wrong range <a>"},
        {"DEPTH=1-x,8", "1: Wrong range <1-x>"},
        {"DEPTH=0,x", "1: Invalid expression <x>"},
        {"ORIGIN=0,x?,0", "1: Invalid expression <x?>"},
        {"ORIGIN=0,0,0,10,10,x,1", "1: Invalid expression <x>"},
    };
    for (const TCase& test : cases) {
        TSeparateRun separate(Deck);
        SetScript({QString::fromUtf8(test.Line)});
        separate.Engine.CheckDirectiveParameters(separate.Run);
        EXPECT_EQ(separate.Logged().value(0), QString::fromUtf8(test.Message)) << test.Line;
        // A bad line is disabled by a quote put in front; its text is otherwise unchanged.
        EXPECT_EQ(Deck.ScriptLines().value(0).Text, u'\'' + QString::fromUtf8(test.Line)) << test.Line;
    }
}

TEST_F(GeometryChecksTest, ValuesThatAreNoValuesArePassedOverSilently) {
    // A resolution of 0.5 has no whole part, so 300 stays. The two zoom values are judged apart:
    // the 0 is dropped and X stays 100, while Y takes 200. OVERSAMPLE=many gives no message,
    // although a negative number does.
    Check({QStringLiteral("DPI=0.5"), QStringLiteral("OVERSAMPLE=many"), QStringLiteral("ZOOM=0,200"),
           QStringLiteral("CARDS=some")});
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(Deck.Geometry().Dpi, 300);
    EXPECT_DOUBLE_EQ(Deck.Geometry().Oversample, 1.0);
    EXPECT_DOUBLE_EQ(Deck.Geometry().ZoomX, 100.0);
    EXPECT_DOUBLE_EQ(Deck.Geometry().ZoomY, 200.0);
    EXPECT_FALSE(Deck.Cards().CardCountFixed);
}

// Such a card fits a page without end: the cards per page the checker works out after the last
// line must not overflow.
TEST_F(GeometryChecksTest, ACardWithoutWidthIsTakenAsWritten) {
    Check({QStringLiteral("CARDSIZE=0,5"), QStringLiteral("ORIGIN=1-2,0,0")});
    EXPECT_DOUBLE_EQ(Deck.Geometry().CardWidth, 0.0);
    EXPECT_DOUBLE_EQ(Deck.Geometry().CardHeight, 5.0);
    // The count comes from the range 1-2 of the ORIGIN line.
    EXPECT_EQ(Deck.Cards().CardCount, 2);
}

TEST_F(GeometryChecksTest, ASingleZoomValueZoomsBothWays) {
    Check({QStringLiteral("ZOOM=150")});
    EXPECT_DOUBLE_EQ(Deck.Geometry().ZoomX, 150.0);
    EXPECT_DOUBLE_EQ(Deck.Geometry().ZoomY, 150.0);
}

TEST_F(GeometryChecksTest, CardsTakesAnExpressionAndFixesTheCount) {
    Deck.AddLabel(QStringLiteral("[N]"), QStringLiteral("4"));
    Check({QStringLiteral("CARDS={3*2}")});
    EXPECT_TRUE(Deck.Cards().CardCountFixed);
    // The braces are computed before the count is stored: 3 * 2 = 6.
    EXPECT_EQ(Deck.Cards().CardTotal, 6);
}

TEST_F(GeometryChecksTest, DepthIsStoredOnlyForTheCanvas) {
    // The range starts at 1 and leaves out card 0, the canvas, so the depth stays 3. Its upper end
    // still raises the number of cards to 10.
    Check({QStringLiteral("DEPTH=1-10,8")});
    EXPECT_EQ(Deck.Geometry().DeckDepth, 3);
    EXPECT_EQ(Deck.Cards().CardTotal, 10);
    // With 0 in the range the same depth value is now stored.
    Check({QStringLiteral("DEPTH=0-10,8")});
    EXPECT_EQ(Deck.Geometry().DeckDepth, 1);
}

TEST_F(GeometryChecksTest, CanvasFlagsCountEvenAfterABadRange) {
    // The range is refused, but the flags behind it are read all the same, in lower case too.
    Check({QStringLiteral("CANVAS=1-x,hv")});
    EXPECT_TRUE(Deck.Cards().CanvasCenterH);
    EXPECT_TRUE(Deck.Cards().CanvasCenterV);
    // Ranges are kept as text, without their quotes. The number of cards follows the highest card
    // named by either line, here 7 and not 4.
    Check({QStringLiteral("CANVAS=2-4"), QStringLiteral("CANVASWORK=\"1-7\"")});
    EXPECT_EQ(Deck.Cards().CanvasRange, QStringLiteral("2-4"));
    EXPECT_EQ(Deck.Cards().CanvasWorkRange, QStringLiteral("1-7"));
    EXPECT_EQ(Deck.Cards().CardTotal, 7);
}

TEST_F(GeometryChecksTest, AQuickBuildKeepsItsOversampling) {
    // Has to come before Check, since the checker looks at the window while it reads the
    // OVERSAMPLE line.
    Window.SetQuiet(true);
    Check({QStringLiteral("OVERSAMPLE=3")});
    EXPECT_DOUBLE_EQ(Deck.Geometry().Oversample, 1.0);
}

// A card or canvas bitmap of gigabytes is refused before the build makes it, against the line
// that set the size, the resolution or the oversampling last; the ones every deck uses pass.
TEST_F(GeometryChecksTest, BitmapsPastTheBudgetMakeTheDeckInvalid) {
    struct TCase {
        QStringList Lines;
        const char* Message;  // nothing for a deck that stays valid
    };
    // The cases lie close to the limit on both sides. A 6 x 9 card at 300 dpi is 709 x 1063
    // pixels; times 8 that is about 48 megapixels and passes, times 10 about 75 and fails. A 60 cm
    // square gives 7087 x 7087, just over 50. The pixels are rounded before the oversampling is
    // applied, hence 7090 and not 7087 in the last but one message. The enormous width must come
    // out as a large number and not wrap around to a small one that would pass.
    const TCase cases[] = {
        {{"CARDSIZE=6.3,8.8", "DPI=300"}, nullptr},
        {{"CARDSIZE=6,9", "DPI=300", "OVERSAMPLE=8"}, nullptr},
        {{"UNIT=mm", "CARDSIZE=420,297", "DPI=300"}, nullptr},
        {{"CARDSIZE=60,60", "DPI=300"}, "2: Card size 7087 x 7087 pixels is over the limit of 50 megapixels"},
        {{"CARDSIZE=150,150", "DPI=300"}, "2: Card size 17717 x 17717 pixels is over the limit of 50 megapixels"},
        {{"DPI=300", "CARDSIZE=1000000000000000000000000000000,9"},
         "2: Card size 118110236220472449268707951116288 x 1063 pixels is over the limit of 50 megapixels"},
        {{"CARDSIZE=6,9", "DPI=10000"}, "2: Card size 23622 x 35433 pixels is over the limit of 50 megapixels"},
        {{"CARDSIZE=6,9", "DPI=300", "OVERSAMPLE=10"},
         "3: Card size 7090 x 10630 pixels is over the limit of 50 megapixels"},
        {{"CARDSIZE=6,9", "DPI=300", "CANVASSIZE=100,100"},
         "3: Canvas size 11811 x 11811 pixels is over the limit of 50 megapixels"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Lines.join(u' ').toStdString());
        // A deck for each case, because a size, resolution or canvas left by the one before would
        // change the result.
        TDeck deck;
        deck.ResetDeckSettings();
        deck.SetScriptLines(NumberedScriptLines(test.Lines));
        TSeparateRun separate(deck);
        separate.Engine.CheckDirectiveParameters(separate.Run);
        EXPECT_EQ(separate.Run.StillValid, test.Message == nullptr);
        // A refused deck logs exactly one message, and a valid one logs nothing.
        EXPECT_EQ(separate.Logged(), test.Message ? QStringList{QString::fromUtf8(test.Message)} : QStringList{});
    }
}

}  // namespace
