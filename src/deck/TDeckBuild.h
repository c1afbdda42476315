// TDeckBuild: everything a build changes in its deck before, between and after the cards, in one
// place, so that what draws the cards holds the deck as const: the card range, the card store's
// table and images, the pixel sizes and work bitmaps, the deck's own card state between the passes
// and the passes' results, and the finishing.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <functional>

#include "deck/TCardResult.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "platform/FileResult.h"

namespace tavomir {

class IDeckControls;
class IHintPanel;
class IValidationSupport;

class TDeckBuild {
public:
    explicit TDeckBuild(TDeck& deck) : FDeck(deck) {}
    TDeckBuild(const TDeckBuild&) = delete;
    TDeckBuild& operator=(const TDeckBuild&) = delete;

    const TDeck& Deck() const { return FDeck; }
    // Hands the deck to what changes it by itself on the build's own thread between the card
    // passes: the build's steps of the folders above (page layout, card copies, outputs, batch
    // files). What works on a pass gets the pass's state and result instead.
    void HandDeck(const std::function<void(TDeck& deck)>& use) { use(FDeck); }
    // The deck's own card state: what every card pass starts from and takes back.
    TCardState& DeckCardState() { return FDeck.CardState(); }

    // The start of a run: the pictures of the last build forgotten, IF and SELECT closed, the
    // STORE switch and the work folder of the deck taken into its card state.
    void StartRun();
    void SetCardRange(int first, int last);
    // The card table kept (quick or light builds, a loaded store) or emptied, and with it the card
    // total of the validation; whether it was kept.
    bool PrepareCardStore(bool quickOrLight);
    QString ImageCacheSizeText();
    // The deck's size as the status bar shows it again whenever the deck's tab comes to the front.
    void SetStatusText(const QString& text) { FDeck.SetStatusText(text); }
    void UpdatePixelSizes();
    // The work bitmaps sized for the build, the card panel of the controls given (null for none)
    // fitted, the drawing state of a new build.
    void PrepareWorkBitmaps(IDeckControls* controls);
    // Child copies build whole decks only: a range is built on this thread.
    void BuildOnThisThread();

    // The card's image of a loaded card store; null when it has none.
    QImage StoredCardImage(int card);
    // Every card of the deck gets a record, drawn or not.
    void EnsureCardRecord(int card, bool keepStore);
    // The card's image into the store; why the store refused it.
    TFileResult StoreCardImage(int card, const QImage& image);
    // The same for a card its worker compressed, with the encoder the store gave for the build.
    TFileResult StoreEncodedCard(int card, const TDMData::TEncodedCard& encoded);
    TDMData::TCardEncoder CardEncoder() const;
    // The card's record stays without an image by choice: STORE switched the store off for it,
    // or the build did not draw it and owes it no copy.
    void LeaveCardOut(int card);
    // The card's lists join the deck's, its hints and seeds go to the windows given (null for
    // none), and the deck takes the STORE switch and the work folder its lines left.
    void TakeCardResult(const TCardResult& result, IHintPanel* hints, IValidationSupport* seeds);
    // The lists alone, of a card drawn on another thread: its hints and seeds were shown as it
    // was taken.
    void ApplyCardResult(const TCardResult& result);
    // The deck takes the STORE switch and the work folder the last card's lines left.
    void HandBackDeckSwitches();
    // A child copy keeps, for its parent, the card's image-file settings (those of the deck's card
    // state, which the card's pass left) and the file lines the card's lines kept.
    void KeepHandover(int card, const TCardResult& result);
    // The card state the last card drawn on a worker left becomes the deck's, as if the build's
    // own thread had drawn that card; the running switch stays the deck's.
    void TakeEndState(TCardState state);
    // The carried state and the fonts the next card starts from, worked out away from the deck
    // while workers drew the cards before it: the build's own thread draws the rest from there.
    // The running switch stays the deck's.
    void TakeNextCardStart(TCarriedState carried, const std::array<TCanvasFont, 4>& fonts);
    // The image-file settings a card drawn on another thread left, as its own lines would.
    void TakeImageOutput(const TCardImageOutput& output) { FDeck.CardState().ImageOutput = output; }

    // The end of a run: the store's cursor on the first card, the deck valid and built as said,
    // the print range applied, the placeholders and layers of the build forgotten.
    void LocateCard(int card);
    void SetValidAndBuilt(bool valid, bool built) { FDeck.SetValidAndBuilt(valid, built); }
    void FinishCardTable(bool lightBuild);
    void ForgetBuildFiles();
    void ShowTracesInLog() { FDeck.ShowTracesInLog(); }
    // What the build read and made once for all its cards: the next build reads the files anew.
    void ForgetDecodedPictures() {
        FDeck.DecodedPictures().Clear();
        FDeck.ConvertedFiles().Clear();
        FDeck.OpenedPdfFiles().Clear();
    }

private:
    TDeck& FDeck;
};

}  // namespace tavomir
