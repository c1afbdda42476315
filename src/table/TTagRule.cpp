// The TAGS rules of the hand simulator: reading a rule's parts and testing them on a hand.
#include "table/TTagRule.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "table/TSimulatorTables.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// The item of a split list that part number part takes: the lists repeat when they are shorter.
QString ItemForPart(const TStringListD& items, int part) {
    // The index is the part number modulo the count, and parts are numbered from 1: of two items,
    // part 1 takes items[1] and part 2 takes items[0]. Lists of equal length turn alike, so a tag
    // still meets the schema that stands at its own place.
    return items.IsEmpty() ? QString() : items[part % items.Count()];
}

// Cuts the text from the left, so the last chunk may be shorter: "11112" at width 2 gives "11",
// "11" and "2". The width must be above zero, or the loop would never move on; ParsePart passes a
// symbol count that is at least 1. An empty text gives no chunks.
std::vector<QString> Chunks(const QString& text, int width) {
    std::vector<QString> chunks;
    for (qsizetype start = 0; start < text.size(); start += width) chunks.push_back(text.mid(start, width));
    return chunks;
}

// "£1111!1>14": the aliases after the "!"s come off the end, the last one first.
std::vector<TTagRule::TAlias> CutAliases(QString& rest, const TSimulatorTables& tables) {
    std::vector<TTagRule::TAlias> aliases;
    // Each round finds the last "!" still in the text, so "1111!1>14!2>15" yields 2>15 first and
    // then 1>14. What stays in rest at the end, "1111", is the part the caller cuts into steps.
    for (qsizetype mark = rest.lastIndexOf(u'!'); mark >= 0; mark = rest.lastIndexOf(u'!')) {
        const QString alias = rest.mid(mark + 1);
        // The cut comes before the check for ">", so a malformed alias is dropped from the text
        // too and the search for the next "!" always gets shorter.
        rest.truncate(mark);
        const qsizetype arrow = alias.indexOf(u'>');
        if (arrow < 0) continue;
        const QString to = alias.mid(arrow + 1);
        const std::optional<int> integer = ParseInteger(to);
        // The last member compares M with its integer written back: "14" gives "14" and is plain,
        // while a text that parses to 14 but is spelt otherwise is not. StepsHold needs this to
        // choose between sorting numbers and sorting texts.
        aliases.push_back({tables.FindValueText(alias.left(arrow)), to, integer, integer && QString::number(*integer) == to});
    }
    return aliases;
}

// How often each distinct chunk stands in the pattern (letter case ignored), largest first.
std::vector<int> PatternCounts(const std::vector<QString>& chunks) {
    std::vector<QString> folded;
    for (const QString& chunk : chunks) folded.push_back(chunk.toCaseFolded());
    // Sorting brings equal chunks together, so one pass can count the runs. "AABBC" at width 1
    // becomes a, a, b, b, c and gives the counts 2, 2, 1.
    std::sort(folded.begin(), folded.end());
    std::vector<int> counts;
    for (std::size_t index = 0; index < folded.size(); ++index) {
        if (index == 0 || folded[index] != folded[index - 1]) counts.push_back(0);
        ++counts.back();
    }
    std::sort(counts.begin(), counts.end(), std::greater<>());
    return counts;
}

// Puts one number per card into ids, duplicates kept, because the pattern and the required values
// count cards. Clearing the lent buffer first removes what the previous part left in it.
void CollectIds(const std::vector<int>& hand, int tag, const TSimulatorTables& tables, std::vector<int>& ids) {
    ids.clear();
    for (const int card : hand) ids.push_back(tables.ValueTextId(card, tag));
}

// Compares group sizes by rank, so the values themselves do not matter. Pattern counts 2, 2 hold
// for the hand 5, 5, 5, 9, 9, whose counts are 3, 2, but not for 5, 5, 5, 5, 9 with 4, 1.
// Different chunks need different values, and surplus cards do no harm. A pattern without chunks
// holds for every hand.
bool PatternHolds(const TTagRule::TPart& part, TRuleScratch& scratch) {
    std::vector<int>& ids = scratch.Ids;
    std::sort(ids.begin(), ids.end());
    std::vector<int>& counts = scratch.Counts;
    counts.clear();
    for (std::size_t index = 0; index < ids.size(); ++index) {
        if (index == 0 || ids[index] != ids[index - 1]) counts.push_back(0);
        ++counts.back();
    }
    // Fewer distinct values than distinct chunks can never match, and the return also keeps the
    // rank loop below from reading past the end of counts.
    if (counts.size() < part.PatternCounts.size()) return false;
    // Both lists must run from largest to smallest: only then does comparing them rank by rank
    // show whether each group asked for finds a group of its own that is large enough.
    std::sort(counts.begin(), counts.end(), std::greater<>());
    for (std::size_t rank = 0; rank < part.PatternCounts.size(); ++rank)
        if (counts[rank] < part.PatternCounts[rank]) return false;
    return true;
}

// Values that are not all plain non-negative numbers sort as their texts do once padded with
// "0" to the length of the largest one.
void SortAsPaddedTexts(std::vector<long long>& integers, const std::vector<const QString*>& texts) {
    // Needs at least one value, which StepsHold checks before the call, and needs texts[i] to
    // belong to integers[i]. The width is that of the text of the largest integer; longer texts
    // are left at full length.
    const auto largest = std::max_element(integers.begin(), integers.end()) - integers.begin();
    const qsizetype width = texts[std::size_t(largest)]->size();
    std::vector<std::pair<QString, long long>> padded;
    for (std::size_t index = 0; index < integers.size(); ++index)
        padded.emplace_back(texts[index]->rightJustified(width, u'0'), integers[index]);
    // The order is that of characters. With -3, 12 and 5 the width is 2 and the texts "-3", "05",
    // "12" give -3, 5, 12; but -3 and -5 stay in that order, so their difference counts as -2.
    std::stable_sort(padded.begin(), padded.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Only the integers are written back in the new order. The texts keep the old one, so the two
    // lists no longer match after this call.
    for (std::size_t index = 0; index < padded.size(); ++index) integers[index] = padded[index].second;
}

// The distinct values of the hand, one of them read through the alias when there is one, sorted;
// then the differences of neighbours must be the steps.
bool StepsHold(const TTagRule::TPart& part, const TSimulatorTables& tables, const TTagRule::TAlias* alias,
               TRuleScratch& scratch) {
    std::vector<long long>& integers = scratch.Integers;
    std::vector<const QString*>& texts = scratch.Texts;
    integers.clear();
    texts.clear();
    bool plain = true;
    // Reads scratch.Ids without changing them, so that DifferencesHold can call again with another
    // alias on the same values. Values are distinct by text, not by number: two texts with the
    // same integer both stay and give a difference of 0.
    for (const int id : scratch.Ids) {
        const bool replaced = alias != nullptr && id == alias->FromText;
        const QString& text = replaced ? alias->To : tables.ValueText(id).Text;
        const std::optional<int> integer = replaced ? alias->ToInteger : tables.ValueText(id).Integer;
        // One value without an integer fails the whole part, even if the other cards would make
        // the steps.
        if (!integer) return false;
        plain = plain && *integer >= 0 && (replaced ? alias->ToPlain : tables.ValueText(id).Plain);
        integers.push_back(*integer);
        texts.push_back(&text);
    }
    if (plain) std::sort(integers.begin(), integers.end());
    else if (!integers.empty()) SortAsPaddedTexts(integers, texts);
    // The steps are measured from the smallest value on: steps 1, 1 fail for 2, 5, 6, 7 because
    // the first difference is 3. Values after the last step are not looked at, and n steps need at
    // least n + 1 values.
    for (std::size_t index = 0; index < part.Steps.size(); ++index)
        if (index + 1 >= integers.size() || integers[index + 1] - integers[index] != part.Steps[index]) return false;
    return true;
}

bool DifferencesHold(const TTagRule::TPart& part, const TSimulatorTables& tables, TRuleScratch& scratch) {
    if (!part.StepsAreIntegers) return false;
    std::vector<int>& ids = scratch.Ids;
    std::sort(ids.begin(), ids.end());
    // Duplicates must go, since a pair would give a difference of 0 between neighbours; unique
    // relies on the sort just before it.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (StepsHold(part, tables, nullptr, scratch)) return true;
    // Each alias gets a try of its own, never combined with another. For steps 1, 1, 1, 1 the hand
    // 1, 10, 11, 12, 13 fails as it is, with a first difference of 9, and holds with 1>14 as 10 to
    // 14. An alias whose N no card reads is skipped, as it would only repeat the first try.
    for (const TTagRule::TAlias& alias : part.Aliases)
        if (alias.FromText >= 0 && StepsHold(part, tables, &alias, scratch)) return true;
    return false;
}

// How many cards of the hand read as one of the values asked for.
std::size_t RequiredCards(const TTagRule::TPart& part, const TSimulatorTables& tables, const TRuleScratch& scratch) {
    std::size_t found = 0;
    for (const int id : scratch.Ids) {
        const TSimValueText& value = tables.ValueText(id);
        // Plain is tested first because Integer is dereferenced after it. Each card counts at most
        // once, however often its value is asked for.
        if (value.Plain && std::find(part.Required.begin(), part.Required.end(), *value.Integer) != part.Required.end())
            ++found;
    }
    return found;
}

// Refills scratch.Ids for every part, because the tests sort or shorten it and each part may look
// at another tag.
bool PartHolds(const TTagRule::TPart& part, const std::vector<int>& hand, const TSimulatorTables& tables,
               TRuleScratch& scratch) {
    if (part.Test == TTagRule::TTest::None) return false;
    CollectIds(hand, part.Tag, tables, scratch.Ids);
    switch (part.Test) {
        case TTagRule::TTest::Pattern: return PatternHolds(part, scratch);
        case TTagRule::TTest::Differences: return DifferencesHold(part, tables, scratch);
        // Only totals are compared. Required values 5, 5 hold exactly when two cards read 5, and
        // three such cards pass only the at-least test.
        case TTagRule::TTest::Exact: return RequiredCards(part, tables, scratch) == part.Required.size();
        case TTagRule::TTest::AtLeast: return RequiredCards(part, tables, scratch) >= part.Required.size();
        case TTagRule::TTest::None: break;
    }
    return false;
}

}  // namespace

// Splits the three texts and makes as many parts as the longest list has items, with shorter lists
// repeating. One tag with two schemas therefore gives two parts on the same tag. The 1 in the
// maximum keeps at least one part, so Holds never passes for want of parts.
TTagRule::TTagRule(const QString& tagText, const QString& schemaText, const QString& nameText,
                   const TSimulatorTables& tables) {
    const TStringListD tags = SplitSequence(tagText);
    const TStringListD schemas = SplitSequence(schemaText);
    const TStringListD names = SplitSequence(nameText);
    const int partCount = std::max({1, tags.Count(), schemas.Count(), names.Count()});
    for (int part = 1; part <= partCount; ++part)
        FParts.push_back(ParsePart(ItemForPart(schemas, part), tables.TagIndex(ItemForPart(tags, part)), tables));
    FCountedName = ItemForPart(names, partCount);
}

// [$|£|=|+]... chunks: the leading symbols are counted, the first of "$", "£", "=", "+" that
// stands there chooses the test and its count is the width of the chunks.
TTagRule::TPart TTagRule::ParsePart(const QString& schema, int tag, const TSimulatorTables& tables) {
    constexpr char16_t Symbols[] = {u'$', u'\u00A3', u'=', u'+'};
    int counts[4] = {0, 0, 0, 0};
    qsizetype start = 0;
    for (; start < schema.size(); ++start) {
        const auto symbol = std::find(std::begin(Symbols), std::end(Symbols), schema[start].unicode());
        if (symbol == std::end(Symbols)) break;
        ++counts[symbol - std::begin(Symbols)];
    }
    TPart part;
    part.Tag = tag;
    // The order of Symbols decides, not the order in the text: "=$$1122" has two "$" and one "=",
    // so it is a pattern with chunks of width 2. No symbol at all leaves the test at None, which
    // never holds.
    const auto chosen = std::find_if(std::begin(counts), std::end(counts), [](int count) { return count > 0; });
    if (chosen == std::end(counts)) return part;
    const int width = *chosen;
    QString rest = schema.mid(start);
    switch (chosen - std::begin(counts)) {
        case 0:
            part.Test = TTest::Pattern;
            part.PatternCounts = PatternCounts(Chunks(rest, width));
            break;
        case 1:
            part.Test = TTest::Differences;
            // The aliases must be cut off before the chunks are made, or "!1>14" would be read as
            // steps.
            part.Aliases = CutAliases(rest, tables);
            for (const QString& chunk : Chunks(rest, width)) {
                const std::optional<int> step = ParseInteger(chunk);
                // A chunk that is no integer keeps its place as 0, but the flag stays false from
                // then on and DifferencesHold refuses the part.
                part.StepsAreIntegers = part.StepsAreIntegers && step.has_value();
                part.Steps.push_back(step.value_or(0));
            }
            break;
        default:
            part.Test = chosen - std::begin(counts) == 2 ? TTest::Exact : TTest::AtLeast;
            // Chunks that are no integer are left out, which also lowers the number of cards the
            // test asks for.
            for (const QString& chunk : Chunks(rest, width))
                if (const std::optional<int> value = ParseInteger(chunk)) part.Required.push_back(*value);
            break;
    }
    return part;
}

// Stops at the first part that fails. All parts use the same scratch one after another, so a
// scratch must not be shared by two tests running at the same time.
bool TTagRule::Holds(const std::vector<int>& hand, const TSimulatorTables& tables, TRuleScratch& scratch) const {
    return std::all_of(FParts.begin(), FParts.end(),
                       [&](const TPart& part) { return PartHolds(part, hand, tables, scratch); });
}

}  // namespace tavomir
