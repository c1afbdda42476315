// The hand simulator's copy of a deck's TAG tables, with the value texts numbered once.
#include "table/TSimulatorTables.h"

#include <algorithm>

#include "deck/TDeckTags.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/NumberTexts.h"

namespace tavomir {

// A negative card count becomes 0. The order of the steps matters: the text of 0.0 must be
// interned first to get id 0, and the filters look up tags and values that CopyValues has to have
// stored.
TSimulatorTables::TSimulatorTables(const TDeckTags& tags, int cardCount) : FCardCount(std::max(0, cardCount)) {
    InternText(0.0);  // what a card without the tag reads
    CopyValues(tags);
    CopyRules(tags);
    CopyFilters(tags);
}

// Values with the same text share one id, which is the text's position in FTexts. Entries are only
// ever appended, so an id once given stays valid.
int TSimulatorTables::InternText(double value) {
    const QString text = FloatToLocaleStr(value);
    const auto found = FTextIds.constFind(text);
    if (found != FTextIds.constEnd()) return *found;
    const std::optional<int> integer = ParseInteger(text);
    // The last field tells whether the text is exactly what its integer prints as; a text like
    // "07" would not qualify, even if it parses.
    FTexts.push_back({text, integer, integer && QString::number(*integer) == text});
    const int id = static_cast<int>(FTexts.size()) - 1;
    FTextIds.insert(text, id);
    return id;
}

void TSimulatorTables::CopyValues(const TDeckTags& tags) {
    for (int index = 0; index < tags.GetNameCount(); ++index) FTagNames.push_back(tags.GetName(index));
    // The cells lie card by card, with one cell per tag. With 3 tags, tag 1 of card 2 is at (2 -
    // 1) * 3 + 1 = 4; Value and ValueTextId use the same formula.
    const std::size_t cells = std::size_t(FCardCount) * FTagNames.size();
    FValues.assign(cells, 0.0);
    FValueTextIds.assign(cells, InternText(0.0));
    for (int card = 1; card <= FCardCount; ++card)
        for (int tag = 0; tag < TagCount(); ++tag) {
            const double value = tags.GetValue(card, FTagNames[std::size_t(tag)]);
            const std::size_t cell = std::size_t(card - 1) * FTagNames.size() + std::size_t(tag);
            FValues[cell] = value;
            FValueTextIds[cell] = InternText(value);
        }
}

void TSimulatorTables::CopyRules(const TDeckTags& tags) {
    for (int index = 0; index < tags.GetRuleCount(); ++index) {
        // Three texts per rule go into one flat list, so part 3 of rule 2 is at 2 * 3 + 3 - 1 = 8,
        // where GetRulePart looks for it.
        for (int part = 1; part <= 3; ++part) FRuleTexts.append(tags.GetRule(index, part));
        FRuleNames.append(tags.GetRule(index, 3));
        FRules.emplace_back(tags.GetRule(index, 1), tags.GetRule(index, 2), tags.GetRule(index, 3), *this);
    }
    // This takes a second pass because a rule may count towards a name that comes later in the
    // list. The target is the first rule of that name, or -1 when there is none.
    for (const TTagRule& rule : FRules) FRuleTargets.push_back(static_cast<int>(FRuleNames.indexOf(rule.CountedName())));
}

void TSimulatorTables::CopyFilters(const TDeckTags& tags) {
    const TKeyedList<TObjIntFloat>& filters = tags.Filters();
    for (int index = 0; index < filters.Count(); ++index) {
        const TObjIntFloat* filter = filters.Object(index);
        if (filter == nullptr || filter->Value < 1) continue;
        const std::size_t position = std::size_t(filter->Value);
        // Positions count from 1. If the first filter is for position 3, the list grows to three
        // entries and the first two stay empty, which HasFilterAt reads as no filter.
        if (FAllowed.size() < position) FAllowed.resize(position);
        std::vector<char>& allowed = FAllowed[position - 1];
        // Every card starts out allowed and filters only take cards away, so several filters on
        // one position must all be met.
        if (allowed.empty()) allowed.assign(std::size_t(FCardCount), 1);
        // An unknown tag gives -1, for which Value returns 0.0 on every card, so such a filter
        // lets all cards through for an amount of 0 and none otherwise.
        const int tag = TagIndex(filters.Key(index));
        for (int card = 1; card <= FCardCount; ++card)
            if (Value(card, tag) != filter->Amount) allowed[std::size_t(card - 1)] = 0;
    }
}

QString TSimulatorTables::GetTagName(int index) const {
    return index >= 0 && index < TagCount() ? FTagNames[std::size_t(index)] : QString();
}

int TSimulatorTables::TagIndex(const QString& name) const {
    const auto found = std::find(FTagNames.begin(), FTagNames.end(), name);
    return found != FTagNames.end() ? static_cast<int>(found - FTagNames.begin()) : -1;
}

double TSimulatorTables::Value(int card, int tag) const {
    if (tag < 0 || tag >= TagCount() || card < 1 || card > FCardCount) return 0.0;
    return FValues[std::size_t(card - 1) * FTagNames.size() + std::size_t(tag)];
}

int TSimulatorTables::ValueTextId(int card, int tag) const {
    // Id 0 is the text of 0.0, so a card or tag out of range gets the text that belongs to the 0.0
    // Value returns for it.
    if (tag < 0 || tag >= TagCount() || card < 1 || card > FCardCount) return 0;
    return FValueTextIds[std::size_t(card - 1) * FTagNames.size() + std::size_t(tag)];
}

// Ids start at 0, so -1 cannot be mistaken for the id of a stored text.
int TSimulatorTables::FindValueText(const QString& text) const { return FTextIds.value(text, -1); }

QString TSimulatorTables::GetRulePart(int index, int part) const {
    if (index < 0 || index >= RuleCount() || part < 1 || part > 3) return {};
    return FRuleTexts[index * 3 + part - 1];
}

bool TSimulatorTables::HasFilterAt(int position) const {
    return position >= 1 && std::size_t(position) <= FAllowed.size() && !FAllowed[std::size_t(position - 1)].empty();
}

bool TSimulatorTables::AllowedAt(int position, int card) const {
    // Without a filter even a card number out of range is allowed; with one, such a number is
    // refused.
    if (!HasFilterAt(position)) return true;
    return card >= 1 && card <= FCardCount && FAllowed[std::size_t(position - 1)][std::size_t(card - 1)] != 0;
}

}  // namespace tavomir
