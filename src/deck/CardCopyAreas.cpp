// COPY's areas between cards, as the card state carries them.
#include "deck/CardCopyAreas.h"

#include <QPainter>

#include <optional>

#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

// A stored area's key: the destination cards, then width, height, top, right, bottom and left.
QString CopyAreaKey(const QStringList& cards, int width, int height, const TRectLTRB& rect) {
    // ParseCopyAreaKey reads the parts by position, so both must change together. Cards 2 and 3
    // with an area from 10,20 to 110,70 give "2,3|100|50|20|110|70|10".
    QStringList parts{cards.join(u',')};
    for (int value : {width, height, rect.Top, rect.Right, rect.Bottom, rect.Left})
        parts.append(QString::number(value));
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
    // Left is the last number and top the third; the size is not needed, as the stored picture
    // already has it.
    return TStoredArea{parts[0], QPoint(numbers[5], numbers[2])};
}

QRect ToQRect(const TRectLTRB& rect) {
    // QRect's corner constructor counts the bottom right pixel as inside, while Right and Bottom
    // lie one past it: 10 to 110 must give a width of 100.
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

}  // namespace

void StoreCopyArea(TCardState& state, const QImage& picture, const QString& destinationRange,
                   const TRectLTRB& destination, const TRectLTRB& source) {
    const int width = destination.Right - destination.Left;
    const int height = destination.Bottom - destination.Top;
    // A reversed or empty destination is clamped to 0 and gives a null image, which is stored
    // undrawn and skipped when pasting.
    auto area = std::make_unique<QImage>(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    if (!area->isNull()) {
        QPainter painter(area.get());
        // Scales the source area to fill the whole destination size.
        painter.drawImage(area->rect(), picture, ToQRect(source));
    }
    state.Carried.CopyAreas.Add(CopyAreaKey(RangeToList(destinationRange, true), width, height, destination),
                                std::move(area));
}

void PasteCopyAreas(const TCardState& state, int cardCount, QImage& card, int cardNumber) {
    const TKeyedList<QImage>& areas = state.Carried.CopyAreas;
    for (int index = 0; index < areas.Count(); ++index) {
        const std::optional<TStoredArea> area = ParseCopyAreaKey(areas.Key(index));
        const QImage* picture = areas.Object(index);
        // Unreadable keys and null pictures are passed over without stopping the remaining areas.
        if (!area || !picture || picture->isNull() || !CardInRange(area->Cards, cardNumber, cardCount)) continue;
        QPainter painter(&card);
        painter.drawImage(area->TopLeft, *picture);
    }
}

}  // namespace tavomir
