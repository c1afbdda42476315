// The TAG tables of a deck: values keyed by card and tag, rules and filters, and the tag panel's text.
#include "deck/TDeckTags.h"

#include <algorithm>
#include <memory>

#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/NumberTexts.h"

namespace tavomir {

namespace {

// Holds tag values in one flat table whose key is the card number padded to eight digits, followed
// by the upper-case tag. SetValue and GetValue build that key, and GetListText takes it apart
// again to print card and tag. Names, rules and filters sit in tables of their own, also under
// upper-case tags, and Clear empties all four together.
QString TagValueKey(int card, const QString& tag) { return ZeroPadInt8(card) + tag.toUpper(); }

// The card number at the front of a TAG key: its first eight characters, all digits.
bool CardOfTagKey(const QString& key, int& card) {
    // On failure the caller must not use card, which keeps its former value; GetListText skips
    // such keys.
    if (key.size() < 8) return false;
    for (int index = 0; index < 8; ++index)
        if (!key[index].isDigit()) return false;
    card = key.left(8).toInt();
    return true;
}

}  // namespace

void TDeckTags::Clear() {
    FValues.Clear();
    FNames.Clear();
    FRules.Clear();
    FFilters.Clear();
}

void TDeckTags::SetValue(int card, const QString& tag, double value) {
    FNames.Add(tag.toUpper());
    FValues.SetValueOf(TagValueKey(card, tag), value);
}

double TDeckTags::GetValue(int card, const QString& tag) const {
    const TObjFloat* stored = FValues.ObjectOf(TagValueKey(card, tag));
    // A tag never set for the card reads as 0, just like a stored 0.
    return stored ? stored->Value : 0.0;
}

QString TDeckTags::GetName(int index) const {
    return index >= 0 && index < FNames.Count() ? FNames.Key(index) : QString();
}

void TDeckTags::AddRule(const QString& tag, const QString& schema, const QString& schemaName) {
    FRules.Add(tag.toUpper(), std::make_unique<TObjStringDuo>(schema, schemaName));
}

QString TDeckTags::GetRule(int index, int part) const {
    if (index < 0 || index >= FRules.Count()) return {};
    const TObjStringDuo* rule = FRules.Object(index);
    // Part 1 is the tag, 2 the schema and 3 the schema name; other numbers give an empty text.
    switch (part) {
        case 1: return FRules.Key(index);
        case 2: return rule ? rule->First : QString();
        case 3: return rule ? rule->Second : QString();
        default: return {};
    }
}

void TDeckTags::AddFilter(const QString& tag, const QString& valueText, const QString& cardText) {
    const std::optional<int> card = ParseInteger(cardText);
    const std::optional<double> value = ParsePointFloat(valueText);
    // Both texts must parse, or the filter is dropped without a message. The record takes the card
    // first, although the value comes first in the arguments.
    if (!card || !value) return;
    FFilters.Add(tag.toUpper(), std::make_unique<TObjIntFloat>(*card, *value));
}

QString TDeckTags::GetListText(int cardCount) const {
    QString text;
    if (FValues.IsEmpty()) {
        // Without values the panel still lists the cards: a count of 2 gives "CARD 1" and "CARD
        // 2".
        for (int card = 1; card <= cardCount; ++card) text += QStringLiteral("CARD ") + QString::number(card) + u'\n';
        return text;
    }
    // The first pass finds the widest card number and integer part, because the second needs both
    // widths before it writes its first line.
    int cardDigits = 1;
    int valueDigits = 1;
    int card = 0;
    for (int index = 0; index < FValues.Count(); ++index) {
        if (!CardOfTagKey(FValues.Key(index), card)) continue;
        cardDigits = std::max(cardDigits, static_cast<int>(QString::number(card).size()));
        const TObjFloat* value = FValues.Object(index);
        valueDigits = std::max(valueDigits, DigitCountOfIntPart(value ? value->Value : 0.0));
    }
    for (int index = 0; index < FValues.Count(); ++index) {
        if (!CardOfTagKey(FValues.Key(index), card)) continue;
        const TObjFloat* value = FValues.Object(index);
        const double number = value ? value->Value : 0.0;
        text += FValues.Key(index).mid(8);
        // A value of 0 is left out, so key "00000003PRICE" with value 0 gives "PRICE 03" when the
        // highest card listed is 12.
        text += number != 0.0 ? QStringLiteral(" (") + PadNumberWithDecimals(valueDigits, number) + QStringLiteral(") ")
                              : QStringLiteral(" ");
        text += QString::number(card).rightJustified(cardDigits, u'0') + u'\n';
    }
    return text;
}

}  // namespace tavomir
