// One pass of the card loop: the card's record, the card drawn, and what the store, the batch
// steps and the windows learn of it.
#include "render/TBuildDriver.h"

#include "render/TCardDrawing.h"
#include "render/TLineRunner.h"
#include "deck/host/WindowRoles.h"
#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "deck/TDeckBuild.h"

namespace tavomir {

// Every card of the deck gets a record, drawn or not.
void TBuildDriver::EnsureCardRecord(int card) { FBuild->EnsureCardRecord(card, FRun.KeepStore); }

// Cards outside the range, copies, cards outside the RENDER range and every card of a light build
// keep the image they have.
bool TBuildDriver::IsDrawn(int card) const { return IsInBuildRange(card) && !IsCopy(card); }

bool TBuildDriver::IsInBuildRange(int card) const {
    if (card < FFirstCard || card > FLastCard) return false;
    return FDeck->IsInRenderRange(card) && !FDeck->Flow().LightBuild;
}

// A card the copy phase gives another card's image: a linked copy, or a card COPYCARD, DUPLEX or
// FOLD mapped to another card. A card mapped to itself is the end of its own chain and is drawn.
bool TBuildDriver::IsCopy(int card) const {
    const std::size_t index = static_cast<std::size_t>(card - 1);
    return index < FRun.CardMap.size() && FRun.CardMap[index] != 0 && FRun.CardMap[index] != card;
}

// A card the loop passes over is left out by choice (outside the build's range, a linked copy
// drawn by its first copy, STORE off), but for a copy inside the range while STORE is on: the copy
// phase owes it an image, and it failed when it gets none. A light build keeps the records, and
// their marks, of the build before.
void TBuildDriver::LeaveUndrawnCardOut(int card) {
    if (FDeck->Flow().LightBuild) return;
    const std::size_t index = static_cast<std::size_t>(card - 1);
    const bool linkedCopy = index < FLinkedCopies.size() && FLinkedCopies[index];
    if (IsInBuildRange(card) && IsCopy(card) && !linkedCopy && FStoreSwitch) return;
    FBuild->LeaveCardOut(card);
}

void TBuildDriver::NoteStoreSwitch(int card, TCardDrawing::TStoring storing) {
    if (card > 0) FStoreSwitch = storing != TCardDrawing::TStoring::KeptOut;
}

// The card is drawn on this thread from the deck's own card state; the store, the batch steps and
// the windows learn of it.
void TBuildDriver::DrawPass(int loopCard, int card) {
    TCardDrawing drawing(*FDeck, FBuild->DeckCardState(), FBuild, FRun, *FLines, AutoCountersEnabled());
    TCardResult result;
    // The file lines of a card for a THREADS parent are the parent's to write, in card order.
    if (FCardsForParent) result.OutsideEffects = TOutsideEffects::Kept;
    const TCardDrawing::TStoring storing = drawing.Draw(loopCard, card, result);
    if (FCardsForParent && card > 0) FBuild->KeepHandover(card, result);
    TakeCardResult(result);
    if (storing == TCardDrawing::TStoring::Stored) StoreCardImage(card, drawing.StoredImage());
    else if (storing == TCardDrawing::TStoring::KeptOut) FBuild->LeaveCardOut(card);
    NoteStoreSwitch(card, storing);
    NoteCardDrawn(card);
}

// The card's lists join the deck's, its hints and seeds the windows', and the deck takes the
// switches its lines changed.
void TBuildDriver::TakeCardResult(const TCardResult& result) {
    FRun.UnwrittenOutputs += result.UnwrittenOutputs;
    FBuild->TakeCardResult(result, FRun.Roles.Hints, FRun.Roles.IsQuiet() ? nullptr : FRun.Roles.Validation);
}

bool TBuildDriver::AutoCountersEnabled() const {
    return FRun.Roles.Build != nullptr && FRun.Roles.Build->AutoCountersEnabled();
}

// A card the store refuses stops the build between cards, as a cancel does.
void TBuildDriver::StoreCardImage(int card, const QImage& image) { StoredOrStopped(card, FBuild->StoreCardImage(card, image)); }

void TBuildDriver::StoreEncodedCard(int card, const TDMData::TEncodedCard& encoded, const TCardImageOutput& output) {
    const TFileResult stored = FBuild->StoreEncodedCard(card, encoded);
    StoredOrStopped(card, stored);
    if (stored && FSteps.CardStored)
        FBuild->HandDeck([&](TDeck& deck) { FSteps.CardStored(deck, card, encoded.Bytes, output); });
}

// A card the store refused stops the run.
void TBuildDriver::StoredOrStopped(int card, const TFileResult& stored) {
    if (stored) return;
    StopAtRefusedCard(FRun, card, stored.Reason());
    FCancelled = true;
}

void TBuildDriver::NoteCardDrawn(int card) {
    // The canvas pass (card 0) is no card of the deck: the card batches wait for card 1.
    if (card > 0) RunBatches(u'C', card);
    if (FModule) FModule->CountBuiltCard();
    if (FRun.Roles.Build) FRun.Roles.Build->RepaintEditor();
}

void TBuildDriver::ShowCardProgress(int card) {
    if (FRun.ShowsProgress) FRun.Roles.Progress->SetProgress(TProgressBar::Card, card, FDeck->Cards().CardCount);
    if (FRun.IsChildCopy) return;
    if (IBuildControls* controls = FRun.Roles.Build; controls && controls->UsesTaskbarProgress())
        controls->SetTaskbarProgress(2, card, FDeck->Cards().CardCount);
    if (FRun.Roles.Progress) FRun.Roles.Progress->ProcessMessages();
}

}  // namespace tavomir
