// The copy of a deck that draws cards on another thread: everything a card's lines read, copied
// as it stands, and nothing that reaches the windows, the card store or the files the deck owns.
#include "deck/TDeck.h"

#include "deck/TListFrame.h"
#include "deck/store/TDMData.h"

namespace tavomir {

// Every member is named here: a member added to the deck must be added to the copy too.
TDeck::TDeck(const TDeck& other, TDrawingCopyTag)
    : FDecodedPictures(other.FDecodedPictures),
      FScriptLines(other.FScriptLines),
      FPreviousScript(other.FPreviousScript),
      FUsedFonts(other.FUsedFonts),
      FRenderRanges(other.FRenderRanges),
      FPlaceholderFiles(other.FPlaceholderFiles),
      FImageCreateFiles(other.FImageCreateFiles),
      FLinkFields(other.FLinkFields),
      FHtmlPrecomputed(other.FHtmlPrecomputed),
      FWarningLines(other.FWarningLines),
      FImageCache(other.FImageCache),
      FFlipPairs(other.FFlipPairs),
      FMacros(other.FMacros),
      FBackups(other.FBackups),
      FFontAliases(other.FFontAliases),
      FFrameReferenceLog(other.FFrameReferenceLog),
      FJobs(other.FJobs),
      FTraces(other.FTraces),
      FVisualBlocks(other.FVisualBlocks),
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
      FLink(other.FLink),
      FOutput(other.FOutput),
      FPreview(other.FPreview),
      FCardState(other.CardState()),
      FUsedFiles(other.FUsedFiles),
      FUsedFileKeys(other.FUsedFileKeys),
      FReadFiles(other.FReadFiles),
      FDrawingCopy(true) {
    FCardState.Carried.Run.Module = nullptr;
    FDocument.UiBound = false;
}

std::unique_ptr<TDeck> TDeck::DrawingCopy() const {
    return std::unique_ptr<TDeck>(new TDeck(*this, TDrawingCopyTag{}));
}

}  // namespace tavomir
