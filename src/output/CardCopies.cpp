// The card copies of a build, written into the card store after the card loop.
#include "output/CardCopies.h"

#include <QImage>

#include <map>
#include <vector>

#include "deck/host/WindowRoles.h"
#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "output/CardCopyPrepass.h"
#include "render/DrawingSupport.h"
#include "render/TBuildRun.h"
#include "render/TBuildSteps.h"

namespace tavomir {

namespace {

bool IsRunning(const TDeck& deck) {
    const IRunModule* module = deck.CardState().Carried.Run.Module;
    return !module || module->Running();
}

// The card whose image a copy of the source takes: the first card of the chain, one that copies
// no card or itself. 0 when the chain leaves the deck or comes back to a card it passed.
int ChainEnd(const std::vector<int>& cardMap, int source) {
    int card = source;
    for (std::size_t step = 0; step <= cardMap.size(); ++step) {
        if (card < 1 || static_cast<std::size_t>(card) > cardMap.size()) return 0;
        const int next = cardMap[static_cast<std::size_t>(card) - 1];
        if (next == 0 || next == card) return card;
        card = next;
    }
    return 0;
}

// The copies by the card they take their image from, each list in card order.
std::map<int, std::vector<int>> CopiesByOrigin(const std::vector<int>& cardMap) {
    std::map<int, std::vector<int>> copies;
    for (std::size_t index = 0; index < cardMap.size(); ++index) {
        const int card = static_cast<int>(index) + 1;
        if (cardMap[index] == 0 || cardMap[index] == card) continue;
        if (const int origin = ChainEnd(cardMap, cardMap[index]); origin != 0) copies[origin].push_back(card);
    }
    return copies;
}

void ShowCopyProgress(const TBuildRun& run, int card) {
    IBuildProgress* progress = run.Roles.Progress;
    if (!progress) return;
    if (run.ShowsProgress) progress->SetProgress(TProgressBar::Inner, card, static_cast<int>(run.CardMap.size()));
    progress->ProcessMessages();
}

}  // namespace

void MakeCardCopies(TDeck& deck, TBuildRun& run) {
    TDMData& store = deck.CardStore();
    for (const auto& [origin, copies] : CopiesByOrigin(run.CardMap)) {
        if (!IsRunning(deck)) return;
        if (!store.LocateCard(origin)) continue;
        const QImage picture = store.GetCardImage();
        if (picture.isNull()) continue;
        QImage turned;
        for (const int card : copies) {
            const bool flip = static_cast<std::size_t>(card) <= run.FlipFlags.size() && run.FlipFlags[std::size_t(card) - 1];
            if (flip && turned.isNull()) {
                turned = picture;
                RotateBitmap180(turned);
            }
            if (const TFileResult stored = store.StoreCardImage(card, flip ? turned : picture, deck.CardState().ImageOutput, true); !stored) {
                StopAtRefusedCard(run, card, stored.Reason());
                return;
            }
            ShowCopyProgress(run, card);
        }
    }
}

void AddCardCopySteps(TBuildSteps& steps, TLog& log) {
    steps.PrepareCardCopies = [&log](TDeck& deck, TBuildRun& run) { TCardCopyPrepass(deck, log, run).Run(); };
    steps.MakeCardCopies = [](TDeck& deck, TBuildRun& run) { MakeCardCopies(deck, run); };
}

}  // namespace tavomir
