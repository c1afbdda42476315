// Helpers over delimited lists: picking one value out of a text, joining slices, numbered-name
// spans, doubled sequences, frame-reference fields, check-list order and plain comma texts.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

#include "vocabulary/TStringListD.h"

namespace tavomir {

// The most items that expanding one span (card ranges, numbered names) may produce: a span past
// it stays as written, so that a mistyped "1-100000000" cannot eat all memory.
inline constexpr int MaxExpandedItems = 100000;

inline constexpr QChar GroupOpenMarker = QChar(1);
inline constexpr QChar GroupCloseMarker = QChar(2);

// The text without its leading group openers (code 1) and trailing group closers (code 2).
QStringView TrimGroupMarkers(QStringView text);
// The text without the group markers around it when one group is all of it ("\1a|b\2" gives the
// sequence "a|b"); a text that only starts or ends with a group keeps its markers.
QStringView UnwrapWholeGroup(QStringView text);

// Plain comma text, as the card ranges split it: a blank ends an unquoted item just as a comma
// does, quoted items keep commas and blanks, and a comma standing last adds an empty item.
QStringList SplitCommaText(QStringView text);

namespace detail {
QString ReadCommaQuoted(QStringView text, qsizetype& position);
inline bool IsCommaBlank(QChar character) { return character.unicode() >= 1 && character.unicode() <= 32; }
}  // namespace detail

// delimitedText -> {blank} [item {blank} {D {blank} item {blank}}]
// item -> '"' {char | '""'} ['"'] | {char above 32 other than D}
// Calls visit(QStringView) for every item of a plain delimited text, without building a list.
// A NUL ends the text, as it ended the strings this format was first read from.
template <typename Visit>
void ForEachDelimitedItem(QStringView text, QChar delimiter, Visit&& visit) {
    using detail::IsCommaBlank;
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0) text = text.first(nul);
    qsizetype position = 0;
    while (position < text.size() && IsCommaBlank(text[position])) ++position;
    while (position < text.size()) {
        if (text[position] == u'"') {
            const QString quoted = detail::ReadCommaQuoted(text, position);
            visit(QStringView(quoted));
        } else {
            const qsizetype start = position;
            while (position < text.size() && text[position].unicode() > 32 && text[position] != delimiter) ++position;
            visit(text.sliced(start, position - start));
        }
        while (position < text.size() && IsCommaBlank(text[position])) ++position;
        if (position < text.size() && text[position] == delimiter) {
            if (position + 1 == text.size()) visit(QStringView());
            do ++position;
            while (position < text.size() && IsCommaBlank(text[position]));
        }
    }
}

// The same with "," as the delimiter.
template <typename Visit>
void ForEachCommaItem(QStringView text, Visit&& visit) {
    ForEachDelimitedItem(text, u',', std::forward<Visit>(visit));
}

TStringListD SplitByExclamation(QStringView text);
// Item n (0-based) of the text read with ","; empty when there is no such item.
QString CommaItem(QStringView text, int itemIndex);
// Item n (1-based) of the text read with the delimiter, without surrounding blanks and control
// characters; empty when there is no such item.
QString DelimitedItemTrimmed(QStringView text, QChar delimiter, int itemNumber);
// 0-based index of the first item among positions first..last (1-based) that is a frame
// reference "<...>"; commas inside "<...>" do not split. -1 when there is none.
int FindAngleBracketField(QStringView line, int first, int last);

// Items first..last (0-based; -1 means the first or last item) joined by ","; empty when last < first.
QString JoinListSlice(const QStringList& list, int first, int last);
// The same text, but only when one of those items is a "[...]" or "{...}" reference; else empty.
QString JoinListSliceWithReferences(const QStringList& list, int first, int last);

// Replaces a numbered-name span such as "A1..A12" or "F01..F10" at the index by its names; a span
// that would take the list past MaxExpandedItems names stays as written.
void ExpandNumberedNames(QStringList& list, int index);

// Two slots per item of a "|" sequence, each holding the item or left empty.
QString DoubleSequenceItems(QStringView sequence, bool fillFirst, bool fillSecond);

// One entry of a check list, as a window hands it over for sorting.
struct TCheckListItem {
    QString Text;
    bool Checked = false;
};
// Sort key of a check-list entry: checked entries before unchecked ones, then by text.
QString CheckedPrefix(const TCheckListItem& item);
// Sorts by CheckedPrefix; selectedIndex (-1 for none) follows the selected entry's text.
void SortCheckListBox(std::vector<TCheckListItem>& items, int& selectedIndex);

}  // namespace tavomir
