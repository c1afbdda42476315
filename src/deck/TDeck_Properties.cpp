// TDeck's properties: the reset of a new tab and of every validation, and one setter for each
// property.
#include "deck/TDeck.h"

#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

void TDeck::ResetDeckSettings() {
    FCards.PageBreakRange.clear();
    ResetGeometrySettings();
    ResetPageSettings();
    ResetBorderSettings();
    FFold.FoldHorizontal = true;
    FFold.FoldReversed = false;
    FFold.FoldAdjustGap = false;
    ResetTextExpressionSettings();
}

void TDeck::ResetGeometrySettings() {
    FGeometry.CardWidth = 6;
    FGeometry.CardHeight = 9;
    FGeometry.CanvasWidth = 6;
    FGeometry.CanvasHeight = 9;
    FGeometry.Dpi = 300;
    FGeometry.Unit = UNIT_CM;
    FGeometry.ZoomX = 100;
    FGeometry.ZoomY = 100;
    FCardState.Origin.OriginWidth = 0;
    FCardState.Origin.OriginHeight = 0;
    FCardState.ImageOutput.Depth = 3;
    FGeometry.DeckDepth = 3;
}

// The page flags E and O and the GAP line switches are left as they are: only PAGE and GAP set them.
void TDeck::ResetPageSettings() {
    const TDeckPage page = FPage;
    FPage = TDeckPage{};
    FPage.PageWidth = 21;
    FPage.PageHeight = 29.7;
    FPage.PageOrientation = 1;
    FPage.PageNoGuidesEven = page.PageNoGuidesEven;
    FPage.PageNoGuidesOdd = page.PageNoGuidesOdd;
    FPage.PaperColors = QStringLiteral("#FFFFFF");
    FPage.PageEdgeColors = QStringLiteral("#FFFFFF");

    FMargins = TDeckMargins{};
    FMargins.MarginLeft = -1;
    FMargins.MarginRight = -1;
    FMargins.MarginTop = -1;
    FMargins.MarginBottom = -1;

    const TDeckGaps gaps = FGaps;
    FGaps = TDeckGaps{};
    FGaps.GapLineHorizontal = gaps.GapLineHorizontal;
    FGaps.GapLineVertical = gaps.GapLineVertical;
    FGaps.GapGuideColors = QStringLiteral("#000000");
    FGaps.GapGuideCount = -1;
    FGaps.GapGuideThickness = -1;
}

void TDeck::ResetBorderSettings() {
    FBorder = TDeckBorder{};
    FBorder.BorderGuideColors = QStringLiteral("#000000");
}

void TDeck::ResetTextExpressionSettings() {
    const bool single = HtmlExpressionsSingle();
    FTextExpressions.HtmlExprStart = single ? QStringLiteral("{") : QStringLiteral("{{");
    FTextExpressions.HtmlExprEnd = single ? QStringLiteral("}") : QStringLiteral("}}");
    FTextExpressions.RtfExprStart = QStringLiteral("{{");
    FTextExpressions.RtfExprEnd = QStringLiteral("}}");
    FTextExpressions.HtmlBackgroundFactor = 1;
    FTextExpressions.HtmlFontFactor = 1;
    FTextExpressions.HtmlSizeFactor = 1;
}

void TDeck::ResetForValidation() {
    const TDeckCards created;
    FCards.CardCount = created.CardCount;
    FCards.LastLinkedCardCount = created.LastLinkedCardCount;
    FCards.ValidatedCardTotal = created.ValidatedCardTotal;
    FCardState.AutoRangeEnd = 0;
    FCardState.AutoRangeEndExpr = QStringLiteral("0");
    FCards.RenderRange = created.RenderRange;
    FCards.RenderGiven = created.RenderGiven;
    FCards.CanvasRange = created.CanvasRange;
    FCards.CanvasCenterH = created.CanvasCenterH;
    FCards.CanvasCenterV = created.CanvasCenterV;
    FCards.CanvasWorkRange = created.CanvasWorkRange;
    FCards.NoBorderRange = created.NoBorderRange;
    FCards.PrintDuplex = created.PrintDuplex;
    FCards.PrintFold = created.PrintFold;
    FCards.PrintCompare = created.PrintCompare;
    FCards.CompareScript = created.CompareScript;
    const TCardOrigin origin;
    FCardState.Origin.RangeOffset = origin.RangeOffset;
    FCards.FlipReturnCard = created.FlipReturnCard;

    const TDeckGeometry geometry;
    FGeometry.Oversample = geometry.Oversample;
    FCardState.Origin.OriginX = origin.OriginX;
    FCardState.Origin.OriginY = origin.OriginY;
    FCardState.Origin.OriginPercentX = origin.OriginPercentX;
    FCardState.Origin.OriginPercentY = origin.OriginPercentY;
    FGeometry.LastObjectRect = geometry.LastObjectRect;
    FGeometry.LastObjectRectSet = geometry.LastObjectRectSet;

    const TDeckFlow flow;
    SetIfState(flow.IfState);
    SetSelectState(flow.SelectState);
    FFlow.Threads = flow.Threads;
    FFlow.StoreCards = flow.StoreCards;
    FFlow.HasTable = flow.HasTable;
    FFlow.UsesRichText = flow.UsesRichText;
    FFlow.HasWarnings = flow.HasWarnings;

    ResetDrawingForValidation();
    ApplySettingDefaults();
}

void TDeck::ApplyZoomToCardSize() {
    FGeometry.CardWidth = FGeometry.CardWidth * FGeometry.ZoomX / 100;
    FGeometry.CardHeight = FGeometry.CardHeight * FGeometry.ZoomY / 100;
}

void TDeck::ClearFold() {
    FFold.FoldFrontRange.clear();
    FFold.FoldBackRange.clear();
    FFold.FoldCopies.clear();
    FFold.FoldFlags.clear();
}

void TDeck::SetValidAndBuilt(bool valid, bool built) {
    SetValid(valid);
    SetBuilt(built);
}

void TDeck::SetEditor(QObject* editor) { FEditor = editor; }
void TDeck::SetTabSheet(QObject* tabSheet) { FTabSheet = tabSheet; }

// Document

void TDeck::SetThreadScriptFile(const QString& value) { FDocument.ThreadScriptFile = value; }
void TDeck::SetWorkFolder(const QString& value) { FDocument.WorkFolder = value; }
void TDeck::SetZipFolder(const QString& value) { FDocument.ZipFolder = value; }
void TDeck::SetOutputFolder(const QString& value) { FDocument.OutputFolder = value; }
void TDeck::SetInputIniFile(const QString& value) { FDocument.InputIniFile = value; }
void TDeck::SetUiBound(bool value) { FDocument.UiBound = value; }

// Cards

void TDeck::SetCardCount(int value) { FCards.CardCount = value; }
void TDeck::SetCardCountFixed(bool value) { FCards.CardCountFixed = value; }
void TDeck::SetLinkedCardCount(int value) { FCards.LinkedCardCount = value; }
void TDeck::SetLastLinkedCardCount(int value) { FCards.LastLinkedCardCount = value; }
void TDeck::SetStoreLoaded(bool value) { FCards.StoreLoaded = value; }
void TDeck::SetCardTotal(int value) { FCards.CardTotal = value; }
void TDeck::SetValidatedCardTotal(int value) { FCards.ValidatedCardTotal = value; }
void TDeck::SetManualFirstCard(int value) { FCards.ManualFirstCard = value; }
void TDeck::SetManualLastCard(int value) { FCards.ManualLastCard = value; }
void TDeck::SetRenderRange(const QString& value) { FCards.RenderRange = value; }
void TDeck::SetRenderGiven(bool value) { FCards.RenderGiven = value; }
void TDeck::SetCanvasRange(const QString& value) { FCards.CanvasRange = value; }
void TDeck::SetCanvasCenterH(bool value) { FCards.CanvasCenterH = value; }
void TDeck::SetCanvasCenterV(bool value) { FCards.CanvasCenterV = value; }
void TDeck::SetCanvasWorkRange(const QString& value) { FCards.CanvasWorkRange = value; }
void TDeck::SetNoBorderRange(const QString& value) { FCards.NoBorderRange = value; }
void TDeck::SetPageBreakRange(const QString& value) { FCards.PageBreakRange = value; }
void TDeck::SetPrintDuplex(bool value) { FCards.PrintDuplex = value; }
void TDeck::SetPrintFold(bool value) { FCards.PrintFold = value; }
void TDeck::SetPrintCompare(bool value) { FCards.PrintCompare = value; }
void TDeck::SetCompareScript(const QString& value) { FCards.CompareScript = value; }
void TDeck::SetFlipReturnCard(int value) { FCards.FlipReturnCard = value; }

// Geometry

void TDeck::SetCardWidth(double value) { FGeometry.CardWidth = value; }
void TDeck::SetCardHeight(double value) { FGeometry.CardHeight = value; }
void TDeck::SetCardPixelWidth(int value) { FGeometry.CardPixelWidth = value; }
void TDeck::SetCardPixelHeight(int value) { FGeometry.CardPixelHeight = value; }
void TDeck::SetCanvasWidth(double value) { FGeometry.CanvasWidth = value; }
void TDeck::SetCanvasHeight(double value) { FGeometry.CanvasHeight = value; }
void TDeck::SetCanvasPixelWidth(int value) { FGeometry.CanvasPixelWidth = value; }
void TDeck::SetCanvasPixelHeight(int value) { FGeometry.CanvasPixelHeight = value; }
void TDeck::SetDpi(int value) { FGeometry.Dpi = value; }
void TDeck::SetDpiLow(bool value) { FGeometry.DpiLow = value; }
void TDeck::SetUnit(std::uint8_t value) { FGeometry.Unit = value; }
void TDeck::SetZoomX(double value) { FGeometry.ZoomX = value; }
void TDeck::SetZoomY(double value) { FGeometry.ZoomY = value; }
void TDeck::SetOversample(double value) { FGeometry.Oversample = value; }
void TDeck::SetLastX(int value) { FGeometry.LastX = value; }
void TDeck::SetLastY(int value) { FGeometry.LastY = value; }
void TDeck::SetLastWidth(int value) { FGeometry.LastWidth = value; }
void TDeck::SetLastHeight(int value) { FGeometry.LastHeight = value; }
void TDeck::SetLastObjectRect(const TRectLTRB& value) { FGeometry.LastObjectRect = value; }
void TDeck::SetLastObjectRectSet(bool value) { FGeometry.LastObjectRectSet = value; }
void TDeck::SetLastTextRect(const TRectLTRB& value) { FGeometry.LastTextRect = value; }
void TDeck::SetDeckDepth(std::uint8_t value) { FGeometry.DeckDepth = value; }

// Page

void TDeck::SetPageWidth(double value) { FPage.PageWidth = value; }
void TDeck::SetPageHeight(double value) { FPage.PageHeight = value; }
void TDeck::SetPageOrientation(std::uint8_t value) { FPage.PageOrientation = value; }
void TDeck::SetPageCenterH(bool value) { FPage.PageCenterH = value; }
void TDeck::SetPageCenterV(bool value) { FPage.PageCenterV = value; }
void TDeck::SetPageCenterNoEdges(bool value) { FPage.PageCenterNoEdges = value; }
void TDeck::SetPageNoGuidesEven(bool value) { FPage.PageNoGuidesEven = value; }
void TDeck::SetPageNoGuidesOdd(bool value) { FPage.PageNoGuidesOdd = value; }
void TDeck::SetPageMirrorMargins(bool value) { FPage.PageMirrorMargins = value; }
void TDeck::SetPageGuideHalf(std::uint8_t value) { FPage.PageGuideHalf = value; }
void TDeck::SetPageEdgesOverGuides(bool value) { FPage.PageEdgesOverGuides = value; }
void TDeck::SetPaperColors(const QString& value) { FPage.PaperColors = value; }
void TDeck::SetPageEdgeColored(bool value) { FPage.PageEdgeColored = value; }
void TDeck::SetPageEdgeColors(const QString& value) { FPage.PageEdgeColors = value; }
void TDeck::SetPageEdgeLeft(double value) { FPage.PageEdgeLeft = value; }
void TDeck::SetPageEdgeRight(double value) { FPage.PageEdgeRight = value; }
void TDeck::SetPageEdgeTop(double value) { FPage.PageEdgeTop = value; }
void TDeck::SetPageEdgeBottom(double value) { FPage.PageEdgeBottom = value; }

// Margins

void TDeck::SetMarginLeft(double value) { FMargins.MarginLeft = value; }
void TDeck::SetMarginRight(double value) { FMargins.MarginRight = value; }
void TDeck::SetMarginTop(double value) { FMargins.MarginTop = value; }
void TDeck::SetMarginBottom(double value) { FMargins.MarginBottom = value; }
void TDeck::SetOddOffsetX(double value) { FMargins.OddOffsetX = value; }
void TDeck::SetOddOffsetY(double value) { FMargins.OddOffsetY = value; }
void TDeck::SetEvenOffsetX(double value) { FMargins.EvenOffsetX = value; }
void TDeck::SetEvenOffsetY(double value) { FMargins.EvenOffsetY = value; }

// Gaps

void TDeck::SetGapX(double value) { FGaps.GapX = value; }
void TDeck::SetGapY(double value) { FGaps.GapY = value; }
void TDeck::SetGapLineHorizontal(bool value) { FGaps.GapLineHorizontal = value; }
void TDeck::SetGapLineVertical(bool value) { FGaps.GapLineVertical = value; }
void TDeck::SetGapFill(bool value) { FGaps.GapFill = value; }
void TDeck::SetGapGuideType(std::uint8_t value) { FGaps.GapGuideType = value; }
void TDeck::SetGapGuideColors(const QString& value) { FGaps.GapGuideColors = value; }
void TDeck::SetGapCrossSize(const QString& value) { FGaps.GapCrossSize = value; }
void TDeck::SetGapGuideCount(int value) { FGaps.GapGuideCount = value; }
void TDeck::SetGapGuideThickness(double value) { FGaps.GapGuideThickness = value; }

// Border

void TDeck::SetBorderType(std::uint8_t value) { FBorder.BorderType = value; }
void TDeck::SetBorderColor(TColor value) { FBorder.BorderColor = value; }
void TDeck::SetBorderThickness(const QString& value) { FBorder.BorderThickness = value; }
void TDeck::SetBorderGuideType(std::uint8_t value) { FBorder.BorderGuideType = value; }
void TDeck::SetBorderGuideColors(const QString& value) { FBorder.BorderGuideColors = value; }
void TDeck::SetBorderMarkSize(const QString& value) { FBorder.BorderMarkSize = value; }
void TDeck::SetBorderGuideOffsetX(double value) { FBorder.BorderGuideOffsetX = value; }
void TDeck::SetBorderGuideOffsetY(double value) { FBorder.BorderGuideOffsetY = value; }
void TDeck::SetBorderGuideCount(int value) { FBorder.BorderGuideCount = value; }
void TDeck::SetBorderGapOffsetX(double value) { FBorder.BorderGapOffsetX = value; }
void TDeck::SetBorderGapOffsetY(double value) { FBorder.BorderGapOffsetY = value; }
void TDeck::SetBorderGuideThickness(double value) { FBorder.BorderGuideThickness = value; }

// Fold

void TDeck::SetFoldHorizontal(bool value) { FFold.FoldHorizontal = value; }
void TDeck::SetFoldReversed(bool value) { FFold.FoldReversed = value; }
void TDeck::SetFoldAdjustGap(bool value) { FFold.FoldAdjustGap = value; }
void TDeck::SetFoldFrontRange(const QString& value) { FFold.FoldFrontRange = value; }
void TDeck::SetFoldBackRange(const QString& value) { FFold.FoldBackRange = value; }
void TDeck::SetFoldCopies(const QString& value) { FFold.FoldCopies = value; }
void TDeck::SetFoldFlags(const QString& value) { FFold.FoldFlags = value; }

// Flow

void TDeck::SetThreads(int value) { FFlow.Threads = value; }
void TDeck::SetStoreCards(bool value) { FFlow.StoreCards = value; }
void TDeck::SetLightBuild(bool value) { FFlow.LightBuild = value; }
void TDeck::SetHasTable(bool value) { FFlow.HasTable = value; }
void TDeck::SetHasSaveDirective(bool value) { FFlow.HasSaveDirective = value; }
void TDeck::SetFirstPassSaveSeen(bool value) { FFlow.FirstPassSaveSeen = value; }
void TDeck::SetUsesRichText(bool value) { FFlow.UsesRichText = value; }
void TDeck::SetHasWarnings(bool value) { FFlow.HasWarnings = value; }
void TDeck::SetAutoCycleBuild(bool value) { FFlow.AutoCycleBuild = value; }
void TDeck::SetCycleBuildRunning(bool value) { FFlow.CycleBuildRunning = value; }
void TDeck::SetLabelMerge(bool value) { FFlow.LabelMerge = value; }
void TDeck::SetFrameRecursion(int value) { FFlow.FrameRecursion = value; }
void TDeck::SetFrameRefPadding(int value) { FFlow.FrameRefPadding = value; }
void TDeck::SetFrameReferenceText(const QString& value) { FFlow.FrameReferenceText = value; }
void TDeck::SetUseTemp(bool value) { FFlow.UseTemp = value; }

// TextExpressions

void TDeck::SetHtmlExprStart(const QString& value) { FTextExpressions.HtmlExprStart = value; }
void TDeck::SetHtmlExprEnd(const QString& value) { FTextExpressions.HtmlExprEnd = value; }
void TDeck::SetRtfExprStart(const QString& value) { FTextExpressions.RtfExprStart = value; }
void TDeck::SetRtfExprEnd(const QString& value) { FTextExpressions.RtfExprEnd = value; }
void TDeck::SetHtmlBackgroundFactor(double value) { FTextExpressions.HtmlBackgroundFactor = value; }
void TDeck::SetHtmlFontFactor(double value) { FTextExpressions.HtmlFontFactor = value; }
void TDeck::SetHtmlSizeFactor(double value) { FTextExpressions.HtmlSizeFactor = value; }
void TDeck::SetHtmlLanguage(const QString& value) { FTextExpressions.HtmlLanguage = value; }
void TDeck::SetHtmlMarginUnitV(const QString& value) { FTextExpressions.HtmlMarginUnitV = value; }
void TDeck::SetHtmlMarginUnitH(const QString& value) { FTextExpressions.HtmlMarginUnitH = value; }

}  // namespace tavomir
