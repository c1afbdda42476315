// The deck's properties: the values a new tab and every validation start from.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "deck/TDeck.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {
namespace {

struct TNumberCase {
    const char* Name;
    std::function<double(const TDeck&)> Read;
    double Expected;
};

struct TTextCase {
    const char* Name;
    std::function<QString(const TDeck&)> Read;
    const char* Expected;
};

// The value of every property that the reset sets, other than the expression delimiters.
const std::vector<TNumberCase>& ResetNumbers() {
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
    deck.SetPageBreakRange(QStringLiteral("1-3"));
    deck.SetCardWidth(2.5);
    deck.SetCardHeight(3.5);
    deck.SetCanvasWidth(20);
    deck.SetCanvasHeight(30);
    deck.SetDpi(150);
    deck.SetUnit(UNIT_INCH);
    deck.SetZoomX(50);
    deck.SetZoomY(70);
    deck.CardState().Origin.OriginWidth = 4;
    deck.CardState().Origin.OriginHeight = 5;
    deck.CardState().ImageOutput.Depth = 1;
    deck.SetDeckDepth(2);
    deck.SetPageWidth(10);
    deck.SetPageHeight(12);
    deck.SetPageOrientation(0);
    deck.SetPageCenterH(true);
    deck.SetPageCenterV(true);
    deck.SetPageCenterNoEdges(true);
    deck.SetPageMirrorMargins(true);
    deck.SetPageGuideHalf(4);
    deck.SetPageEdgesOverGuides(true);
    deck.SetPaperColors(QStringLiteral("#FF0000|#00FF00"));
    deck.SetPageEdgeColored(true);
    deck.SetPageEdgeColors(QStringLiteral("#0000FF"));
    deck.SetPageEdgeLeft(1);
    deck.SetPageEdgeRight(1);
    deck.SetPageEdgeTop(1);
    deck.SetPageEdgeBottom(1);
    deck.SetMarginLeft(2);
    deck.SetMarginRight(2);
    deck.SetMarginTop(2);
    deck.SetMarginBottom(2);
    deck.SetOddOffsetX(0.5);
    deck.SetOddOffsetY(0.5);
    deck.SetEvenOffsetX(0.5);
    deck.SetEvenOffsetY(0.5);
    deck.SetGapX(0.3);
    deck.SetGapY(0.3);
    deck.SetGapFill(true);
    deck.SetGapGuideType(7);
    deck.SetGapGuideColors(QStringLiteral("#FF0000"));
    deck.SetGapCrossSize(QStringLiteral("0.5"));
    deck.SetGapGuideCount(3);
    deck.SetGapGuideThickness(0.1);
    deck.SetBorderType(2);
    deck.SetBorderColor(0x00FF00);
    deck.SetBorderThickness(QStringLiteral("0.1"));
    deck.SetBorderGuideType(4);
    deck.SetBorderGuideColors(QStringLiteral("#00FF00"));
    deck.SetBorderMarkSize(QStringLiteral("0.4"));
    deck.SetBorderGuideOffsetX(0.2);
    deck.SetBorderGuideOffsetY(0.2);
    deck.SetBorderGuideCount(2);
    deck.SetBorderGapOffsetX(0.2);
    deck.SetBorderGapOffsetY(0.2);
    deck.SetBorderGuideThickness(0.05);
    deck.SetFoldHorizontal(false);
    deck.SetFoldReversed(true);
    deck.SetFoldAdjustGap(true);
    deck.SetHtmlBackgroundFactor(2);
    deck.SetHtmlFontFactor(2);
    deck.SetHtmlSizeFactor(2);
    deck.SetRtfExprStart(QStringLiteral("<"));
    deck.SetRtfExprEnd(QStringLiteral(">"));
}

void ExpectResetValues(const TDeck& deck) {
    for (const TNumberCase& c : ResetNumbers()) EXPECT_DOUBLE_EQ(c.Read(deck), c.Expected) << c.Name;
    for (const TTextCase& c : ResetTexts()) EXPECT_EQ(c.Read(deck), QString::fromUtf8(c.Expected)) << c.Name;
}

TEST(TDeckProperties, ResetGivesTheStartingCardAndPage) {
    TDeck deck;
    deck.ResetDeckSettings();
    ExpectResetValues(deck);
}

TEST(TDeckProperties, ResetPutsBackEveryPropertyItSets) {
    TDeck deck;
    deck.ResetDeckSettings();
    DisturbResetProperties(deck);
    deck.ResetDeckSettings();
    ExpectResetValues(deck);
}

// Only PAGE and GAP lines set these switches, the FOLD texts and the document; the reset keeps
// them and every collection.
TEST(TDeckProperties, ResetLeavesOtherPropertiesAndCollections) {
    TDeck deck;
    deck.SetPageNoGuidesEven(true);
    deck.SetPageNoGuidesOdd(true);
    deck.SetGapLineHorizontal(true);
    deck.SetGapLineVertical(true);
    deck.SetFoldFrontRange(QStringLiteral("1-9"));
    deck.SetFileName(QStringLiteral("/tmp/deck.tvm"));
    deck.SetOversample(2);
    deck.CardState().Origin.OriginX = 1.5;
    deck.SetCardCount(40);
    deck.ScriptLines << TScriptLine{QStringLiteral("CARDS=40"), QStringLiteral("1")};
    deck.ResetDeckSettings();
    EXPECT_TRUE(deck.Page().PageNoGuidesEven);
    EXPECT_TRUE(deck.Page().PageNoGuidesOdd);
    EXPECT_TRUE(deck.Gaps().GapLineHorizontal);
    EXPECT_TRUE(deck.Gaps().GapLineVertical);
    EXPECT_EQ(deck.Fold().FoldFrontRange, QStringLiteral("1-9"));
    EXPECT_EQ(deck.Document().FileName, QStringLiteral("/tmp/deck.tvm"));
    EXPECT_EQ(deck.Geometry().Oversample, 2);
    EXPECT_EQ(deck.CardState().Origin.OriginX, 1.5);
    EXPECT_EQ(deck.Cards().CardCount, 40);
    EXPECT_EQ(deck.ScriptLines.size(), 1);
}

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
    deck.ResetDeckSettings();
    deck.SetCardCount(12);
    deck.SetLastLinkedCardCount(30);
    deck.SetValidatedCardTotal(14);
    deck.CardState().AutoRangeEnd = 8;
    deck.CardState().AutoRangeEndExpr = QStringLiteral("8");
    deck.SetRenderRange(QStringLiteral("2-3"));
    deck.SetRenderGiven(true);
    deck.SetCanvasRange(QStringLiteral("1"));
    deck.SetCanvasCenterH(true);
    deck.SetCanvasCenterV(true);
    deck.SetCanvasWorkRange(QStringLiteral("4"));
    deck.SetNoBorderRange(QStringLiteral("5"));
    deck.SetPrintDuplex(true);
    deck.SetPrintFold(true);
    deck.SetPrintCompare(true);
    deck.SetCompareScript(QStringLiteral("other.tvm"));
    deck.CardState().Origin.RangeOffset = 10;
    deck.SetFlipReturnCard(3);
    deck.SetOversample(4);
    deck.CardState().Origin.OriginX = 1;
    deck.CardState().Origin.OriginY = 2;
    deck.CardState().Origin.OriginPercentX = 50;
    deck.CardState().Origin.OriginPercentY = 60;
    deck.SetLastObjectRect(TRectLTRB{1, 2, 3, 4});
    deck.SetLastObjectRectSet(true);
    deck.SetIfState(QStringLiteral("1"));
    deck.SetSelectState(QStringLiteral("2"));
    deck.SetThreads(4);
    deck.SetStoreCards(false);
    deck.SetHasTable(true);
    deck.SetUsesRichText(true);
    deck.SetHasWarnings(true);
    // Not put back by a validation start:
    deck.SetLinkedCardCount(30);
    deck.SetFirstCard(5);
    deck.SetLastCard(9);
    deck.CardState().LoopCount = 3;
    deck.SetLabelMerge(true);
    deck.SetFrameReferenceText(QStringLiteral("<A>"));

    deck.ResetForValidation();
    const TDeckCards& cards = deck.Cards();
    EXPECT_EQ(cards.CardCount, 0);
    EXPECT_EQ(cards.LastLinkedCardCount, 0);
    EXPECT_EQ(cards.ValidatedCardTotal, 0);
    const TCardState& state = deck.CardState();
    EXPECT_EQ(state.AutoRangeEnd, 0);
    EXPECT_EQ(state.AutoRangeEndExpr, QStringLiteral("0"));
    EXPECT_TRUE(cards.RenderRange.isEmpty());
    EXPECT_FALSE(cards.RenderGiven);
    EXPECT_TRUE(cards.CanvasRange.isEmpty());
    EXPECT_FALSE(cards.CanvasCenterH || cards.CanvasCenterV);
    EXPECT_TRUE(cards.CanvasWorkRange.isEmpty());
    EXPECT_TRUE(cards.NoBorderRange.isEmpty());
    EXPECT_FALSE(cards.PrintDuplex || cards.PrintFold || cards.PrintCompare);
    EXPECT_TRUE(cards.CompareScript.isEmpty());
    EXPECT_EQ(state.Origin.RangeOffset, 0);
    EXPECT_EQ(cards.FlipReturnCard, 0);
    const TDeckGeometry& geometry = deck.Geometry();
    EXPECT_EQ(geometry.Oversample, 1);
    EXPECT_EQ(state.Origin.OriginX, 0);
    EXPECT_EQ(state.Origin.OriginY, 0);
    EXPECT_EQ(state.Origin.OriginPercentX, 100);
    EXPECT_EQ(state.Origin.OriginPercentY, 100);
    EXPECT_EQ(geometry.LastObjectRect.Left + geometry.LastObjectRect.Top + geometry.LastObjectRect.Right +
                  geometry.LastObjectRect.Bottom,
              0);
    EXPECT_FALSE(geometry.LastObjectRectSet);
    const TDeckFlow& flow = deck.Flow();
    EXPECT_TRUE(flow.IfState.isEmpty());
    EXPECT_TRUE(flow.SelectState.isEmpty());
    EXPECT_EQ(flow.Threads, 1);
    EXPECT_TRUE(flow.StoreCards);
    EXPECT_FALSE(flow.HasTable || flow.UsesRichText || flow.HasWarnings);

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
    deck.SetZoomX(50);
    deck.SetZoomY(200);
    deck.ApplyZoomToCardSize();
    EXPECT_DOUBLE_EQ(deck.Geometry().CardWidth, 3);
    EXPECT_DOUBLE_EQ(deck.Geometry().CardHeight, 18);
    EXPECT_DOUBLE_EQ(deck.Geometry().CanvasWidth, 6);
}

TEST(TDeckProperties, ClearFoldEmptiesTheFourTexts) {
    TDeck deck;
    deck.SetFoldFrontRange(QStringLiteral("1-4"));
    deck.SetFoldBackRange(QStringLiteral("5-8"));
    deck.SetFoldCopies(QStringLiteral("1"));
    deck.SetFoldFlags(QStringLiteral("HR"));
    deck.SetFoldHorizontal(true);
    deck.ClearFold();
    EXPECT_TRUE(deck.Fold().FoldFrontRange.isEmpty());
    EXPECT_TRUE(deck.Fold().FoldBackRange.isEmpty());
    EXPECT_TRUE(deck.Fold().FoldCopies.isEmpty());
    EXPECT_TRUE(deck.Fold().FoldFlags.isEmpty());
    EXPECT_TRUE(deck.Fold().FoldHorizontal);
}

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
