// TDeckTags: the TAG tables of a deck: each card's tag values, the tag names, the TAGS rules and
// the tag filters.
#pragma once

#include <QString>

#include "deck/TKeyedList.h"
#include "vocabulary/ValueHolders.h"

namespace tavomir {

class TDeckTags {
public:
    void Clear();
    // Tags are kept in upper case; a value is keyed by the card's eight-digit number and the tag,
    // so that text order is card order. A value never set is 0.
    void SetValue(int card, const QString& tag, double value);
    double GetValue(int card, const QString& tag) const;
    const TKeyedList<TObjFloat>& Values() const { return FValues; }
    // The tags that got a value, sorted; empty past the end.
    int GetNameCount() const { return FNames.Count(); }
    QString GetName(int index) const;
    void AddRule(const QString& tag, const QString& schema, const QString& schemaName);
    int GetRuleCount() const { return FRules.Count(); }
    // part 1 gives the tag, 2 the schema, 3 the schema name.
    QString GetRule(int index, int part) const;
    // A filter whose card or value is no number is not kept.
    void AddFilter(const QString& tag, const QString& valueText, const QString& cardText);
    const TKeyedList<TObjIntFloat>& Filters() const { return FFilters; }
    // "TAG (value) card" per value, numbers padded so that the panel sorts them as text; one
    // "CARD k" line for each of the deck's cards when no card has a tag.
    QString GetListText(int cardCount) const;

private:
    TKeyedList<TObjFloat> FValues{true};
    TKeyedList<> FNames{true};
    TKeyedList<TObjStringDuo> FRules;
    TKeyedList<TObjIntFloat> FFilters;
};

}  // namespace tavomir
