// TEngine's reset of a deck when a validation starts: every setting a script can change goes back
// to what a just-loaded script starts from, in two rounds around the copy of the editor's text.
#include "engine/TEngine.h"

#include "deck/GameIconFont.h"
#include "deck/IMainWindow.h"
#include "deck/TDMData.h"
#include "deck/TDeck.h"
#include "deck/TListFrame.h"
#include "linking/TValidationRun.h"

namespace tavomir {

namespace {

template <typename TList, std::size_t Size>
void ClearEach(std::array<TList, Size>& lists) {
    for (TList& list : lists) list.clear();
}

}  // namespace

// Counts, labels, ranges, flow, the deck-wide settings and counters, the files and traces of
// the last run, the canvas view and the font aliases.
void TEngine::ResetDeckForValidation(TValidationRun& run) {
    TDeck& deck = run.Deck();
    deck.ResetForValidation();
    deck.ClearLabels();
    deck.CopyPresetLabels();
    deck.ClearLinkFieldNames();
    deck.ClearUsedFonts();
    deck.CardStore().SetPrintRange(QString());
    deck.CardStore().ApplyPrintRange();
    deck.ResetDeckSettings();
    deck.ResetCounters();
    deck.UsedFiles.Clear();
    deck.LinkFilters.clear();
    deck.Frames().ClearSnaps();
    ClearEach(deck.PdfMergeJobs);
    deck.PdfModules.Clear();
    ClearTraces(deck);
    run.SavedCanvasView = deck.Document().CanvasViewVisible;
    deck.SetCanvasViewVisible(false);
    ResetFontAliases(deck);
}

void TEngine::ClearTraces(TDeck& deck) {
    deck.TraceCounters.clear();
    deck.TraceIf.clear();
    deck.TraceLabelRange.Clear();
    deck.TraceColors.clear();
    deck.TraceHtmlKeys.clear();
}

// Scripts address the installed game-icon font by a fixed name, whatever the font calls itself.
void TEngine::ResetFontAliases(TDeck& deck) {
    deck.FontAliasFrom.clear();
    deck.FontAliasTo.clear();
    const QString iconFont = FMainWindow ? FMainWindow->GameIconFontName() : QString();
    if (iconFont.isEmpty()) return;
    deck.FontAliasFrom.append(GameIconFontAlias);
    deck.FontAliasTo.append(iconFont);
}

// After the copy of the editor's text: the visual blocks, the output jobs, the tables the
// directives fill, the copies, gradients, corners and layers of the last run.
void TEngine::ResetDeckDrawingState(TDeck& deck) {
    deck.ClearRenderRanges();
    deck.VisualBlocks.Clear();
    deck.AddVisualBlock();
    ClearEach(deck.SavePagesTables);
    deck.Batches.clear();
    deck.BatchFlags.clear();
    deck.PageShapes.Clear();
    deck.PageTexts.Clear();
    deck.WarningLines.Clear();
    deck.TagValues.Clear();
    deck.TagNames.Clear();
    deck.TagRules.Clear();
    deck.TagFilters.Clear();
    deck.Displays.Clear();
    deck.StoreFiles.clear();
    deck.ClearCardCopies();
    deck.HtmlKeys.Clear();
    deck.HtmlImages().Clear();
    ClearEach(deck.LinkColorLists);
    deck.CardCopyMap.clear();
    deck.LinkExecFields.clear();
    deck.GradientBands.Clear();
    InitIdentityQuad(deck.TransformQuad);
    deck.PdfEntries.Clear();
    deck.ClearLayers();
    deck.ClearFlipPairs();
}

}  // namespace tavomir
