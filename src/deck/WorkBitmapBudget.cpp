// The check of the card and canvas bitmap sizes against the bitmap budget.
#include "deck/WorkBitmapBudget.h"

#include <cmath>

#include "deck/TDeck.h"
#include "platform/PixelBudget.h"

namespace tavomir {

namespace {

// The size as the work bitmap gets it, in doubles: a card of 1e30 cm has no int size.
QString Refusal(const TDeck& deck, const QString& what, double widthCm, double heightCm) {
    const double oversample = deck.Geometry().Oversample;
    const double width = std::round(std::round(deck.CmToPixels(widthCm)) * oversample);
    const double height = std::round(std::round(deck.CmToPixels(heightCm)) * oversample);
    if (FitsPixelBudget(width, height, MaxWorkBitmapPixels)) return {};
    return what + QStringLiteral(" size ") + OverPixelBudgetText(width, height, MaxWorkBitmapPixels);
}

}  // namespace

QString WorkBitmapRefusal(const TDeck& deck) {
    const TDeckGeometry& geometry = deck.Geometry();
    const QString card = Refusal(deck, QStringLiteral("Card"), geometry.CardWidth, geometry.CardHeight);
    if (!card.isEmpty()) return card;
    return Refusal(deck, QStringLiteral("Canvas"), geometry.CanvasWidth, geometry.CanvasHeight);
}

}  // namespace tavomir
