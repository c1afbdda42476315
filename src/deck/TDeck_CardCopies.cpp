// TDeck's copies between cards: areas that COPY takes from a source card for later destination
// cards, and the front and back partners of DUPLEX and FOLD for the card flip.
#include "deck/TDeck.h"

#include <QPainter>

#include <optional>

#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

// A stored area's key: the destination cards, then width, height, top, right, bottom and left.
QString CopyAreaKey(const QStringList& cards, int width, int height, const TRectLTRB& rect) {
    QStringList parts{cards.join(u',')};
    for (int value : {width, height, rect.Top, rect.Right, rect.Bottom, rect.Left}) parts.append(QString::number(value));
    return parts.join(u'|');
}

struct TStoredArea {
    QString Cards;
    QPoint TopLeft;
};

// None when the key has not its seven parts or a number is no integer.
std::optional<TStoredArea> ParseCopyAreaKey(const QString& key) {
    const QStringList parts = key.split(u'|');
    if (parts.size() != 7) return std::nullopt;
    int numbers[6] = {};
    for (int index = 0; index < 6; ++index) {
        const std::optional<int> number = ParseInteger(parts[index + 1]);
        if (!number) return std::nullopt;
        numbers[index] = *number;
    }
    return TStoredArea{parts[0], QPoint(numbers[5], numbers[2])};
}

QRect ToQRect(const TRectLTRB& rect) { return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)); }

}  // namespace

void TDeck::StoreCopyArea(const QImage& picture, const QString& destinationRange, const TRectLTRB& destination,
                          const TRectLTRB& source) {
    const int width = destination.Right - destination.Left;
    const int height = destination.Bottom - destination.Top;
    auto area = std::make_unique<QImage>(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    if (!area->isNull()) {
        QPainter painter(area.get());
        painter.drawImage(area->rect(), picture, ToQRect(source));
    }
    FCardCopies.Add(CopyAreaKey(RangeToList(destinationRange, true), width, height, destination), std::move(area));
}

void TDeck::PasteCopyAreas(QImage& card, int cardNumber) const {
    for (int index = 0; index < FCardCopies.Count(); ++index) {
        const std::optional<TStoredArea> area = ParseCopyAreaKey(FCardCopies.Key(index));
        const QImage* picture = FCardCopies.Object(index);
        if (!area || !picture || picture->isNull() || !CardInRange(area->Cards, cardNumber, FCards.CardCount)) continue;
        QPainter painter(&card);
        painter.drawImage(area->TopLeft, *picture);
    }
}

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
