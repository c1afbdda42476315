// The cards without an image in the card store, told apart by whether STORE kept them out.
#include "output/TCardsWithoutImage.h"

#include "deck/host/TLog.h"
#include "deck/store/TDMData.h"
#include "vocabulary/CardRanges.h"

namespace tavomir {

TCardsWithoutImage TCardsWithoutImage::OfStore(TDMData& store) {
    TCardsWithoutImage cards;
    const int current = store.GetCardNum();
    for (store.First(); !store.IsEof(); store.Next())
        if (!store.HasCardBytes()) cards.AddCurrent(store);
    if (current > 0) store.LocateCard(current);
    return cards;
}

void TCardsWithoutImage::AddCurrent(const TDMData& store) {
    (store.IsCardKeptOut() ? FKeptOut : FMissing).append(QString::number(store.GetCardNum()));
}

QString TCardsWithoutImage::MissingReason() const {
    return QStringLiteral("no image in the card store for cards %1").arg(CompactRange(FMissing.join(u',')));
}

void TCardsWithoutImage::LogKeptOut(TLog& log) const {
    if (FKeptOut.isEmpty()) return;
    log.AddMessage(
        QStringLiteral("No image in the card store, not saved: cards %1").arg(CompactRange(FKeptOut.join(u','))));
}

}  // namespace tavomir
