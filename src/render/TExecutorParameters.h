// The parameters of one executor call read the way every executor reads them: split at commas,
// the card range (parameter 0) expanded, and each parameter taken as the card's element of its
// "|" sequence with its braces expanded.
#pragma once

#include <QString>

#include <optional>

#include "render/DirectiveExecutors.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

class TDeck;

class TExecutorParameters {
public:
    explicit TExecutorParameters(const TExecutorCall& call);
    // The card range is what rangeOf makes of parameter 0 as written (COPY's "source|destination"
    // takes its source), before it is expanded.
    TExecutorParameters(const TExecutorCall& call, QString (*rangeOf)(const QString& first));

    // Whether the line applies to the call's card: forced, or the card lies in the range.
    bool Applies() const;
    // How many parameters the line has, the range included.
    int Count() const { return FItems.Count(); }
    bool Has(int index) const { return index < FItems.Count(); }
    const QString& Range() const { return FRange; }
    // Whether sequences pair their items with card numbers (BASERANGE) rather than places in the range.
    bool ByCardNumber() const { return FByCardNumber; }
    // The parameter as written; empty past the end.
    QString Raw(int index) const { return Has(index) ? FItems[index] : QString(); }
    // The card's element of the parameter, its braces expanded when it has any.
    QString ForCard(int index) const;
    // The card's element of the parameter after the braces of the whole parameter are expanded,
    // the order curve and line positions are read in: every element's expressions are worked
    // out, their counters moving, before the card's element is taken.
    QString ForCardAfterBraces(int index) const;
    // ForCard read as a numeric expression with the deck's counters; 0 for an empty parameter.
    double Number(int index) const;
    // The parameter as written read as an integer, its braces expanded when it is wholly in
    // braces; anything else (a sequence, an expression) gives the fallback.
    int WholeNumber(int index, int fallback) const;
    // The same, or nothing when the card's element is empty.
    std::optional<double> NumberIfGiven(int index) const;

private:
    const TExecutorCall& FCall;
    TStringListD FItems;
    QString FRange;
    bool FByCardNumber = false;
};

}  // namespace tavomir
