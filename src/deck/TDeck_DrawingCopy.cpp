// The copy of a deck that draws cards on another thread: everything a card's lines read, copied
// as it stands, and nothing that reaches the windows, the card store or the files the deck owns.
#include "deck/TDeck.h"

#include "deck/TListFrame.h"
#include "deck/store/TDMData.h"

namespace tavomir {

// Every member is named here: a member added to the deck must be added to the copy too.
TDeck::TDeck(const TDeck& other, TDrawingCopyTag)
    : FDecodedPictures(other.FDecodedPictures),
      FLabels(other.FLabels),
      FLabelIndex(other.FLabelIndex),
      FScriptLines(other.FScriptLines),
      FPreviousScript(other.FPreviousScript),
      FUsedFonts(other.FUsedFonts),
      FIcons(other.FIcons),
      FRenderRanges(other.FRenderRanges),
      FPlaceholderFiles(other.FPlaceholderFiles),
      FImageCreateFiles(other.FImageCreateFiles),
      FLinkFields(other.FLinkFields),
      FCardCopies(other.FCardCopies),
      FTracks(other.FTracks),
      FHtmlStyleTags(other.FHtmlStyleTags),
      FHtmlPrecomputed(other.FHtmlPrecomputed),
      FHtmlLineValues(other.FHtmlLineValues),
      FTags(other.FTags),
      FWarningLines(other.FWarningLines),
      FImageCache(other.FImageCache),
      FFlipPairs(other.FFlipPairs),
      FMacros(other.FMacros),
      FBackups(other.FBackups),
      FFontAliases(other.FFontAliases),
      FFrameReferenceLog(other.FFrameReferenceLog),
      FOutputTables(other.FOutputTables),
      FJobs(other.FJobs),
      FTraces(other.FTraces),
      FVisualBlocks(other.FVisualBlocks),
      FResources(other.FResources),
      FFrameTags(other.FFrameTags),
      FWatchedFiles(other.FWatchedFiles),
      FDocument(other.FDocument),
      FCards(other.FCards),
      FGeometry(other.FGeometry),
      FPage(other.FPage),
      FMargins(other.FMargins),
      FGaps(other.FGaps),
      FBorder(other.FBorder),
      FFold(other.FFold),
      FFlow(other.FFlow),
      FTextExpressions(other.FTextExpressions),
      FHtmlFit(other.FHtmlFit),
      FPen(other.FPen),
      FLayer(other.FLayer),
      FLink(other.FLink),
      FOutput(other.FOutput),
      FColors(other.FColors, FRun.Random),
      FPreview(other.FPreview),
      FCardState(other.CardState()),
      FRun(other.FRun),
      FFrames(std::make_unique<TListFrame>(*other.FFrames)),
      FHtmlImages(std::make_unique<TListHImage>()),
      FUsedFiles(other.FUsedFiles),
      FUsedFileKeys(other.FUsedFileKeys),
      FDrawingCopy(true) {
    FRun.Module = nullptr;
    FDocument.UiBound = false;
}

std::unique_ptr<TDeck> TDeck::DrawingCopy() const {
    return std::unique_ptr<TDeck>(new TDeck(*this, TDrawingCopyTag{}));
}

}  // namespace tavomir
