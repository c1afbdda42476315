// TEngine's reset of a deck when a validation starts: every setting a script can change goes back
// to what a just-loaded script starts from, in two rounds around the copy of the editor's text.
#include "engine/TEngine.h"

#include "deck/GameIconFont.h"
#include "deck/host/WindowRoles.h"
#include "deck/store/TDMData.h"
#include "deck/TDeck.h"
#include "deck/TListFrame.h"
#include "linking/TValidationRun.h"
#include "vocabulary/TDrawParams.h"

namespace tavomir {

// Counts, labels, ranges, flow, the deck-wide settings and counters, the files and traces of
// the last run, the canvas view and the font aliases.
void TEngine::ResetDeckForValidation(TValidationRun& run) {
    TDeck& deck = run.Deck();
    deck.ResetForValidation();
    deck.ClearLabels();
    deck.CopyPresetLabels();
    deck.LinkFields().ClearFieldNames();
    deck.ClearUsedFonts();
    deck.CardStore().SetPrintRange(QString());
    deck.CardStore().ApplyPrintRange();
    deck.ResetDeckSettings();
    deck.ResetCounters();
    deck.ClearUsedFiles();
    deck.LinkFields().ClearFilters();
    deck.Frames().ClearSnaps();
    deck.OutputTables().ClearPdfMerges();
    deck.Jobs().ClearPdfModules();
    deck.Traces().ClearTraces();
    run.SavedCanvasView = deck.Document().CanvasViewVisible;
    deck.SetCanvasViewVisible(false);
    ResetFontAliases(deck);
}

// Scripts address the installed game-icon font by a fixed name, whatever the font calls itself.
void TEngine::ResetFontAliases(TDeck& deck) {
    deck.ClearFontAliases();
    const IValidationSupport* validation = StepRoles().Validation;
    const QString iconFont = validation ? validation->GameIconFontName() : QString();
    if (!iconFont.isEmpty()) deck.SetFontAlias(GameIconFontAlias, iconFont);
}

// After the copy of the editor's text: the visual blocks, the output jobs, the tables the
// directives fill, the link styles, copies, gradients, corners and layers of the last run.
void TEngine::ResetDeckDrawingState(TDeck& deck) {
    deck.ClearRenderRanges();
    deck.VisualBlocks().ClearVisualBlocks();
    deck.VisualBlocks().AddVisualBlock();
    deck.OutputTables().ClearSavePages();
    deck.Jobs().ClearBatches();
    deck.OutputTables().ClearPageShapes();
    deck.OutputTables().ClearPageTexts();
    deck.Preview().ClearPageDecorations();
    InitDrawParams(deck.Resources().DrawParams());
    deck.ClearWarnings();
    deck.Tags().Clear();
    deck.OutputTables().ClearDisplays();
    deck.OutputTables().ClearStoreFiles();
    deck.ClearCardCopies();
    deck.OutputTables().ClearHtmlKeys();
    deck.HtmlImages().Clear();
    deck.LinkFields().ClearColors();
    deck.ResetHtmlStyleTags();
    deck.Run().CardCopyMap.clear();
    deck.LinkFields().ClearExecFields();
    deck.ClearGradientBands();
    deck.ResetTransform();
    deck.OutputTables().ClearPdfOutputs();
    deck.ClearLayers();
    deck.ClearFlipPairs();
}

}  // namespace tavomir
