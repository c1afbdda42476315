// Card ranges and loops as a card's lines read them.
#include "deck/CardStateRanges.h"

#include <algorithm>
#include <climits>

#include "deck/TDeck.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// Unreadable text and text that holds the fallback value give the same result, so a caller cannot
// tell them apart.
int IntegerOr(const QString& text, int fallback) { return ParseInteger(text.trimmed()).value_or(fallback); }

// rangeMaxItem -> a "#" n | n
int RangeMaxItem(const QString& item) {
    // Before the "#" stands the first card, after it the number of cards: "5#3" covers 5, 6 and 7,
    // so its largest is 5 + 3 - 1 = 7.
    const qsizetype hash = item.indexOf(u'#');
    if (hash < 0) return IntegerOr(item, 0);
    // If either side cannot be read the item counts as 0, which never raises the maximum that
    // GetRangeMax keeps.
    const std::optional<int> first = ParseInteger(item.left(hash).trimmed());
    const std::optional<int> count = ParseInteger(item.mid(hash + 1).trimmed());
    if (!first || !count) return 0;
    // The sum is made in 64 bits and then clamped, because two large int values would overflow an
    // int.
    return static_cast<int>(std::clamp<qint64>(qint64(*first) + *count - 1, INT_MIN, INT_MAX));
}

QStringList NonEmpty(const QStringList& items) {
    QStringList kept;
    for (const QString& item : items)
        if (!item.isEmpty()) kept.append(item);
    return kept;
}

// Each card of the longer list once, n times, with the card at the same place of the other list,
// which starts again from its first card when it runs out.
void PairCards(const QStringList& fronts, const QStringList& backs, int copies, QStringList& frontList,
               QStringList& backList) {
    // Both lists must hold a card, since the size of the shorter one is the divisor below. Fronts
    // 1,2,3 with backs 7,8 and two copies give 1,1,2,2,3,3 and 7,7,8,8,7,7. With zero or fewer
    // copies nothing is appended.
    const bool frontsLead = backs.size() < fronts.size();
    const qsizetype count = frontsLead ? fronts.size() : backs.size();
    for (qsizetype index = 0; index < count; ++index)
        for (int copy = 0; copy < copies; ++copy) {
            frontList.append(fronts[frontsLead ? index : index % fronts.size()]);
            backList.append(backs[frontsLead ? index % backs.size() : index]);
        }
}

}  // namespace

QString ExpandCardRange(TCardState& state, const QString& range) {
    TRunContext& run = state.Carried.Run;
    const QString expanded = ExpandBraces(range, run.Counters, &state.Carried.Labels.List(), false, run);
    const int offset = state.Origin.RangeOffset;
    // Without an offset the expanded text goes back as it is, not rewritten as a comma list.
    if (offset == 0) return expanded;
    QStringList shifted;
    // Once an offset applies, items that are not integers are dropped. Cards 1 and 3 with offset
    // 10 become "11,13"; the 64-bit sum cannot overflow.
    for (const QString& item : RangeToList(expanded, false))
        if (const std::optional<int> card = ParseInteger(item)) shifted.append(QString::number(qint64(*card) + offset));
    return shifted.join(u',');
}

int GetRangeMax(TCardState& state, const QString& range) {
    TRunContext& run = state.Carried.Run;
    const QString expanded = ExpandBraces(range, run.RangeCounters, &state.Carried.Labels.List(), false, run);
    QString items;
    // Without a "$", turning "-" into a comma makes both ends of a span items of their own:
    // "3-7,2#4" becomes 3, 7 and 2#4, whose maxima 3, 7 and 5 give 7. RANGE's offset is not added
    // here.
    if (expanded.contains(u'$')) items = ExpandDollarRangeText(expanded).Value;
    else items = QString(expanded).replace(u'-', u',');
    // Starting from 0 means that an empty or unreadable range gives 0 and that the result is never
    // negative.
    int largest = 0;
    for (const QString& item : items.split(u','))
        largest = std::max(largest, RangeMaxItem(item));
    return largest;
}

// A front or back item without any card pairs nothing: there is no card to take its place.
TRangeDuo PairDuplexRanges(TCardState& state, const QString& fronts, const QString& backs, const QString& counts) {
    const QStringList frontItems = SplitAtBar(fronts);
    const QStringList backItems = SplitAtBar(backs);
    const QStringList countItems = SplitAtBar(counts);
    QStringList frontList;
    QStringList backList;
    // The front items set the number of rounds, while back items and counts start again when they
    // run out. The check for back items also keeps the modulo from dividing by zero.
    for (qsizetype index = 0; index < frontItems.size() && !backItems.isEmpty(); ++index) {
        const QStringList frontCards = NonEmpty(RangeToList(ExpandCardRange(state, frontItems[index]), false));
        const QStringList backCards =
            NonEmpty(RangeToList(ExpandCardRange(state, backItems[index % backItems.size()]), false));
        // A missing or unreadable count means one copy, but a written 0 pairs nothing.
        const int copies = countItems.isEmpty() ? 1 : IntegerOr(countItems[index % countItems.size()], 1);
        // PairCards divides by the list sizes, so an empty list must not reach it. The skipped
        // item keeps its index, so later fronts still meet their own backs and counts.
        if (frontCards.isEmpty() || backCards.isEmpty()) continue;
        PairCards(frontCards, backCards, copies, frontList, backList);
    }
    return {ListToCommaText(frontList), ListToCommaText(backList)};
}

bool IsBaseRangeOn(const TDeck& deck, const TCardState& state, int line) {
    // Modes 1 and 2 settle the answer; any other value leaves it to whether the line has a label
    // range.
    if (state.BaseRangeMode == 1) return true;
    if (state.BaseRangeMode == 2) return false;
    return deck.LineHasLabelRange(line);
}

// entry -> letter "|" limit "|" step "|" line
// An entry that cannot be read leaves the loop without touching the stack.
int NextLoopStep(TCardState& state, int endLine) {
    TRunContext& run = state.Carried.Run;
    if (run.ForStack.isEmpty()) return endLine;
    // The last entry belongs to the innermost open loop.
    const QStringList items = run.ForStack.last().split(u'|');
    if (items.size() != 4) return endLine;
    const std::optional<int> limit = ParseInteger(items[1]);
    const std::optional<int> step = ParseInteger(items[2]);
    const std::optional<int> forLine = ParseInteger(items[3]);
    const QChar letter = items[0].isEmpty() ? QChar() : items[0].front().toUpper();
    // Everything is checked before the counter changes. The letter bounds also keep the index
    // below within 0 to 9 ("C" gives 2), and an empty letter is a null character, which lies below
    // "A".
    if (!limit || !step || !forLine || letter < u'A' || letter > u'J') return endLine;
    TarCounter& counter = run.Counters.Counters[std::size_t(letter.unicode() - u'A')];
    counter.Value = static_cast<std::int32_t>(qint64(counter.Value) + *step);
    ++state.LoopCount;
    // The limit itself still runs, and the sign of the step decides the direction. From 1 with
    // step 2 and limit 5 the counter goes to 3 and 5, then 7 ends the loop and stays in the
    // counter.
    const bool ended = *step >= 0 ? counter.Value > *limit : counter.Value < *limit;
    if (!ended) return *forLine;
    // Removing the entry only now makes the enclosing loop the one the next NEXT steps.
    run.ForStack.removeLast();
    return endLine;
}

QStringList SplitAtBar(const QString& text) {
    TStringListD list(u'|');
    list.SetDelimitedText(text);
    return list.Items();
}

int NextRangeStart(TCardState& state, const QString& rangeText, int count) {
    std::vector<TRangeCursor>& cursors = state.Carried.Run.RangeCursors;
    // Letter case does not separate cursors, but any other difference in the text does. The count
    // is not part of the key, so slices of one range may differ in size.
    const QString key = rangeText.toUpper();
    const auto found = std::find_if(cursors.begin(), cursors.end(),
                                    [&key](const TRangeCursor& cursor) { return cursor.Range == key; });
    if (found == cursors.end()) {
        // The cursor stores the last place handed out: with a count of 3 the calls return 1, 4 and
        // 7, and it holds "3", "6" and "9".
        cursors.push_back(TRangeCursor{key, QString::number(count)});
        return 1;
    }
    bool isInteger = false;
    const int reached = found->Reached.toInt(&isInteger);
    // A stored place that is not an integer restarts the range as on a first call.
    if (!isInteger) {
        found->Reached = QString::number(count);
        return 1;
    }
    found->Reached = QString::number(reached + count);
    return reached + 1;
}

}  // namespace tavomir
