// TSimulatorTables: the hand simulator's own typed copy of a deck's TAG values, tag names, TAGS
// rules and TAGF filters, read by the sampling workers instead of the deck.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "table/TTagRule.h"

namespace tavomir {

class TDeckTags;

// One value text of the tables: a card's tag value in general number form, and its integer
// when that text is one; plain when the text is the integer written the usual way.
struct TSimValueText {
    QString Text;
    std::optional<int> Integer;
    bool Plain = false;
};

class TSimulatorTables {
public:
    TSimulatorTables() = default;
    // Copies what validation and the build left in the deck's tables for cards 1 to cardCount.
    TSimulatorTables(const TDeckTags& tags, int cardCount);

    int CardCount() const { return FCardCount; }
    int TagCount() const { return static_cast<int>(FTagNames.size()); }
    // Empty out of range.
    QString GetTagName(int index) const;
    // The index of an upper-cased tag name; -1 when no card has that tag.
    int TagIndex(const QString& name) const;
    // 0 for a card or tag without a value.
    double Value(int card, int tag) const;
    double GetTagValue(int card, const QString& name) const { return Value(card, TagIndex(name.toUpper())); }
    // Value texts are numbered: two cards share a number exactly when their values read the same.
    int ValueTextId(int card, int tag) const;
    const TSimValueText& ValueText(int id) const { return FTexts[std::size_t(id)]; }
    // The number of a text that some card's value reads as; -1 for any other.
    int FindValueText(const QString& text) const;

    int RuleCount() const { return static_cast<int>(FRules.size()); }
    const TTagRule& Rule(int index) const { return FRules[std::size_t(index)]; }
    // Part 1 the tag text, 2 the schema, 3 the name; empty for a bad index or part.
    QString GetRulePart(int index, int part) const;
    // The names of the rules in script order; a rule's hits count under the first of its name.
    const QStringList& RuleNames() const { return FRuleNames; }
    // Per rule: the first rule whose name is the one its hits count under, -1 for none.
    int RuleTarget(int index) const { return FRuleTargets[std::size_t(index)]; }

    // Whether the card may be drawn at that place of a hand (1 = the first card drawn).
    bool HasFilterAt(int position) const;
    bool AllowedAt(int position, int card) const;

private:
    int InternText(double value);
    void CopyValues(const TDeckTags& tags);
    void CopyRules(const TDeckTags& tags);
    void CopyFilters(const TDeckTags& tags);

    int FCardCount = 0;
    std::vector<QString> FTagNames;
    // Row per card from card 1, one column per tag.
    std::vector<double> FValues;
    std::vector<int> FValueTextIds;
    std::vector<TSimValueText> FTexts;
    QHash<QString, int> FTextIds;
    std::vector<TTagRule> FRules;
    QStringList FRuleTexts;  // tag text, schema and name of every rule, three a rule
    QStringList FRuleNames;
    std::vector<int> FRuleTargets;
    // Per position from 1: empty when no filter is set there, else one flag per card from card 1.
    std::vector<std::vector<char>> FAllowed;
};

}  // namespace tavomir
