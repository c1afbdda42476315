// TDeck's front and back partners of DUPLEX and FOLD for the card flip.
#include "deck/TDeck.h"

#include <QPainter>

#include <optional>

#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

// The partner list's entry of a position, made (with empty entries before it) when missing.
void SetFlipPair(TKeyedList<TObjString>& pairs, std::size_t position, const QString& card, const QString& partner) {
    while (pairs.Count() <= static_cast<int>(position)) pairs.Add(QString(), std::make_unique<TObjString>(QString()));
    pairs.SetKey(static_cast<int>(position), card);
    pairs.Object(static_cast<int>(position))->SetValue(partner);
}

// Every place of the card in its own range pairs it with the card at that place, cycled, of the
// other range, which holds at least one card.
void PairWithOtherRange(TKeyedList<TObjString>& pairs, std::size_t position, const QString& card,
                        const QStringList& own, const QStringList& other) {
    for (qsizetype place = 0; place < own.size(); ++place)
        if (own[place] == card) SetFlipPair(pairs, position, card, other[place % other.size()]);
}

}  // namespace

void TDeck::RecordFlipPairs(const std::vector<int>& cardMap, const QString& frontRange, const QString& backRange) {
    const QStringList fronts = RangeToList(frontRange, false);
    const QStringList backs = RangeToList(backRange, false);
    // A side without cards has no partner to offer: the line leaves the pairs as they were.
    if (fronts.isEmpty() || backs.isEmpty()) return;
    for (std::size_t position = 0; position < cardMap.size(); ++position) {
        if (cardMap[position] == 0) continue;
        const QString card = QString::number(cardMap[position]);
        PairWithOtherRange(FFlipPairs, position, card, fronts, backs);
        PairWithOtherRange(FFlipPairs, position, card, backs, fronts);
    }
}

int TDeck::FlipPartnerCard(int position) const {
    if (position < 1 || position > FFlipPairs.Count()) return 0;
    const QString partner = FFlipPairs.Object(position - 1)->Value;
    if (partner.isEmpty()) return 0;
    for (int index = 0; index < FFlipPairs.Count(); ++index)
        if (FFlipPairs.Key(index) == partner) return index + 1;
    return 0;
}

}  // namespace tavomir
