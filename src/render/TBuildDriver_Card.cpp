// One pass of the card loop: the card's record, the card drawn, and what the store, the batch
// steps and the windows learn of it.
#include "render/TBuildDriver.h"

#include "render/TCardDrawing.h"
#include "render/TLineRunner.h"
#include "deck/host/WindowRoles.h"
#include "deck/IRunModule.h"
#include "deck/TDeck.h"

namespace tavomir {

// Every card of the deck gets a record, drawn or not.
void TBuildDriver::EnsureCardRecord(int card) {
    TDMData& store = FDeck->CardStore();
    if (FRun.KeepStore && store.LocateCard(card)) return;
    if (store.AppendCard(card)) store.PostCard();
}

// Cards outside the range, linked copies, cards outside the RENDER range and every card of a
// light build keep the image they have.
bool TBuildDriver::IsDrawn(int card) const {
    if (card < FFirstCard || card > FLastCard) return false;
    const std::size_t index = static_cast<std::size_t>(card - 1);
    if (index < FRun.CardMap.size() && FRun.CardMap[index] != 0) return false;
    return FDeck->IsInRenderRange(card) && !FDeck->Flow().LightBuild;
}

// The card is drawn on the deck itself; the store, the batch steps and the windows learn of it.
void TBuildDriver::DrawPass(int loopCard, int card) {
    TCardDrawing drawing(*FDeck, FRun, *FLines, AutoCountersEnabled());
    TCardResult result;
    const bool stored = drawing.Draw(loopCard, card, result);
    TakeCardResult(result);
    if (stored) StoreCardImage(card, drawing.StoredImage());
    NoteCardDrawn(card);
}

// The card's lists join the deck's, its hints and seeds the windows', and the deck takes the
// switches its lines changed.
void TBuildDriver::TakeCardResult(const TCardResult& result) {
    ApplyCardResult(*FDeck, result);
    ShowCardResult(result, FRun.Roles.Hints, FRun.Roles.IsQuiet() ? nullptr : FRun.Roles.Validation);
    HandBackDeckSwitches();
}

// The build starts from the deck's STORE switch and work folder.
void TBuildDriver::TakeDeckSwitches() {
    TCarriedState& carried = FDeck->CardState().Carried;
    carried.StoreCards = FDeck->Flow().StoreCards;
    carried.WorkFolder.clear();
}

void TBuildDriver::HandBackDeckSwitches() {
    TCarriedState& carried = FDeck->CardState().Carried;
    FDeck->Flow().StoreCards = carried.StoreCards;
    if (carried.WorkFolder.isEmpty()) return;
    FDeck->Document().WorkFolder = carried.WorkFolder;
    carried.WorkFolder.clear();
}

bool TBuildDriver::AutoCountersEnabled() const {
    return !FRun.Roles.Build || FRun.Roles.Build->AutoCountersEnabled();
}

// A card the store refuses stops the build between cards, as a cancel does.
void TBuildDriver::StoreCardImage(int card, const QImage& image) {
    if (const TFileResult stored = FDeck->CardStore().StoreCardImage(card, image, true); !stored) {
        StopAtRefusedCard(FRun, card, stored.Reason());
        FCancelled = true;
    }
}

void TBuildDriver::NoteCardDrawn(int card) {
    // The canvas pass (card 0) is no card of the deck: the card batches wait for card 1.
    if (FSteps.RunBatches && card > 0) FSteps.RunBatches(*FDeck, FRun, u'C', card);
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
