// TJoinedCardResults: the results of many cards kept as one, for a build that applies them to the
// deck only once its card workers stopped.
#pragma once

#include <QSet>
#include <QString>

#include "deck/TCardResult.h"

namespace tavomir {

// The lists of cards taken in card order, joined as applying each card to the deck in turn would
// join them: a build that waits to apply its cards keeps one result, not one a card. A file, font
// or measure an earlier card already gave is not kept twice, since the deck keeps only the first.
// The windows' hints and seeds and the file lines are not joined: the build shows and writes them
// as it takes each card.
class TJoinedCardResults {
public:
    void Join(const TCardResult& later);
    const TCardResult& Joined() const { return FCards; }

private:
    TCardResult FCards;
    QSet<QString> FUsedFiles;
    QSet<QString> FPrecomputed;
};

}  // namespace tavomir
