// Helpers over delimited lists.
#include "vocabulary/DelimitedLists.h"

#include "vocabulary/IntegerText.h"

#include <algorithm>
#include <optional>

namespace tavomir {

namespace {

// Code 0 counts as well, unlike detail::IsCommaBlank, whose range starts at 1.
bool IsControlOrBlank(QChar character) { return character.unicode() <= 32; }

QStringView TrimControls(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && IsControlOrBlank(text[start])) ++start;
    while (end > start && IsControlOrBlank(text[end - 1])) --end;
    return text.sliced(start, end - start);
}

// The index found is also the length of the text before the number, which is how
// ExpandNumberedNames uses it. Only "0" to "9" count, not the digits of other scripts.
int FirstDigit(QStringView text) {
    for (qsizetype index = 0; index < text.size(); ++index)
        if (text[index] >= u'0' && text[index] <= u'9') return static_cast<int>(index);
    return -1;
}

bool IsReference(QStringView item) {
    return (item.startsWith(u'[') && item.endsWith(u']')) || (item.startsWith(u'{') && item.endsWith(u'}'));
}

}  // namespace

// Openers and closers are stripped independently and need not balance: "\1\1a\2" gives "a". The
// second loop stops at start, so a text made only of openers gives an empty view and not a
// negative length.
QStringView TrimGroupMarkers(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == GroupOpenMarker) ++start;
    while (end > start && text[end - 1] == GroupCloseMarker) --end;
    return text.sliced(start, end - start);
}

// Peels one layer per pass, so "\1\1a\2\2" ends as "a". The result is a view into the caller's
// text, which must outlive it.
QStringView UnwrapWholeGroup(QStringView text) {
    while (text.size() >= 2 && text.front() == GroupOpenMarker && text.back() == GroupCloseMarker) {
        int depth = 0;
        for (qsizetype index = 0; index < text.size(); ++index) {
            // Depth falling to 0 before the last character means that the first opener closes
            // early. In "\1a\2|\1b\2" that happens at index 2, so the outer markers belong to two
            // groups and the text is returned with them.
            if (text[index] == GroupOpenMarker) ++depth;
            else if (text[index] == GroupCloseMarker && --depth == 0 && index + 1 < text.size()) return text;
        }
        text = text.sliced(1, text.size() - 2);
    }
    return text;
}

namespace detail {

// Starts on the opening quote; doubled quotes become one; ends after the closing quote.
QString ReadCommaQuoted(QStringView text, qsizetype& position) {
    // For "a""b" in quotes the result is a"b. An unclosed quote takes the rest of the text and
    // leaves position at its end, which also ends the loop in ForEachDelimitedItem.
    QString item;
    ++position;
    while (position < text.size()) {
        const QChar character = text[position];
        if (character == u'"') {
            if (position + 1 < text.size() && text[position + 1] == u'"') {
                item += u'"';
                position += 2;
                continue;
            }
            ++position;
            return item;
        }
        item += character;
        ++position;
    }
    return item;
}

}  // namespace detail

QStringList SplitCommaText(QStringView text) {
    QStringList items;
    // The copy is needed: the view of a quoted item points into a string that lives only until the
    // visit returns.
    ForEachCommaItem(text, [&](QStringView item) { items.append(item.toString()); });
    return items;
}

TStringListD SplitByExclamation(QStringView text) {
    TStringListD list(u'!');
    list.SetDelimitedText(text);
    return list;
}

QString CommaItem(QStringView text, int itemIndex) {
    TStringListD list;
    list.SetDelimitedText(text);
    if (itemIndex < 0 || itemIndex >= list.Count()) return {};
    return list[itemIndex];
}

QString DelimitedItemTrimmed(QStringView text, QChar delimiter, int itemNumber) {
    TStringListD list(delimiter);
    list.SetDelimitedText(text);
    if (itemNumber <= 0 || itemNumber > list.Count()) return {};
    return TrimControls(list[itemNumber - 1]).toString();
}

int FindAngleBracketField(QStringView line, int first, int last) {
    // A working copy in which commas inside "<...>" become ";" so that they do not split:
    // "a,<b,c>,d" is read as "a,<b;c>,d", and positions 1..3 give index 1. Only the index is
    // returned, so the changed text never reaches the caller.
    QString protectedLine = line.toString();
    qsizetype opener = protectedLine.indexOf(u'<');
    while (opener >= 0) {
        const qsizetype closer = protectedLine.indexOf(u'>', opener + 1);
        // An opener without a closer protects nothing; the commas after it still split.
        if (closer < 0) break;
        for (qsizetype index = opener + 1; index < closer; ++index)
            if (protectedLine[index] == u',') protectedLine[index] = u';';
        opener = protectedLine.indexOf(u'<', closer + 1);
    }
    TStringListD list;
    list.SetDelimitedText(protectedLine);
    const int lastIndex = std::min(last, list.Count()) - 1;
    for (int index = std::max(first - 1, 0); index <= lastIndex; ++index) {
        const QStringView item = TrimControls(list[index]);
        if (item.startsWith(u'<') && item.endsWith(u'>')) return index;
    }
    return -1;
}

namespace {

// The 0-based bounds of a slice, -1 standing for the first or the last item.
std::pair<int, int> SliceBounds(const QStringList& list, int first, int last) {
    const int lastItem = static_cast<int>(list.size()) - 1;
    // An empty list gives {0, -1}. Callers loop while index <= to, so reversed or empty bounds
    // simply yield no items.
    return {std::max(first == -1 ? 0 : first, 0), std::min(last == -1 ? lastItem : last, lastItem)};
}

}  // namespace

QString JoinListSlice(const QStringList& list, int first, int last) {
    const auto [from, to] = SliceBounds(list, first, last);
    QString text;
    for (int index = from; index <= to; ++index) {
        if (index > from) text += u',';
        text += list[index];
    }
    return text;
}

QString JoinListSliceWithReferences(const QStringList& list, int first, int last) {
    const auto [from, to] = SliceBounds(list, first, last);
    for (int index = from; index <= to; ++index)
        if (IsReference(list[index])) return JoinListSlice(list, first, last);
    return {};
}

// span -> prefix digits ".." prefix digits   (both prefixes equal)
void ExpandNumberedNames(QStringList& list, int index) {
    if (index < 0 || index >= list.size()) return;
    // A copy, because startText, endText and the tails are views into it.
    const QString item = list[index];
    const qsizetype dots = item.indexOf(u"..");
    if (dots < 0) return;
    const QStringView startText = QStringView(item).first(dots);
    const QStringView endText = QStringView(item).sliced(dots + 2);
    const int startDigit = FirstDigit(startText);
    const int endDigit = FirstDigit(endText);
    if (startDigit < 0 || endDigit < 0 || startText.first(startDigit) != endText.first(endDigit)) return;
    const QStringView startTail = startText.sliced(startDigit);
    const QStringView endTail = endText.sliced(endDigit);
    const std::optional<int> start = ParseInteger(startTail);
    const std::optional<int> end = ParseInteger(endTail);
    // Checks the size of the whole resulting list, not just the span: "A1..A12" in a list of 3
    // gives 3 - 1 + 12 = 14. The 64-bit arithmetic keeps a span between extreme int values from
    // overflowing.
    if (!start || !end || list.size() - 1 + (qint64(*end) - *start + 1) > MaxExpandedItems) return;
    const QString prefix = startText.first(startDigit).toString();
    // A leading zero on either side pads every name to the longer tail: "F01..F100" gives width 3
    // and starts with F001, while "F8..F10" stays unpadded.
    const bool padded = startTail.startsWith(u'0') || endTail.startsWith(u'0');
    const int width = padded ? static_cast<int>(std::max(startTail.size(), endTail.size())) : 0;
    // Built apart and joined once: inserting name by name would move the rest of the list each time.
    QStringList expanded = list.first(index);
    // The counter is wider than int so that it can step past an end equal to the largest int.
    for (qint64 number = *start; number <= *end; ++number)
        expanded.append(prefix + QStringLiteral("%1").arg(number, width, 10, QChar(u'0')));
    expanded.append(list.sliced(index + 1));
    list = std::move(expanded);
}

// "a|b" with only fillFirst set gives "a||b|": each item's second slot is kept as an empty place,
// so positions stay in pairs.
QString DoubleSequenceItems(QStringView sequence, bool fillFirst, bool fillSecond) {
    TStringListD items(u'|');
    items.SetDelimitedText(sequence);
    QStringList places;
    for (const QString& item : items) {
        places.append(fillFirst ? item : QString());
        places.append(fillSecond ? item : QString());
    }
    return places.join(u'|');
}

// The leading "0" or "1" outranks any difference in text, so a checked "b" ("0b") comes before an
// unchecked "a" ("1a").
QString CheckedPrefix(const TCheckListItem& item) { return (item.Checked ? u'0' : u'1') + item.Text; }

void SortCheckListBox(std::vector<TCheckListItem>& items, int& selectedIndex) {
    const bool hadSelection = selectedIndex >= 0 && selectedIndex < static_cast<int>(items.size());
    // Taken before sorting, since the index no longer identifies the entry afterwards.
    const QString selectedText = hadSelection ? items[static_cast<std::size_t>(selectedIndex)].Text : QString();
    // Entries with equal keys keep their relative order.
    std::stable_sort(items.begin(), items.end(), [](const TCheckListItem& left, const TCheckListItem& right) {
        return CheckedPrefix(left) < CheckedPrefix(right);
    });
    if (!hadSelection) return;
    // Sorting only reorders the entries, so the text is certain to be found. Where several entries
    // share it, the first one in the new order becomes the selected one.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const TCheckListItem& item) { return item.Text == selectedText; });
    selectedIndex = static_cast<int>(found - items.begin());
}

}  // namespace tavomir
