// Card ranges: expansion, tests, counting, merging, compacting, slicing and shifting.
#include "vocabulary/CardRanges.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <vector>

#include "vocabulary/DelimitedLists.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/TextHelpers.h"

namespace tavomir {

namespace {

// The cards of a span item from its first to its last card in written order.
struct TSpan {
    // First may be larger than Last: "5-3" keeps its downward direction here, and Low and High
    // give the bounds whenever direction does not matter.
    int First;
    int Last;
    int Low() const { return std::min(First, Last); }
    int High() const { return std::max(First, Last); }
    bool Holds(int card) const { return card >= Low() && card <= High(); }
    // Counted in 64 bits, because a span across the whole int range holds more cards than an int
    // can express.
    qint64 CardCount() const { return qint64(High()) - Low() + 1; }
};

// The count includes the first card, so "2#4" ends at 2 + 4 - 1 = 5 and covers 2, 3, 4, 5. The sum
// is made in 64 bits; a last card outside int gives no span instead of wrapping round.
std::optional<TSpan> SpanFromCount(int first, int count) {
    const qint64 last = qint64(first) + count - 1;
    if (last < INT_MIN || last > INT_MAX) return std::nullopt;
    return TSpan{first, static_cast<int>(last)};
}

// span -> a "#" n | a "-" b   with integers a, n, b; "#" is tried first, and the "-" that
// splits is the first one, so "-3" is no span.
std::optional<TSpan> ParseSpan(QStringView item) {
    // An item with a brace is never split, even when it holds a "#" or a "-".
    if (HasBrace(item)) return std::nullopt;
    if (const qsizetype hash = item.indexOf(u'#'); hash >= 0) {
        const std::optional<int> first = ParseInteger(item.first(hash));
        const std::optional<int> count = ParseInteger(item.sliced(hash + 1));
        if (first && count) return SpanFromCount(*first, *count);
    }
    // Also reached when a "#" was found but its two sides did not make integers.
    if (const qsizetype dash = item.indexOf(u'-'); dash >= 0) {
        const std::optional<int> first = ParseInteger(item.first(dash));
        const std::optional<int> last = ParseInteger(item.sliced(dash + 1));
        if (first && last) return TSpan{*first, *last};
    }
    return std::nullopt;
}

// False, with nothing appended, when the span would take the list past MaxExpandedItems.
bool AppendSpan(QStringList& cards, TSpan span, bool ascending) {
    // Tested before anything is appended, so a refused span leaves the list untouched and the
    // caller can add the item as written instead.
    if (cards.size() + span.CardCount() > MaxExpandedItems) return false;
    cards.reserve(cards.size() + span.CardCount());
    const int from = ascending ? span.Low() : span.First;
    const int to = ascending ? span.High() : span.Last;
    const int step = from <= to ? 1 : -1;
    // The end test uses 64 bits because the stop value lies one step past the last card, which
    // would overflow an int when that card is INT_MAX or INT_MIN. A span of one card has step 1
    // and runs once.
    for (qint64 card = from; card != qint64(to) + step; card += step) cards.append(QString::number(card));
    return true;
}

// The range with a "$" form expanded; a form that cannot be expanded stays as written.
QString WithoutDollar(QStringView range) {
    if (!range.contains(u'$')) return range.toString();
    const TRangeResult<QString> expanded = ExpandDollarRangeText(range);
    return expanded.IsOk() ? expanded.Value : range.toString();
}

// The integer items of a list; the others are skipped.
std::vector<int> IntegerCards(const QStringList& items) {
    std::vector<int> cards;
    cards.reserve(static_cast<std::size_t>(items.size()));
    for (const QString& item : items)
        if (const std::optional<int> card = ParseInteger(item)) cards.push_back(*card);
    return cards;
}

// Every item as an integer; the first one that is not makes the whole fail.
TRangeResult<std::vector<int>> StrictCards(const QStringList& items) {
    TRangeResult<std::vector<int>> result;
    for (const QString& item : items) {
        const std::optional<int> card = ParseInteger(item);
        if (!card) return {{}, InvalidCardNumberMessage(item)};
        result.Value.push_back(*card);
    }
    return result;
}

// Sorted distinct cards written as runs: "a-b" for consecutive cards, "n" alone. A card 0 counts
// as no card.
QString CompactCards(std::vector<int> cards) {
    // Sorting must come first: std::unique removes only neighbouring duplicates, and the run
    // search below compares neighbours.
    std::sort(cards.begin(), cards.end());
    cards.erase(std::unique(cards.begin(), cards.end()), cards.end());
    cards.erase(std::remove(cards.begin(), cards.end(), 0), cards.end());
    QString text;
    std::size_t runStart = 0;
    // The index goes one past the last card so that the final run is written too. For 5, 1, 3, 2
    // the sorted cards are 1, 2, 3, 5: the run breaks at index 3, giving "1-3", and at index 4,
    // giving "1-3,5". An empty list skips the loop and yields an empty text.
    for (std::size_t index = 1; index <= cards.size(); ++index) {
        if (index < cards.size() && qint64(cards[index]) == qint64(cards[index - 1]) + 1) continue;
        if (!text.isEmpty()) text += u',';
        text += QString::number(cards[runStart]);
        if (index - runStart > 1) text += u'-' + QString::number(cards[index - 1]);
        runStart = index;
    }
    return text;
}

// The span of a "$" form in written order; spans and "#" items must have integer bounds.
TRangeResult<QStringList> DollarCards(QStringView span) {
    TRangeResult<QStringList> result;
    ForEachCommaItem(span, [&](QStringView item) {
        // A return leaves only the current item, so after the first error the remaining items are
        // still visited but ignored; the first error is the one reported.
        if (!result.IsOk()) return;
        const qsizetype separator = item.contains(u'#') ? item.indexOf(u'#') : item.indexOf(u'-');
        if (separator < 0) {
            result.Value.append(item.trimmed().toString());
            return;
        }
        const QStringView leftText = item.first(separator);
        const QStringView rightText = item.sliced(separator + 1);
        const std::optional<int> left = ParseInteger(leftText);
        const std::optional<int> right = ParseInteger(rightText);
        if (!left || !right) {
            result.Error = InvalidCardNumberMessage(left ? rightText : leftText);
            return;
        }
        const std::optional<TSpan> cards = item[separator] == u'#' ? SpanFromCount(*left, *right) : TSpan{*left, *right};
        if (!cards) {
            result.Error = InvalidCardNumberMessage(item);
            return;
        }
        // Written direction matters here, since the position of a card decides which SOURCE letter
        // it gets: "3-1" gives 3, 2, 1. A span too long to expand becomes one item.
        if (!AppendSpan(result.Value, *cards, false)) result.Value.append(item.trimmed().toString());
    });
    return result;
}

QString JoinFilledPlaces(const std::vector<QString>& places) {
    QStringList filled;
    for (const QString& place : places)
        if (!place.isEmpty()) filled.append(place);
    return filled.join(u',');
}

// The places of the relabelled blocks, up to MaxExpandedItems places; letters of SOURCE that TARGET lacks leave no place.
QString RelabelBlocks(const QStringList& cards, QStringView source, QStringView target) {
    // Each card takes the SOURCE letter at its place in the block and goes wherever TARGET has
    // that letter. With cards 1 to 6 and ABC>CBA, card 1 is A and lands in slot 2, card 3 is C and
    // lands in slot 0, card 4 starts block 1 and lands in slot 3 + 2 = 5; the result is
    // 3,2,1,6,5,4. A letter repeated in TARGET repeats its card. SOURCE must not be empty, as its
    // size is a divisor.
    std::vector<QString> places;
    for (qsizetype index = 0; index < cards.size(); ++index) {
        const qsizetype block = index / source.size();
        const QChar letter = source[index % source.size()];
        for (qsizetype place = 0; place < target.size(); ++place) {
            if (target[place] != letter) continue;
            const std::size_t slot = static_cast<std::size_t>(block * target.size() + place);
            if (slot >= std::size_t(MaxExpandedItems)) return JoinFilledPlaces(places);
            if (places.size() <= slot) places.resize(slot + 1);
            places[slot] = cards[index];
        }
    }
    // Slots without a card are dropped: cards 1 to 4 with ABC>CBA leave slots 3 and 4 empty and
    // give 3,2,1,4.
    return JoinFilledPlaces(places);
}

// Only the text is put in upper case, so the name must be passed in capitals. The parenthesis has
// to follow the name directly.
bool HasCall(QStringView text, QStringView nameWithParenthesis) {
    return text.toString().toUpper().contains(nameWithParenthesis);
}

}  // namespace

QString InvalidCardNumberMessage(QStringView item) {
    return QStringLiteral("Invalid card number <").append(item).append(u'>');
}

QStringList RangeToList(QStringView range, bool ascending) {
    QStringList cards;
    // The temporary text from WithoutDollar lives until the whole call ends, so the item views
    // into it stay valid inside the lambda.
    ForEachCommaItem(WithoutDollar(range), [&](QStringView item) {
        const std::optional<TSpan> span = ParseSpan(item);
        if (!span || !AppendSpan(cards, *span, ascending)) cards.append(item.toString());
    });
    return cards;
}

bool RangeListContains(QStringView range, int number) {
    const QString numberText = QString::number(number);
    bool found = false;
    // Spans are tested by their bounds without being expanded. Any other item must equal the
    // number's decimal text exactly, whereas CardInRange compares such items as integers.
    ForEachCommaItem(WithoutDollar(range), [&](QStringView item) {
        if (const std::optional<TSpan> span = ParseSpan(item))
            found = found || span->Holds(number);
        else
            found = found || item == numberText;
    });
    return found;
}

QString ListToCommaText(const QStringList& list) {
    QString text;
    for (const QString& item : list) {
        // Tests the text built so far, not the position: empty items at the front leave no comma,
        // later ones do, so "", "a", "", "b" becomes "a,,b".
        if (!text.isEmpty()) text += u',';
        text += item;
    }
    return text;
}

int CountRangeItems(QStringView range) { return static_cast<int>(RangeToList(range, false).size()); }

bool CardInRange(QStringView range, int card, int cardCount) {
    QString compact;
    if (range.contains(u' ')) {
        // The view is pointed at the local copy, which has to outlive every later use of the
        // range.
        compact = range.toString().remove(u' ');
        range = compact;
    }
    // Tested after the spaces are removed, so a range made only of spaces is treated as empty too.
    if (range.isEmpty()) return card != 0 && card <= cardCount;
    if (range.contains(u'$')) {
        const qsizetype dollar = range.indexOf(u'$');
        const TRangeResult<QString> expanded = ExpandRangeDollar(range.first(dollar), range.sliced(dollar + 1));
        // A "$" form that cannot be expanded holds no card here, while RangeToList goes on with
        // the text as written.
        if (!expanded.IsOk()) return false;
        compact = expanded.Value;
        range = compact;
    }
    bool found = false;
    ForEachCommaItem(range, [&](QStringView item) {
        if (found) return;
        if (const std::optional<TSpan> span = ParseSpan(item))
            found = span->Holds(card);
        else
            found = ParseInteger(item) == card;
    });
    return found;
}

bool IsValidRangeSyntax(QStringView range) {
    if (range.isEmpty() || range == u"-1") return true;
    // Texts with braces or a "$" are accepted without a look at their other characters.
    if (range.contains(u'{') || range.contains(u'}') || range.contains(u'$')) return true;
    for (const QChar character : range)
        if (!(character >= u'0' && character <= u'9') && !QStringView(u",-# ").contains(character)) return false;
    if (range.startsWith(u'-')) return false;
    const qsizetype dash = range.indexOf(u'-');
    // A range whose first dash is its last character, such as "1-", lacks an upper bound and is
    // refused.
    return dash < 0 || dash != range.size() - 1;
}

TRangeResult<QString> ExpandRangeDollar(QStringView span, QStringView pattern) {
    // The span is read before the pattern, so a bad card number is reported even when the pattern
    // has no ">".
    const TRangeResult<QStringList> cards = DollarCards(span);
    if (!cards.IsOk()) return {{}, cards.Error};
    const QString upperPattern = pattern.toString().toUpper();
    const qsizetype arrow = upperPattern.indexOf(u'>');
    // Without an arrow there is nothing to relabel, and the span comes back as written, not
    // expanded.
    if (arrow < 0) return {span.toString(), {}};
    const QStringView source = QStringView(upperPattern).first(arrow).trimmed();
    const QStringView target = QStringView(upperPattern).sliced(arrow + 1).trimmed();
    // An empty side gives an empty value without an error, so IsOk is true. The test also keeps
    // RelabelBlocks from dividing by zero.
    if (source.isEmpty() || target.isEmpty()) return {};
    return {RelabelBlocks(cards.Value, source, target), {}};
}

TRangeResult<QString> ExpandDollarRangeText(QStringView range) {
    const qsizetype dollar = range.indexOf(u'$');
    if (dollar < 0) return {range.toString(), {}};
    return ExpandRangeDollar(range.first(dollar), range.sliced(dollar + 1));
}

TRangeResult<QString> MergeRanges(QStringView range1, QStringView range2) {
    TRangeResult<std::vector<int>> cards = StrictCards(RangeToList(range1, true));
    const TRangeResult<std::vector<int>> added = StrictCards(RangeToList(range2, true));
    // When both ranges hold a bad item, the message of the first range wins.
    if (!cards.IsOk()) return {{}, cards.Error};
    if (!added.IsOk()) return {{}, added.Error};
    std::vector<int>& merged = cards.Value;
    std::set<int> present(merged.begin(), merged.end());
    for (const int card : added.Value)
        if (present.insert(card).second) merged.push_back(card);
    // Two ranges without any card are an error with an empty item in its message; merged.front()
    // below relies on at least one card.
    if (merged.empty()) return {{}, InvalidCardNumberMessage(u"")};
    std::sort(merged.begin(), merged.end());
    QStringList runs;
    int runStart = merged.front();
    for (std::size_t index = 1; index <= merged.size(); ++index) {
        if (index < merged.size() && qint64(merged[index]) == qint64(merged[index - 1]) + 1) continue;
        // Single cards are written as a span as well: "1-3" merged with "3,5" gives "1-3,5-5",
        // where CompactRange would write "5".
        runs.append(FormatRangeSpan(runStart, merged[index - 1]));
        if (index < merged.size()) runStart = merged[index];
    }
    return {runs.join(u','), {}};
}

// Items that are not integers are skipped without an error, and the expansion order does not
// matter because CompactCards sorts.
QString CompactRange(QStringView range) { return CompactCards(IntegerCards(RangeToList(range, false))); }

QString FormatRangeSpan(int first, int last) { return QString::number(first) + u'-' + QString::number(last); }

// Positions count from 1, so "0110" gives "2-3". The "-1" for no set flag is a text that
// IsValidRangeSyntax accepts.
QString FlagsToRange(QStringView flags) {
    std::vector<int> positions;
    for (qsizetype index = 0; index < flags.size(); ++index)
        if (flags[index] == u'1') positions.push_back(static_cast<int>(index + 1));
    return positions.empty() ? QStringLiteral("-1") : CompactCards(std::move(positions));
}

// Only a "0" counts as not set, so an empty text passes, and so does any other character, although
// FlagsToRange collects only "1".
bool AllFlagsSet(QStringView flags) { return !flags.contains(u'0'); }

QString RangeSlice(QStringView range, int first, int count) {
    std::vector<int> cards = IntegerCards(RangeToList(range, true));
    std::sort(cards.begin(), cards.end());
    // For "3-7" with first 2 and count 3, last is 4, and positions 2 to 4 hold cards 4, 5, 6,
    // giving "4-6". With first below 1, the positions before 1 still use up part of the count. A
    // last position beyond the list is cut to its size.
    const qint64 last = count == 0 ? qint64(cards.size()) : qint64(first) + count - 1;
    std::vector<int> slice;
    for (qint64 position = std::max(first, 1); position <= std::min(last, qint64(cards.size())); ++position)
        slice.push_back(cards[static_cast<std::size_t>(position - 1)]);
    return CompactCards(std::move(slice));
}

QString RangeShift(QStringView range, int offset) {
    std::vector<int> shifted;
    for (const int card : IntegerCards(RangeToList(range, false))) {
        const qint64 moved = qint64(card) + offset;
        if (moved >= INT_MIN && moved <= INT_MAX) shifted.push_back(static_cast<int>(moved));
    }
    // CompactCards drops card 0, so a card shifted onto 0 vanishes: "1-3" shifted by -1 gives
    // "1-2".
    return CompactCards(std::move(shifted));
}

TRangeResult<int> RangePosition(QStringView range, int card) {
    TRangeResult<std::vector<int>> cards = StrictCards(RangeToList(range, true));
    // A position of 0 has two meanings: with an error the range could not be read, without one the
    // card is absent.
    if (!cards.IsOk()) return {0, cards.Error};
    std::sort(cards.Value.begin(), cards.Value.end());
    // The binary search needs the sorted cards and finds the first of equal ones. In "5,2,9" card
    // 5 sits at index 1 after sorting, so its position is 2.
    const auto found = std::lower_bound(cards.Value.begin(), cards.Value.end(), card);
    if (found == cards.Value.end() || *found != card) return {0, {}};
    return {static_cast<int>(found - cards.Value.begin()) + 1, {}};
}

QString ZeroPadInt8(int number) { return ZeroPadText8(QString::number(number)); }

QString ZeroPadText8(QStringView text) {
    // A text of eight or more characters is never cut; a shorter one such as "42" becomes
    // "00000042".
    if (text.size() >= 8) return text.toString();
    return QString(8 - text.size(), u'0').append(text);
}

bool HasAutoRange(QStringView text) { return HasCall(text, u"AUTORANGE("); }
bool HasRangeAdd(QStringView text) { return HasCall(text, u"RANGEADD("); }
bool HasRangeMerge(QStringView text) { return HasCall(text, u"RANGEMERGE("); }
bool HasRangeMul(QStringView text) { return HasCall(text, u"RANGEMUL("); }
bool HasRangeRem(QStringView text) { return HasCall(text, u"RANGEREM("); }
bool HasRangeRep(QStringView text) { return HasCall(text, u"RANGEREP("); }
bool HasRangeRev(QStringView text) { return HasCall(text, u"RANGEREV("); }
bool HasRangeSub(QStringView text) { return HasCall(text, u"RANGESUB("); }
bool HasRangeTrans(QStringView text) { return HasCall(text, u"RANGETRANS("); }
bool HasLabelRange(QStringView text) { return HasCall(text, u"LABELRANGE("); }
bool HasInfo(QStringView text) { return HasCall(text, u"INFO("); }

// Each test makes its own upper-case copy of the text, and the chain stops at the first hit, so a
// text without a call goes through all eleven.
bool HasRangeFunction(QStringView text) {
    return HasAutoRange(text) || HasRangeAdd(text) || HasRangeMerge(text) || HasRangeMul(text) ||
           HasRangeRem(text) || HasRangeRep(text) || HasRangeRev(text) || HasRangeSub(text) ||
           HasRangeTrans(text) || HasLabelRange(text) || HasInfo(text);
}

}  // namespace tavomir
