// The cards a deck's last build drew, read back from its card store.
#pragma once

#include <QList>

#include "deck/TDeck.h"
#include "deck/store/TDMData.h"

namespace tavomir::testing {

// The cards whose record holds a picture.
inline QList<int> DrawnCards(TDeck& deck) {
    QList<int> drawn;
    TDMData& store = deck.CardStore();
    for (int card = 1; card <= deck.Cards().CardCount; ++card)
        if (store.LocateCard(card) && !store.GetCardBytes().isEmpty()) drawn.append(card);
    return drawn;
}

}  // namespace tavomir::testing
