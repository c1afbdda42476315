// What a build changes in its deck.
#include "deck/TDeckBuild.h"
#include "deck/CardConditions.h"
#include "deck/host/DeckWindowView.h"

namespace tavomir {

// Applies a build's changes to the deck it refers to, mostly by forwarding to the deck's store,
// flow, jobs and card state. A run starts by resetting parts of the card state and seeding its
// carried STORE switch; HandBackDeckSwitches later copies that switch, and a work folder if one
// was named, back to the deck. State worked out away from the deck comes in through TakeEndState
// or TakeNextCardStart, which overwrite the carried state but keep the deck's own run module.
void TDeckBuild::StartRun() {
    ForgetDecodedPictures();
    TCardState& state = FDeck.CardState();
    ResetIfStack(state);
    ResetSelectStack(state);
    state.Carried.StoreCards = FDeck.Flow().StoreCards;
    // Empty means that no card has named a folder, so HandBackDeckSwitches leaves the document's
    // folder alone.
    state.Carried.WorkFolder.clear();
    FDeck.Jobs().ClearHandovers();
}

void TDeckBuild::SetCardRange(int first, int last) {
    FDeck.SetFirstCard(first);
    FDeck.SetLastCard(last);
}

bool TDeckBuild::PrepareCardStore(bool quickOrLight) {
    const bool kept = FDeck.CardStore().PrepareBuildTable(quickOrLight, FDeck.Cards().StoreLoaded);
    // A table that was not kept sends the total back to the validated count; a kept one leaves it
    // as it is.
    if (!kept) FDeck.Cards().CardTotal = FDeck.Cards().ValidatedCardTotal;
    return kept;
}

QString TDeckBuild::ImageCacheSizeText() { return FDeck.GetImageCacheSizeText(); }

void TDeckBuild::UpdatePixelSizes() { FDeck.UpdatePixelSizes(); }

void TDeckBuild::PrepareWorkBitmaps(IDeckControls* controls) {
    FDeck.RecreateWorkBitmaps();
    FitCardPanel(controls, FDeck);
    FDeck.ResetDrawingState();
}

void TDeckBuild::BuildOnThisThread() { FDeck.Flow().Threads = 1; }

QImage TDeckBuild::StoredCardImage(int card) {
    TDMData& store = FDeck.CardStore();
    return store.LocateCard(card) ? store.GetCardImage() : QImage();
}

void TDeckBuild::EnsureCardRecord(int card, bool keepStore) {
    TDMData& store = FDeck.CardStore();
    // Only a kept store is searched first, so a card already in it gets no second record;
    // otherwise an append is tried on each call.
    if (keepStore && store.LocateCard(card)) return;
    if (store.AppendCard(card)) store.PostCard();
}

TFileResult TDeckBuild::StoreCardImage(int card, const QImage& image) {
    return FDeck.CardStore().StoreCardImage(card, image, FDeck.CardState().ImageOutput, true);
}

void TDeckBuild::TakeCardResult(const TCardResult& result, IHintPanel* hints, IValidationSupport* seeds) {
    // The qualifier is needed to reach the free function, which the member of the same name hides.
    tavomir::ApplyCardResult(FDeck, result);
    ShowCardResult(result, hints, seeds);
    HandBackDeckSwitches();
}

TFileResult TDeckBuild::StoreEncodedCard(int card, const TDMData::TEncodedCard& encoded) {
    return FDeck.CardStore().StoreEncodedCard(card, encoded, true);
}

TDMData::TCardEncoder TDeckBuild::CardEncoder() const {
    return FDeck.CardStore().CardEncoder();
}

void TDeckBuild::LeaveCardOut(int card) { FDeck.CardStore().LeaveCardOut(card); }

void TDeckBuild::ApplyCardResult(const TCardResult& result) { tavomir::ApplyCardResult(FDeck, result); }

void TDeckBuild::KeepHandover(int card, const TCardResult& result) {
    FDeck.Jobs().KeepHandover(card, {FDeck.CardState().ImageOutput, result.FileLines});
}

void TDeckBuild::TakeEndState(TCardState state) {
    // Read before the assignment below, which overwrites the pointer with the incoming state's.
    IRunModule* module = FDeck.CardState().Carried.Run.Module;
    FDeck.CardState() = std::move(state);
    FDeck.CardState().Carried.Run.Module = module;
    HandBackDeckSwitches();
}

void TDeckBuild::TakeNextCardStart(TCarriedState carried, const std::array<TCanvasFont, 4>& fonts) {
    TCardState& state = FDeck.CardState();
    IRunModule* module = state.Carried.Run.Module;
    state.Carried = std::move(carried);
    state.Carried.Run.Module = module;
    state.Work.Fonts = fonts;
    HandBackDeckSwitches();
}

// STORE holds for the cards after its line and the build after it, FOLDER for every file named
// after it.
void TDeckBuild::HandBackDeckSwitches() {
    TCarriedState& carried = FDeck.CardState().Carried;
    FDeck.Flow().StoreCards = carried.StoreCards;
    if (carried.WorkFolder.isEmpty()) return;
    FDeck.Document().WorkFolder = carried.WorkFolder;
    // Handed over once: left in place, the folder would overwrite, at a later hand-back, one set
    // on the document since.
    carried.WorkFolder.clear();
}

void TDeckBuild::LocateCard(int card) { FDeck.CardStore().LocateCard(card); }

void TDeckBuild::FinishCardTable(bool lightBuild) { FDeck.CardStore().FinishBuildTable(lightBuild); }

// The placeholders that validation wrote for missing pictures served this build; the unchanged
// ones go, one the user has since replaced stays.
void TDeckBuild::ForgetBuildFiles() {
    FDeck.ClearPlaceholders();
    FDeck.ClearLayers();
}

}  // namespace tavomir
