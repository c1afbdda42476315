// The deck's properties: the values a new tab and every validation start from.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "deck/TDeck.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {
namespace {

// Checks which properties each of the deck's resets sets and which it leaves alone. Two tables
// pair a property's name with a function that reads it and the value ResetDeckSettings gives it;
// one table holds numbers, the other texts. The tests run these tables against a new deck and
// against a deck whose properties were all changed beforehand. ResetForValidation covers a
// different set of properties and is checked field by field. The last tests cover the zoom, the
// clearing of the fold texts and the flags for a valid and built deck.
struct TNumberCase {
    const char* Name;
    std::function<double(const TDeck&)> Read;
    double Expected;
};

// The same as the number case for properties held as text. Expected is UTF-8 and is converted to a
// QString for the comparison.
struct TTextCase {
    const char* Name;
    std::function<QString(const TDeck&)> Read;
    const char* Expected;
};

// The value of every property that the reset sets, other than the expression delimiters.
const std::vector<TNumberCase>& ResetNumbers() {
    // Built once, on the first call, and shared by the tests afterwards. Switches and whole
    // numbers are read as double too, so a switch that is off is expected as 0 and one that is on,
    // such as FoldHorizontal, as 1.
    static const std::vector<TNumberCase> cases = {
        {"CardWidth", [](const TDeck& d) { return d.Geometry().CardWidth; }, 6},
        {"CardHeight", [](const TDeck& d) { return d.Geometry().CardHeight; }, 9},
        {"CanvasWidth", [](const TDeck& d) { return d.Geometry().CanvasWidth; }, 6},
        {"CanvasHeight", [](const TDeck& d) { return d.Geometry().CanvasHeight; }, 9},
        {"Dpi", [](const TDeck& d) { return d.Geometry().Dpi; }, 300},
        {"Unit", [](const TDeck& d) { return d.Geometry().Unit; }, UNIT_CM},
        {"ZoomX", [](const TDeck& d) { return d.Geometry().ZoomX; }, 100},
        {"ZoomY", [](const TDeck& d) { return d.Geometry().ZoomY; }, 100},
        {"OriginWidth", [](const TDeck& d) { return d.CardState().Origin.OriginWidth; }, 0},
        {"OriginHeight", [](const TDeck& d) { return d.CardState().Origin.OriginHeight; }, 0},
        {"Depth", [](const TDeck& d) { return d.CardState().ImageOutput.Depth; }, 3},
        {"DeckDepth", [](const TDeck& d) { return d.Geometry().DeckDepth; }, 3},
        {"PageWidth", [](const TDeck& d) { return d.Page().PageWidth; }, 21},
        {"PageHeight", [](const TDeck& d) { return d.Page().PageHeight; }, 29.7},
        {"PageOrientation", [](const TDeck& d) { return d.Page().PageOrientation; }, 1},
        {"PageCenterH", [](const TDeck& d) { return d.Page().PageCenterH; }, 0},
        {"PageCenterV", [](const TDeck& d) { return d.Page().PageCenterV; }, 0},
        {"PageCenterNoEdges", [](const TDeck& d) { return d.Page().PageCenterNoEdges; }, 0},
        {"PageMirrorMargins", [](const TDeck& d) { return d.Page().PageMirrorMargins; }, 0},
        {"PageGuideHalf", [](const TDeck& d) { return d.Page().PageGuideHalf; }, 0},
        {"PageEdgesOverGuides", [](const TDeck& d) { return d.Page().PageEdgesOverGuides; }, 0},
        {"PageEdgeColored", [](const TDeck& d) { return d.Page().PageEdgeColored; }, 0},
        {"PageEdgeLeft", [](const TDeck& d) { return d.Page().PageEdgeLeft; }, 0},
        {"PageEdgeRight", [](const TDeck& d) { return d.Page().PageEdgeRight; }, 0},
        {"PageEdgeTop", [](const TDeck& d) { return d.Page().PageEdgeTop; }, 0},
        {"PageEdgeBottom", [](const TDeck& d) { return d.Page().PageEdgeBottom; }, 0},
        {"MarginLeft", [](const TDeck& d) { return d.Margins().MarginLeft; }, -1},
        {"MarginRight", [](const TDeck& d) { return d.Margins().MarginRight; }, -1},
        {"MarginTop", [](const TDeck& d) { return d.Margins().MarginTop; }, -1},
        {"MarginBottom", [](const TDeck& d) { return d.Margins().MarginBottom; }, -1},
        {"OddOffsetX", [](const TDeck& d) { return d.Margins().OddOffsetX; }, 0},
        {"OddOffsetY", [](const TDeck& d) { return d.Margins().OddOffsetY; }, 0},
        {"EvenOffsetX", [](const TDeck& d) { return d.Margins().EvenOffsetX; }, 0},
        {"EvenOffsetY", [](const TDeck& d) { return d.Margins().EvenOffsetY; }, 0},
        {"GapX", [](const TDeck& d) { return d.Gaps().GapX; }, 0},
        {"GapY", [](const TDeck& d) { return d.Gaps().GapY; }, 0},
        {"GapFill", [](const TDeck& d) { return d.Gaps().GapFill; }, 0},
        {"GapGuideType", [](const TDeck& d) { return d.Gaps().GapGuideType; }, 0},
        {"GapGuideCount", [](const TDeck& d) { return d.Gaps().GapGuideCount; }, -1},
        {"GapGuideThickness", [](const TDeck& d) { return d.Gaps().GapGuideThickness; }, -1},
        {"BorderType", [](const TDeck& d) { return d.Border().BorderType; }, 0},
        {"BorderColor", [](const TDeck& d) { return d.Border().BorderColor; }, 0},
        {"BorderGuideType", [](const TDeck& d) { return d.Border().BorderGuideType; }, 0},
        {"BorderGuideOffsetX", [](const TDeck& d) { return d.Border().BorderGuideOffsetX; }, 0},
        {"BorderGuideOffsetY", [](const TDeck& d) { return d.Border().BorderGuideOffsetY; }, 0},
        {"BorderGuideCount", [](const TDeck& d) { return d.Border().BorderGuideCount; }, 0},
        {"BorderGapOffsetX", [](const TDeck& d) { return d.Border().BorderGapOffsetX; }, 0},
        {"BorderGapOffsetY", [](const TDeck& d) { return d.Border().BorderGapOffsetY; }, 0},
        {"BorderGuideThickness", [](const TDeck& d) { return d.Border().BorderGuideThickness; }, 0},
        {"FoldHorizontal", [](const TDeck& d) { return d.Fold().FoldHorizontal; }, 1},
        {"FoldReversed", [](const TDeck& d) { return d.Fold().FoldReversed; }, 0},
        {"FoldAdjustGap", [](const TDeck& d) { return d.Fold().FoldAdjustGap; }, 0},
        {"HtmlBackgroundFactor", [](const TDeck& d) { return d.TextExpressions().HtmlBackgroundFactor; }, 1},
        {"HtmlFontFactor", [](const TDeck& d) { return d.TextExpressions().HtmlFontFactor; }, 1},
        {"HtmlSizeFactor", [](const TDeck& d) { return d.TextExpressions().HtmlSizeFactor; }, 1},
    };
    return cases;
}

// An empty expected text means that the reset has to empty the property, not that it is left
// unchecked.
const std::vector<TTextCase>& ResetTexts() {
    static const std::vector<TTextCase> cases = {
        {"PageBreakRange", [](const TDeck& d) { return d.Cards().PageBreakRange; }, ""},
        {"PaperColors", [](const TDeck& d) { return d.Page().PaperColors; }, "#FFFFFF"},
        {"PageEdgeColors", [](const TDeck& d) { return d.Page().PageEdgeColors; }, "#FFFFFF"},
        {"GapGuideColors", [](const TDeck& d) { return d.Gaps().GapGuideColors; }, "#000000"},
        {"GapCrossSize", [](const TDeck& d) { return d.Gaps().GapCrossSize; }, ""},
        {"BorderThickness", [](const TDeck& d) { return d.Border().BorderThickness; }, ""},
        {"BorderGuideColors", [](const TDeck& d) { return d.Border().BorderGuideColors; }, "#000000"},
        {"BorderMarkSize", [](const TDeck& d) { return d.Border().BorderMarkSize; }, ""},
        {"RtfExprStart", [](const TDeck& d) { return d.TextExpressions().RtfExprStart; }, "{{"},
        {"RtfExprEnd", [](const TDeck& d) { return d.TextExpressions().RtfExprEnd; }, "}}"},
    };
    return cases;
}

// Sets every property that the reset touches to a value it never gives.
void DisturbResetProperties(TDeck& deck) {
    // Has to be kept in step with the two tables. A property listed there but not changed here
    // would still hold the value of the first reset, and the test would pass even if the second
    // reset skipped it.
    deck.Cards().PageBreakRange = QStringLiteral("1-3");
    deck.Geometry().CardWidth = 2.5;
    deck.Geometry().CardHeight = 3.5;
    deck.Geometry().CanvasWidth = 20;
    deck.Geometry().CanvasHeight = 30;
    deck.Geometry().Dpi = 150;
    deck.Geometry().Unit = UNIT_INCH;
    deck.Geometry().ZoomX = 50;
    deck.Geometry().ZoomY = 70;
    deck.CardState().Origin.OriginWidth = 4;
    deck.CardState().Origin.OriginHeight = 5;
    deck.CardState().ImageOutput.Depth = 1;
    deck.Geometry().DeckDepth = 2;
    deck.Page().PageWidth = 10;
    deck.Page().PageHeight = 12;
    deck.Page().PageOrientation = 0;
    // The reset turns these switches off, so they are turned on here; FoldHorizontal, which the
    // reset turns on, is turned off further down.
    deck.Page().PageCenterH = true;
    deck.Page().PageCenterV = true;
    deck.Page().PageCenterNoEdges = true;
    deck.Page().PageMirrorMargins = true;
    deck.Page().PageGuideHalf = 4;
    deck.Page().PageEdgesOverGuides = true;
    deck.Page().PaperColors = QStringLiteral("#FF0000|#00FF00");
    deck.Page().PageEdgeColored = true;
    deck.Page().PageEdgeColors = QStringLiteral("#0000FF");
    deck.Page().PageEdgeLeft = 1;
    deck.Page().PageEdgeRight = 1;
    deck.Page().PageEdgeTop = 1;
    deck.Page().PageEdgeBottom = 1;
    // The reset gives -1 for a margin, not 0, so any size from 0 upward would show that a margin
    // was missed.
    deck.Margins().MarginLeft = 2;
    deck.Margins().MarginRight = 2;
    deck.Margins().MarginTop = 2;
    deck.Margins().MarginBottom = 2;
    deck.Margins().OddOffsetX = 0.5;
    deck.Margins().OddOffsetY = 0.5;
    deck.Margins().EvenOffsetX = 0.5;
    deck.Margins().EvenOffsetY = 0.5;
    deck.Gaps().GapX = 0.3;
    deck.Gaps().GapY = 0.3;
    deck.Gaps().GapFill = true;
    deck.Gaps().GapGuideType = 7;
    deck.Gaps().GapGuideColors = QStringLiteral("#FF0000");
    deck.Gaps().GapCrossSize = QStringLiteral("0.5");
    deck.Gaps().GapGuideCount = 3;
    deck.Gaps().GapGuideThickness = 0.1;
    deck.Border().BorderType = 2;
    deck.Border().BorderColor = 0x00FF00;
    deck.Border().BorderThickness = QStringLiteral("0.1");
    deck.Border().BorderGuideType = 4;
    deck.Border().BorderGuideColors = QStringLiteral("#00FF00");
    deck.Border().BorderMarkSize = QStringLiteral("0.4");
    deck.Border().BorderGuideOffsetX = 0.2;
    deck.Border().BorderGuideOffsetY = 0.2;
    deck.Border().BorderGuideCount = 2;
    deck.Border().BorderGapOffsetX = 0.2;
    deck.Border().BorderGapOffsetY = 0.2;
    deck.Border().BorderGuideThickness = 0.05;
    deck.Fold().FoldHorizontal = false;
    deck.Fold().FoldReversed = true;
    deck.Fold().FoldAdjustGap = true;
    deck.TextExpressions().HtmlBackgroundFactor = 2;
    deck.TextExpressions().HtmlFontFactor = 2;
    deck.TextExpressions().HtmlSizeFactor = 2;
    deck.TextExpressions().RtfExprStart = QStringLiteral("<");
    deck.TextExpressions().RtfExprEnd = QStringLiteral(">");
}

// Every check is an EXPECT, so one wrong property does not hide the next, and the name printed
// with it tells which row of the table failed.
void ExpectResetValues(const TDeck& deck) {
    for (const TNumberCase& c : ResetNumbers()) EXPECT_DOUBLE_EQ(c.Read(deck), c.Expected) << c.Name;
    for (const TTextCase& c : ResetTexts()) EXPECT_EQ(c.Read(deck), QString::fromUtf8(c.Expected)) << c.Name;
}

// Starts from a new deck, where numbers such as the page width are still 0, so the reset has to
// supply the values itself.
TEST(TDeckProperties, ResetGivesTheStartingCardAndPage) {
    TDeck deck;
    deck.ResetDeckSettings();
    ExpectResetValues(deck);
}

TEST(TDeckProperties, ResetPutsBackEveryPropertyItSets) {
    TDeck deck;
    deck.ResetDeckSettings();
    DisturbResetProperties(deck);
    // The second reset meets properties that are already filled with other values. A reset that
    // only filled in empty or zero properties would pass the test above and fail here.
    deck.ResetDeckSettings();
    ExpectResetValues(deck);
}

// Only PAGE and GAP lines set these switches, the FOLD texts and the document; the reset keeps
// them and every collection.
TEST(TDeckProperties, ResetLeavesOtherPropertiesAndCollections) {
    TDeck deck;
    // Each value set from here on differs from what a plain reset to a new deck would leave, so
    // keeping it can be told from never having set it.
    deck.Page().PageNoGuidesEven = true;
    deck.Page().PageNoGuidesOdd = true;
    deck.Gaps().GapLineHorizontal = true;
    deck.Gaps().GapLineVertical = true;
    deck.Fold().FoldFrontRange = QStringLiteral("1-9");
    deck.SetFileName(QStringLiteral("/tmp/deck.tvm"));
    // Oversample and OriginX survive this reset, but ResetForValidation puts them back to 1 and 0.
    // The two resets are not interchangeable.
    deck.Geometry().Oversample = 2;
    deck.CardState().Origin.OriginX = 1.5;
    deck.Cards().CardCount = 40;
    // Inserting at the current size appends the line, which also works while the script is still
    // empty.
    deck.InsertScriptLine(deck.ScriptLines().size(), TScriptLine{QStringLiteral("CARDS=40"), QStringLiteral("1")});
    deck.ResetDeckSettings();
    EXPECT_TRUE(deck.Page().PageNoGuidesEven);
    EXPECT_TRUE(deck.Page().PageNoGuidesOdd);
    EXPECT_TRUE(deck.Gaps().GapLineHorizontal);
    EXPECT_TRUE(deck.Gaps().GapLineVertical);
    EXPECT_EQ(deck.Fold().FoldFrontRange, QStringLiteral("1-9"));
    EXPECT_EQ(deck.Document().FileName, QStringLiteral("/tmp/deck.tvm"));
    EXPECT_EQ(deck.Geometry().Oversample, 2);
    // The reset works field by field inside a group: OriginWidth and OriginHeight in the same
    // Origin are set to 0, while OriginX keeps its 1.5.
    EXPECT_EQ(deck.CardState().Origin.OriginX, 1.5);
    EXPECT_EQ(deck.Cards().CardCount, 40);
    EXPECT_EQ(deck.ScriptLines().size(), 1);
}

// Construction alone leaves zeros and empty texts, not the starting values: the page width is 0
// instead of 21, a margin 0 instead of -1, the HTML font factor 0 instead of 1. ResetDeckSettings
// has to run before code that counts on those values.
TEST(TDeckProperties, NewDeckHasNoExpressionDelimitersUntilReset) {
    TDeck deck;
    EXPECT_TRUE(deck.TextExpressions().HtmlExprStart.isEmpty());
    EXPECT_TRUE(deck.TextExpressions().RtfExprStart.isEmpty());
    EXPECT_EQ(deck.TextExpressions().HtmlFontFactor, 0);
    EXPECT_EQ(deck.Page().PageWidth, 0);
    EXPECT_EQ(deck.Margins().MarginLeft, 0);
    EXPECT_FALSE(deck.Fold().FoldHorizontal);
}

TEST(TDeckProperties, ValidationStartPutsBackTheValuesOfANewDeck) {
    TDeck deck;
    // The deck gets its ordinary starting values first, then every field checked below is moved
    // away from the value that the validation start should give it.
    deck.ResetDeckSettings();
    deck.Cards().CardCount = 12;
    // Only this count is put back. LinkedCardCount, set to the same 30 further down, has to
    // survive, so the two must not be treated as one.
    deck.Cards().LastLinkedCardCount = 30;
    deck.Cards().ValidatedCardTotal = 14;
    deck.CardState().AutoRangeEnd = 8;
    // The end of the automatic range is held both as a number and as an expression, and the two
    // have to be put back together.
    deck.CardState().AutoRangeEndExpr = QStringLiteral("8");
    deck.Cards().RenderRange = QStringLiteral("2-3");
    deck.Cards().RenderGiven = true;
    deck.Cards().CanvasRange = QStringLiteral("1");
    deck.Cards().CanvasCenterH = true;
    deck.Cards().CanvasCenterV = true;
    deck.Cards().CanvasWorkRange = QStringLiteral("4");
    deck.Cards().NoBorderRange = QStringLiteral("5");
    deck.Cards().PrintDuplex = true;
    deck.Cards().PrintFold = true;
    deck.Cards().PrintCompare = true;
    deck.Cards().CompareScript = QStringLiteral("other.tvm");
    deck.CardState().Origin.RangeOffset = 10;
    deck.Cards().FlipReturnCard = 3;
    deck.Geometry().Oversample = 4;
    deck.CardState().Origin.OriginX = 1;
    deck.CardState().Origin.OriginY = 2;
    deck.CardState().Origin.OriginPercentX = 50;
    deck.CardState().Origin.OriginPercentY = 60;
    deck.SetLastObjectRect(TRectLTRB{1, 2, 3, 4});
    deck.SetLastObjectRectSet(true);
    deck.SetIfState(QStringLiteral("1"));
    deck.SetSelectState(QStringLiteral("2"));
    deck.Flow().Threads = 4;
    // StoreCards starts out as true, unlike the other switches here, so it is changed to false to
    // make the difference visible.
    deck.Flow().StoreCards = false;
    deck.Flow().HasTable = true;
    deck.Flow().UsesRichText = true;
    deck.Flow().HasWarnings = true;
    // Not put back by a validation start:
    deck.Cards().LinkedCardCount = 30;
    deck.SetFirstCard(5);
    deck.SetLastCard(9);
    deck.CardState().LoopCount = 3;
    deck.Flow().LabelMerge = true;
    deck.Flow().FrameReferenceText = QStringLiteral("<A>");

    deck.ResetForValidation();
    const TDeckCards& cards = deck.Cards();
    EXPECT_EQ(cards.CardCount, 0);
    EXPECT_EQ(cards.LastLinkedCardCount, 0);
    EXPECT_EQ(cards.ValidatedCardTotal, 0);
    const TCardState& state = deck.CardState();
    EXPECT_EQ(state.AutoRangeEnd, 0);
    // The expression goes back to the text "0", which agrees with the number 0 above; it does not
    // become empty like the range texts below.
    EXPECT_EQ(state.AutoRangeEndExpr, QStringLiteral("0"));
    EXPECT_TRUE(cards.RenderRange.isEmpty());
    EXPECT_FALSE(cards.RenderGiven);
    EXPECT_TRUE(cards.CanvasRange.isEmpty());
    EXPECT_FALSE(cards.CanvasCenterH || cards.CanvasCenterV);
    EXPECT_TRUE(cards.CanvasWorkRange.isEmpty());
    EXPECT_TRUE(cards.NoBorderRange.isEmpty());
    EXPECT_FALSE(cards.PrintDuplex || cards.PrintFold || cards.PrintCompare);
    EXPECT_TRUE(cards.CompareScript.isEmpty());
    // The range offset belongs to the origin and has to be cleared with it; the 10 set above must
    // not carry over into the next validation.
    EXPECT_EQ(state.Origin.RangeOffset, 0);
    EXPECT_EQ(cards.FlipReturnCard, 0);
    const TDeckGeometry& geometry = deck.Geometry();
    // Oversample goes back to 1 and not to 0, the neutral value for a factor.
    EXPECT_EQ(geometry.Oversample, 1);
    EXPECT_EQ(state.Origin.OriginX, 0);
    EXPECT_EQ(state.Origin.OriginY, 0);
    // The origin's percentages go back to 100, while its offsets go back to 0.
    EXPECT_EQ(state.Origin.OriginPercentX, 100);
    EXPECT_EQ(state.Origin.OriginPercentY, 100);
    const TRememberedPlaces& places = state.Carried.Remembered;
    // The sides were set to 1, 2, 3 and 4, a sum of 10; with all four cleared the sum is 0.
    EXPECT_EQ(places.LastObjectRect.Left + places.LastObjectRect.Top + places.LastObjectRect.Right +
                  places.LastObjectRect.Bottom,
              0);
    // The flag has its own check, since a rectangle of zeros alone does not say whether one has
    // been remembered.
    EXPECT_FALSE(places.LastObjectRectSet);
    const TDeckFlow& flow = deck.Flow();
    // IF and SELECT states are kept as texts, and empty is their starting value. The "1" and "2"
    // set above must not decide conditions in the next validation.
    EXPECT_TRUE(state.Carried.Conditions.IfState.isEmpty());
    EXPECT_TRUE(state.Carried.Conditions.SelectState.isEmpty());
    EXPECT_EQ(flow.Threads, 1);
    EXPECT_TRUE(flow.StoreCards);
    EXPECT_FALSE(flow.HasTable || flow.UsesRichText || flow.HasWarnings);

    // These six values outlive a validation start. Code that needs them fresh has to set them
    // itself, because ResetForValidation will not do it.
    EXPECT_EQ(cards.LinkedCardCount, 30);
    EXPECT_EQ(cards.FirstCard, 5);
    EXPECT_EQ(cards.LastCard, 9);
    EXPECT_EQ(state.LoopCount, 3);
    EXPECT_TRUE(flow.LabelMerge);
    EXPECT_EQ(flow.FrameReferenceText, QStringLiteral("<A>"));
}

// ZOOM enlarges the card itself once the checker has read every line.
TEST(TDeckProperties, ZoomScalesTheCardSize) {
    TDeck deck;
    deck.ResetDeckSettings();
    // The zooms are percentages, one smaller and one larger than 100, so that mixing up the two
    // directions would show: 6 * 50 / 100 = 3 for the width and 9 * 200 / 100 = 18 for the height.
    deck.Geometry().ZoomX = 50;
    deck.Geometry().ZoomY = 200;
    deck.ApplyZoomToCardSize();
    EXPECT_DOUBLE_EQ(deck.Geometry().CardWidth, 3);
    EXPECT_DOUBLE_EQ(deck.Geometry().CardHeight, 18);
    // Only the card is scaled; the canvas keeps the 6 cm of the reset.
    EXPECT_DOUBLE_EQ(deck.Geometry().CanvasWidth, 6);
}

// Clears only what the fold was given as text. FoldHorizontal stays on even though the flags text
// is emptied, so a caller that wants the starting fold direction has to set it separately or use
// ResetDeckSettings.
TEST(TDeckProperties, ClearFoldEmptiesTheFourTexts) {
    TDeck deck;
    deck.Fold().FoldFrontRange = QStringLiteral("1-4");
    deck.Fold().FoldBackRange = QStringLiteral("5-8");
    deck.Fold().FoldCopies = QStringLiteral("1");
    deck.Fold().FoldFlags = QStringLiteral("HR");
    deck.Fold().FoldHorizontal = true;
    deck.ClearFold();
    EXPECT_TRUE(deck.Fold().FoldFrontRange.isEmpty());
    EXPECT_TRUE(deck.Fold().FoldBackRange.isEmpty());
    EXPECT_TRUE(deck.Fold().FoldCopies.isEmpty());
    EXPECT_TRUE(deck.Fold().FoldFlags.isEmpty());
    EXPECT_TRUE(deck.Fold().FoldHorizontal);
}

// One call sets both flags of the document. The second call shows that it can take them back as
// well, and does not only ever switch them on.
TEST(TDeckProperties, ValidAndBuiltAreSetTogether) {
    TDeck deck;
    deck.SetValidAndBuilt(true, true);
    EXPECT_TRUE(deck.Document().Valid);
    EXPECT_TRUE(deck.Document().Built);
    deck.SetValidAndBuilt(false, false);
    EXPECT_FALSE(deck.Document().Valid);
    EXPECT_FALSE(deck.Document().Built);
}

}  // namespace
}  // namespace tavomir
