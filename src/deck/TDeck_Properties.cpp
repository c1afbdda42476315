// TDeck's properties: the reset of a new tab and of every validation, and the setters of the
// card's drawing position, range offset and HTML fit steps.
#include "deck/TDeck.h"

#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

// Sets a deck's state back to starting values at two depths. ResetDeckSettings restores the layout
// parameters, partly through the geometry, page, border and text expression resets, which can also
// be called alone. ResetForValidation leaves that layout mostly alone: it clears what a validation
// gathers by copying single members from freshly made structs, then reloads the defaults that come
// from the settings. The setters at the end write straight into the deck or its remembered places
// and work out nothing.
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

// Card and canvas start at the same size, 6 by 9 in the unit set here. Oversample and DpiLow are
// not touched, as ResetForValidation and ApplySettingDefaults set them.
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
    // The copy must be taken before the assignment below, which wipes the whole struct; the two
    // flags are then put back from it.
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

    // Same order as for the page: copy, wipe, then restore the two line switches.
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

// Only the HTML markers follow the run's setting, RTF uses double braces either way. The markers
// are stored, so a later change of the setting shows up only after another reset.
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

// Members are copied one by one because FCards also holds FirstCard, LastCard and PageBreakRange,
// which assigning a whole new struct would lose. A member added to TDeckCards is therefore not
// reset here until it gets its own line.
void TDeck::ResetForValidation() {
    const TDeckCards created;
    FCards.CardCount = created.CardCount;
    FCards.LastLinkedCardCount = created.LastLinkedCardCount;
    FCards.ValidatedCardTotal = created.ValidatedCardTotal;
    // The number and its expression text are reset as a pair so that both say 0.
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

    // Only Oversample is taken from the fresh geometry; card size, resolution and zoom keep their
    // values.
    const TDeckGeometry geometry;
    FGeometry.Oversample = geometry.Oversample;
    FCardState.Origin.OriginX = origin.OriginX;
    FCardState.Origin.OriginY = origin.OriginY;
    FCardState.Origin.OriginPercentX = origin.OriginPercentX;
    FCardState.Origin.OriginPercentY = origin.OriginPercentY;
    const TRememberedPlaces places;
    Remembered().LastObjectRect = places.LastObjectRect;
    Remembered().LastObjectRectSet = places.LastObjectRectSet;

    const TDeckFlow flow;
    const TBlockConditions conditions;
    SetIfState(conditions.IfState);
    SetSelectState(conditions.SelectState);
    FFlow.Threads = flow.Threads;
    FFlow.StoreCards = flow.StoreCards;
    FFlow.HasTable = flow.HasTable;
    FFlow.UsesRichText = flow.UsesRichText;
    FFlow.HasWarnings = flow.HasWarnings;

    ResetDrawingForValidation();
    ApplySettingDefaults();
}

// Scales the size in place and leaves the zoom as it is, so each call scales again: a width of 6
// at zoom 200 becomes 12, and a second call makes it 24. The canvas size does not follow.
void TDeck::ApplyZoomToCardSize() {
    FGeometry.CardWidth = FGeometry.CardWidth * FGeometry.ZoomX / 100;
    FGeometry.CardHeight = FGeometry.CardHeight * FGeometry.ZoomY / 100;
}

// Empties the ranges, copies and flags but keeps the fold direction and gap switches, which
// ResetDeckSettings sets.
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

// Geometry

void TDeck::SetLastX(int value) { Remembered().LastX = value; }
void TDeck::SetLastY(int value) { Remembered().LastY = value; }
void TDeck::SetLastWidth(int value) { Remembered().LastWidth = value; }
void TDeck::SetLastHeight(int value) { Remembered().LastHeight = value; }
// Storing the rectangle does not raise LastObjectRectSet; the caller sets that flag separately.
void TDeck::SetLastObjectRect(const TRectLTRB& value) { Remembered().LastObjectRect = value; }
void TDeck::SetLastObjectRectSet(bool value) { Remembered().LastObjectRectSet = value; }
void TDeck::SetLastTextRect(const TRectLTRB& value) { Remembered().LastTextRect = value; }

}  // namespace tavomir
