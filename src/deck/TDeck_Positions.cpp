// Position and size parameters that repeat the last value read when they are left empty.
#include "deck/TDeck.h"

#include "vocabulary/BraceExpansion.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// An empty parameter keeps the remembered value; any other takes the card's element and goes
// through the coordinate parser, which remembers what it read. Braces are the caller's.
int TDeck::PickParamX(const QString& range, const QString& parameter, int card, bool byCardNumber) {
    if (parameter.isEmpty()) return FGeometry.LastX;
    return ParsePosX(ExpandSequence(range, parameter, card, byCardNumber), card == 0);
}

int TDeck::PickParamY(const QString& range, const QString& parameter, int card, bool byCardNumber) {
    if (parameter.isEmpty()) return FGeometry.LastY;
    return ParsePosY(ExpandSequence(range, parameter, card, byCardNumber), card == 0);
}

int TDeck::PickParamWidth(const QString& range, const QString& parameter, int card, bool byCardNumber) {
    if (parameter.isEmpty()) return FGeometry.LastWidth;
    return ParseWidth(ExpandSequence(range, parameter, card, byCardNumber), card == 0);
}

int TDeck::PickParamHeight(const QString& range, const QString& parameter, int card, bool byCardNumber) {
    if (parameter.isEmpty()) return FGeometry.LastHeight;
    return ParseHeight(ExpandSequence(range, parameter, card, byCardNumber), card == 0);
}

// Lengths without the ORIGIN offset; a text wholly in braces is expanded first.
QPoint TDeck::ParseSizePoint(const QString& range, const QString& xText, const QString& yText, int card,
                             bool byCardNumber) {
    const auto prepared = [&](const QString& text) {
        const QString expanded = IsInBraces(text) ? ExpandBraces(text, FRun.Counters, &FLabels, false, FRun) : text;
        return ExpandSequence(range, expanded, card, byCardNumber);
    };
    const QString x = prepared(xText), y = prepared(yText);
    return QPoint(x.isEmpty() ? 0 : SizeToPixelX(card == 0, ParseCoordX(x)),
                  y.isEmpty() ? 0 : SizeToPixelY(card == 0, ParseCoordY(y)));
}

}  // namespace tavomir
