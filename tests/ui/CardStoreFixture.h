// Card stores filled with plain cards for the windows that show built cards, without a build.
#pragma once

#include <QColor>
#include <QImage>

#include <memory>

#include "deck/store/TDMData.h"

namespace tavomir::testing {

// Every card of the colour, the card's number in its blue channel's last bits so that no two
// cards look alike to the store.
inline void FillCardStore(TDMData& store, int cards, QColor color, QSize size = QSize(60, 90)) {
    const bool kept = store.PrepareBuildTable(false, false);
    for (int card = 1; card <= cards; ++card) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(color.red(), color.green(), (color.blue() & ~0x0F) | (card & 0x0F)));
        store.StoreCardImage(card, image, {}, kept);
    }
    store.FinishBuildTable(false);
    store.First();
}

inline std::unique_ptr<TDMData> FilledCardStore(int deckNumber, int cards, QColor color) {
    auto store = std::make_unique<TDMData>(deckNumber, TCardStoreSettings{}, QString());
    FillCardStore(*store, cards, color);
    return store;
}

}  // namespace tavomir::testing
