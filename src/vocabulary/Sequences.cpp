// Sequences of values, one per card.
#include "vocabulary/Sequences.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "vocabulary/CardRanges.h"
#include "vocabulary/Delimiters.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/TSharedTextMemo.h"

namespace tavomir {

namespace {

constexpr QChar NoBreakSpace = QChar(160);
const QString EncodedCardChar = QStringLiteral("&#xA7\\59\\");

int IntegerOrOne(QStringView text) { return ParseInteger(text.trimmed()).value_or(1); }

// The cards of a range as the sorted eight-digit keys they would form, kept as spans so that a long
// range costs no more than a short one.
struct TRangeKeys {
    std::vector<std::pair<int, int>> Spans;  // lowest and highest card
    std::vector<QString> OtherKeys;          // items that are no span, padded as they stand

    void Add(QStringView item) {
        const qsizetype hash = item.indexOf(u'#');
        const qsizetype dash = item.indexOf(u'-');
        int first = 0, last = 0;
        if (hash >= 0) {
            first = IntegerOrOne(item.left(hash));
            const long long end = static_cast<long long>(first) + IntegerOrOne(item.mid(hash + 1)) - 1;
            last = static_cast<int>(std::clamp<long long>(end, INT32_MIN, INT32_MAX));
        } else if (dash >= 0) {
            first = IntegerOrOne(item.left(dash));
            last = IntegerOrOne(item.mid(dash + 1));
        } else {
            OtherKeys.push_back(ZeroPadText8(item.trimmed()));
            return;
        }
        Spans.emplace_back(std::min(first, last), std::max(first, last));
    }

    // Eight-digit keys sort like their numbers only from 0 to 99999999.
    bool SortsNumerically(int card) const {
        const auto inKeyRange = [](int number) { return number >= 0 && number <= 99999999; };
        return inKeyRange(card) && std::all_of(Spans.begin(), Spans.end(), [&](const auto& span) {
                   return inKeyRange(span.first) && inKeyRange(span.second);
               });
    }

    // Past MaxExpandedItems keys a listing would cost too much; numeric order is then the answer.
    int Position(int card) const {
        return SortsNumerically(card) || !FitsListing() ? CountedPosition(card) : ListedPosition(card);
    }

    bool FitsListing() const {
        long long keyCount = static_cast<long long>(OtherKeys.size());
        for (const auto& [lowest, highest] : Spans) keyCount += highest - static_cast<long long>(lowest) + 1;
        return keyCount <= MaxExpandedItems;
    }

    // 1 + the number of keys below the card's key, when the card is among them.
    int CountedPosition(int card) const {
        const QString wanted = ZeroPadInt8(card);
        long long below = 0;
        bool present = false;
        for (const auto& [lowest, highest] : Spans) {
            below += std::clamp<long long>(static_cast<long long>(card) - lowest, 0, highest - lowest + 1LL);
            present = present || (card >= lowest && card <= highest);
        }
        for (const QString& key : OtherKeys) {
            below += key < wanted ? 1 : 0;
            present = present || key == wanted;
        }
        return present ? static_cast<int>(below) + 1 : 0;
    }

    int ListedPosition(int card) const {
        std::vector<QString> keys = OtherKeys;
        for (const auto& [lowest, highest] : Spans)
            for (long long number = lowest; number <= highest; ++number) keys.push_back(ZeroPadInt8(static_cast<int>(number)));
        std::sort(keys.begin(), keys.end());
        const QString wanted = ZeroPadInt8(card);
        const auto found = std::lower_bound(keys.begin(), keys.end(), wanted);
        if (found == keys.end() || *found != wanted) return 0;
        return static_cast<int>(found - keys.begin()) + 1;
    }
};

// 1-based position of the card among the range's cards sorted ascending; 0 when it is not in it.
int CardPositionInRange(QString range, int card) {
    range.remove(u' ');
    const TRangeResult<QString> expanded = ExpandDollarRangeText(range);
    if (expanded.IsOk()) range = expanded.Value;
    TRangeKeys keys;
    ForEachCommaItem(range, [&](QStringView item) { keys.Add(item); });
    return keys.Position(card);
}

QString ReplaceCardMarks(QString item, const QString& tripleValue, int count, int number) {
    const QString triple = QStringLiteral("§§§");
    item.replace(triple, tripleValue);
    item.replace(EncodedCardChar.repeated(3), tripleValue);
    item.replace(QStringLiteral("§§"), QString::number(count));
    item.replace(EncodedCardChar.repeated(2), QString::number(count));
    item.replace(QStringLiteral("§"), QString::number(number));
    item.replace(EncodedCardChar, QString::number(number));
    return item;
}

}  // namespace

QString StripGroupMarkers(QString text) {
    text.remove(GroupOpenMarker);
    text.remove(GroupCloseMarker);
    return text;
}

int CountSequenceItems(QStringView text) { return 1 + static_cast<int>(text.count(u'|')); }

int CountSequenceItemsNested(QStringView text) {
    // One item counter per open group, the top level at the bottom of the stack.
    std::vector<int> open{1};
    int largestGroup = 0;
    for (QChar character : text) {
        if (character == GroupOpenMarker) {
            open.push_back(1);
        } else if (character == GroupCloseMarker && open.size() > 1) {
            largestGroup = std::max(largestGroup, open.back());
            open.pop_back();
        } else if (character == u'|') {
            ++open.back();
        }
    }
    return std::max(open.front(), largestGroup);
}

// sequence -> item {"|" item}; blanks inside and around items are kept, and a sequence written
// whole in double quotes loses them unless items are quoted one by one ('"x"|"y"').
TStringListD SplitSequence(const QString& text) {
    TStringListD items(u'|');
    if (!text.contains(u'|')) {
        items.Add(text);
        return items;
    }
    QString protectedText = text;
    protectedText.replace(u' ', NoBreakSpace);
    if (!protectedText.contains(u"\"|\"")) {
        if (protectedText.startsWith(u'"')) protectedText.remove(0, 1);
        if (protectedText.endsWith(u'"')) protectedText.chop(1);
    }
    items.SetDelimitedText(protectedText);
    for (QString& item : items.Items()) item.replace(NoBreakSpace, u' ');
    return items;
}

QString SequenceToBracedItems(const QString& text) {
    QStringList braced;
    for (const QString& item : SplitSequence(text)) braced.append(u'{' + item + u'}');
    return braced.join(u'|');
}

QString ExpandCounterSequence(const QString& text, int count) {
    const TStringListD items = SplitSequence(text);
    QStringList expanded;
    for (int number = 1; number <= count; ++number) {
        const QString fraction = count == 1 && number == 1 ? QString() : QStringLiteral("%1/%2").arg(number).arg(count);
        expanded.append(ReplaceCardMarks(items[(number - 1) % items.Count()], fraction, count, number));
    }
    return expanded.join(u'|');
}

QString BracketsToGuillemets(QString text) {
    text.replace(u'[', u'«');
    text.replace(u']', u'»');
    return text;
}

QString GuillemetsToBrackets(QString text) {
    text.replace(u'«', u'[');
    text.replace(u'»', u']');
    return text;
}

bool IsQuotedGroup(QStringView text) {
    return text.size() > 2 && text[0] == GroupOpenMarker && text[1] == u'"' && text[text.size() - 2] == u'"' &&
           text.back() == GroupCloseMarker;
}

QString QuotedGroupToMarkers(QString text) {
    if (text.size() <= 2) return text;
    if (text[1] == u'"') text.replace(0, 2, GroupOpenMarker);
    if (text[text.size() - 2] == u'"') text.replace(text.size() - 2, 2, GroupCloseMarker);
    return text;
}

namespace {

// The items of a long sequence, split once for every thread. A build picks one item of the same
// long sequence (a linked column's values, say) on every card: split once, the build stays
// linear in the number of cards, and its workers share one copy.
constexpr qsizetype LongSequence = TSharedTextMemo<int>::ShortestKept;
constexpr std::size_t RememberedSequences = 32;

TStringListD SplitSequenceRemembered(const QString& sequence) {
    static TSharedTextMemo<TStringListD> memory(RememberedSequences);
    return memory.Find(sequence, [](const QString& text) { return SplitSequence(text); });
}

}  // namespace

int CountSequenceItemsRemembered(const QString& text) {
    static TSharedTextMemo<int> memory(RememberedSequences);
    return memory.Find(text, [](const QString& counted) { return CountSequenceItems(counted); });
}

namespace {

int PositionForCard(const QString& range, int card, bool byCardNumber) {
    return byCardNumber || range.isEmpty() ? card : CardPositionInRange(range, card);
}

// The 0-based item of count items at a position that is not 0: the items repeat in both
// directions.
qsizetype ItemAtPosition(int position, qsizetype count) {
    qsizetype item = position % count;
    if (item < 0) item += count;
    return item == 0 ? count - 1 : item - 1;
}

}  // namespace

QString SequenceItemForCard(const QString& range, const QString& sequence, int card, bool byCardNumber) {
    if (sequence.isEmpty()) return {};
    const int position = PositionForCard(range, card, byCardNumber);
    if (position == 0) return {};
    const TStringListD items = SplitSequenceRemembered(sequence);
    if (items.IsEmpty()) return {};
    return items[static_cast<int>(ItemAtPosition(position, items.Count()))];
}

bool HasItemForCard(const QString& range, int card, bool byCardNumber) {
    return PositionForCard(range, card, byCardNumber) != 0;
}

QString RowForCard(const QString& range, const QStringList& rows, int card, bool byCardNumber) {
    if (rows.isEmpty()) return {};
    const int position = PositionForCard(range, card, byCardNumber);
    return position == 0 ? QString() : rows[ItemAtPosition(position, rows.size())];
}

namespace {

// A sequence whose groups stand side by side, none inside another: the texts between the groups
// and each group's content, trimmed. Its value for a card is the texts with each group's item
// for the card between them, as replacing the groups one by one gives.
struct TFlatGroups {
    bool HasItems = false;  // the sequence holds a "|"
    bool Flat = false;      // every opener is closed before the next one
    QStringList Between;    // one more than the groups
    QStringList Contents;
};

TFlatGroups FlatGroupsOf(const QString& sequence) {
    TFlatGroups groups;
    groups.HasItems = sequence.contains(u'|');
    qsizetype from = 0;
    while (true) {
        const qsizetype open = sequence.indexOf(GroupOpenMarker, from);
        const qsizetype close = sequence.indexOf(GroupCloseMarker, from);
        if (open < 0 && close < 0) break;
        if (open < 0 || close < open) return groups;
        const qsizetype next = sequence.indexOf(GroupOpenMarker, open + 1);
        if (close < 0 || (next >= 0 && next < close)) return groups;
        groups.Between.append(sequence.mid(from, open - from));
        groups.Contents.append(sequence.mid(open + 1, close - open - 1).trimmed());
        from = close + 1;
    }
    groups.Between.append(sequence.mid(from));
    groups.Flat = true;
    return groups;
}

// A long sequence (a linked column in a line's parameter) reaches every card as the same shared
// text: its groups are found once for every thread, and each group's content stays the same shared
// text, so its items are split once too.
TFlatGroups FlatGroupsRemembered(const QString& sequence) {
    static TSharedTextMemo<TFlatGroups> memory(RememberedSequences);
    return memory.Find(sequence, FlatGroupsOf);
}

}  // namespace

QString ExpandSequence(const QString& range, const QString& sequence, int card, bool byCardNumber) {
    if (sequence.size() >= LongSequence) {
        const TFlatGroups groups = FlatGroupsRemembered(sequence);
        if (!groups.HasItems) return sequence;
        if (groups.Flat) {
            QString text = groups.Between.front();
            for (qsizetype group = 0; group < groups.Contents.size(); ++group)
                text += SequenceItemForCard(range, groups.Contents[group], card, byCardNumber) + groups.Between[group + 1];
            return SequenceItemForCard(range, text, card, byCardNumber);
        }
    }
    if (!sequence.contains(u'|')) return sequence;
    QString text = sequence;
    const QString opener(GroupOpenMarker), closer(GroupCloseMarker);
    for (TDelimiterPair group = FindDelimiterPair(text, opener, closer); group.Found();
         group = FindDelimiterPair(text, opener, closer)) {
        const QString content = text.mid(group.Open, group.Close - group.Open - 1).trimmed();
        text.replace(group.Open - 1, group.Close - group.Open + 1,
                     SequenceItemForCard(range, content, card, byCardNumber));
    }
    return SequenceItemForCard(range, text, card, byCardNumber);
}

}  // namespace tavomir
