// The cards without an image in the card store, told apart by whether the build left them out by
// choice.
#include "output/TCardsWithoutImage.h"

#include "deck/host/TLog.h"
#include "deck/store/TDMData.h"
#include "vocabulary/CardRanges.h"

namespace tavomir {

TCardsWithoutImage TCardsWithoutImage::OfStore(TDMData& store) {
    TCardsWithoutImage cards;
    // The walk below moves the store's cursor, so the current card is noted first.
    const int current = store.GetCardNum();
    for (store.First(); !store.IsEof(); store.Next()) {
        if (store.HasCardBytes()) ++cards.FWithImage;
        else cards.AddCurrent(store);
    }
    // Returns to the noted card; a number of 0 or less names no card to go back to.
    if (current > 0) store.LocateCard(current);
    return cards;
}

// Numbers are added in the order the store is walked and kept as text, ready to be joined for
// CompactRange, which turns "1,2,3" into "1-3".
void TCardsWithoutImage::AddCurrent(const TDMData& store) {
    (store.IsCardLeftOut() ? FLeftOut : FFailed).append(QString::number(store.GetCardNum()));
}

QString TCardsWithoutImage::FailedReason() const {
    return QStringLiteral("no image in the card store for cards %1").arg(CompactRange(FFailed.join(u',')));
}

void TCardsWithoutImage::LogLeftOut(TLog& log) const {
    if (FLeftOut.isEmpty()) return;
    log.AddMessage(
        QStringLiteral("No image in the card store, not saved: cards %1").arg(CompactRange(FLeftOut.join(u','))));
}

bool TCardsWithoutImage::LogFailedIn(TLog& log, const QString& output) const {
    // Cards left out by choice don't count here: with only those missing, nothing is logged and
    // the output passes as whole.
    if (FFailed.isEmpty()) return true;
    log.AddMessage(QStringLiteral("...<%1> without cards %2: no image in the card store")
                       .arg(output, CompactRange(FFailed.join(u','))));
    return false;
}

}  // namespace tavomir
