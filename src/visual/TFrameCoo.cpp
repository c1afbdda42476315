// Reading a frame's four coordinate texts into percentages of the card, and writing them back.
#include "visual/TFrameCoo.h"

#include "deck/TDeck.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/ScriptNumbers.h"

#include <optional>

namespace tavomir {

namespace {

double NumberOrZero(const QString& text) { return ParsePointFloat(text).value_or(0.0); }

// A "%" item is already in percent of the card; a bare item is in cm of the given side.
double ItemToPercent(const QString& item, TDeck& deck, double sideCm) {
    QString text = item.trimmed();
    if (text.endsWith(u'%')) {
        text.chop(1);
        if (text.startsWith(u'{') && text.endsWith(u'}'))
            text = ExpandBraces(text, deck.Run().Counters, &deck.Labels(), false, deck.Run());
        return NumberOrZero(text);
    }
    // A card without a size has no place for a frame in cm: 0 rather than an infinite percentage.
    if (sideCm <= 0) return 0;
    return NumberOrZero(text) * 100 / sideCm;
}

}  // namespace

void TFrameCoo::LoadFromList(const QStringList& items, TDeck& deck, double cardHeightCm, double cardWidthCm) {
    FX = ItemToPercent(items.value(0), deck, cardWidthCm);
    FY = ItemToPercent(items.value(1), deck, cardHeightCm);
    FWidth = ItemToPercent(items.value(2), deck, cardWidthCm);
    FHeight = ItemToPercent(items.value(3), deck, cardHeightCm);
}

QString TFrameCoo::ToText() const {
    const auto percent = [](double value) { return FloatToPointText(value) + u'%'; };
    return percent(FX) + u',' + percent(FY) + u',' + percent(FWidth) + u',' + percent(FHeight);
}

}  // namespace tavomir
