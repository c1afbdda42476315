// Position and size parameters that repeat the last value read when they are left empty: the
// shorthands of CardCoordinates.h with the deck's card state.
#include "deck/TDeck.h"

#include "deck/CardCoordinates.h"

namespace tavomir {

int TDeck::PickParamX(const QString& range, const QString& parameter, int card, bool byCardNumber) {
    return tavomir::PickParamX(FGeometry, CardState(), range, parameter, card, byCardNumber);
}

int TDeck::PickParamY(const QString& range, const QString& parameter, int card, bool byCardNumber) {
    return tavomir::PickParamY(FGeometry, CardState(), range, parameter, card, byCardNumber);
}

int TDeck::PickParamWidth(const QString& range, const QString& parameter, int card, bool byCardNumber) {
    return tavomir::PickParamWidth(FGeometry, CardState(), range, parameter, card, byCardNumber);
}

int TDeck::PickParamHeight(const QString& range, const QString& parameter, int card, bool byCardNumber) {
    return tavomir::PickParamHeight(FGeometry, CardState(), range, parameter, card, byCardNumber);
}

QPoint TDeck::ParseSizePoint(const QString& range, const QString& xText, const QString& yText, int card,
                             bool byCardNumber) {
    return tavomir::ParseSizePoint(FGeometry, CardState(), range, xText, yText, card, byCardNumber);
}

}  // namespace tavomir
