// Texts that hold several items: directive parameter lists, sequences and name=value lines.
#include "vocabulary/ListHelpers.h"

#include <QSet>

#include <algorithm>

#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/RectTexts.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Splits, joins and rewrites texts that hold several items: comma lists, "|" sequences and
// "name=value" lines. Functions that work on such lines cut them with SplitAssignment, and those
// that work in fixed widths use Chunks. Item and card positions count from 1 where they come from
// or go into texts, while indexes into Qt lists count from 0, hence the steps by one. Several
// functions change the list or combo passed to them instead of returning a new one.
constexpr int RangeTemplate = 306;
// Stands in for blanks while UnquoteSequenceItems parses its list. A no-break space already in the
// text comes back as a blank too.
constexpr QChar ProtectedBlank = QChar(160);

struct TNameValue {
    QString Name;
    QString Value;
};

// The line split at its first "="; nothing for a line without one.
std::optional<TNameValue> SplitAssignment(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return std::nullopt;
    return TNameValue{line.left(equals), line.mid(equals + 1)};
}

// 1-based value position of the directive's (last) card-range parameter; 0 when it has none.
int RangeValuePosition(int directiveNumber) {
    const TKeyword& keyword = Keyword(directiveNumber);
    // Slots are stored from 1 so that 0 can mean none; the loop runs to the end, so the last match
    // wins.
    int slot = 0;
    for (int index = 0; index < KeywordSlotCount; ++index)
        if (keyword.Templates[index] == RangeTemplate) slot = index + 1;
    return slot == 0 ? 0 : ParamValuePosition(directiveNumber, slot);
}

int IntegerOrZero(const QString& text) { return ParseInteger(text).value_or(0); }

QStringList Chunks(const QString& text, int width) {
    QStringList pieces;
    // The width must be at least 1 or the loop would not advance; callers clamp or test it first.
    // "abcde" at width 2 gives "ab", "cd", "e", and an empty text gives no pieces.
    for (qsizetype start = 0; start < text.size(); start += width) pieces.append(text.mid(start, width));
    return pieces;
}

// Wrap step: the length of the next piece and whether a separator follows it there.
std::pair<qsizetype, bool> NextWrapCut(const QString& rest, const QString& separator, int width,
                                       bool breakAtSeparator) {
    qsizetype cut = width;
    if (breakAtSeparator && rest.size() > width) {
        // Looks backwards for the last separator that starts within the first width characters. In
        // "aa bb cc" with a blank and width 4 it is found at 2, so cut is 3.
        const qsizetype found = rest.lastIndexOf(separator, width - 1);
        if (found >= 0) cut = found + 1;
    }
    // cut includes the separator's first character, so the separator is looked for at cut - 1.
    // This also holds without breakAtSeparator, when one happens to start at the last position of
    // the width. Past the end, mid gives an empty view.
    const bool atSeparator = !separator.isEmpty() && QStringView(rest).mid(cut - 1).startsWith(separator);
    return {cut, atSeparator};
}

}  // namespace

// outerItems -> item {"," item}, where an item's commas lie inside quotes or inside "(...)"
// and "<...>" (which nest, and count inside quotes too)
TStringListD SplitOuterCommas(const QString& text) {
    TStringListD items;
    int depth = 0;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype position = 0; position < text.size(); ++position) {
        const QChar character = text[position];
        // A doubled quote toggles twice and leaves the state unchanged. The text a,(b,c),"d,e"
        // gives three items.
        if (character == u'"') quoted = !quoted;
        else if (character == u'(' || character == u'<') ++depth;
        else if (character == u')' || character == u'>') --depth;
        else if (character == u',' && !quoted && depth == 0) {
            items.Add(text.mid(start, position - start));
            start = position + 1;
        }
    }
    // Added without a test, so an empty text gives one empty item and a trailing comma an empty
    // last one.
    items.Add(text.mid(start));
    return items;
}

QString OuterCommaItem(const QString& text, int itemNumber) {
    const TStringListD items = SplitOuterCommas(text);
    return itemNumber >= 1 && itemNumber <= items.Count() ? items[itemNumber - 1] : QString();
}

int IndexIgnoringCase(const QStringList& list, const QString& text) {
    for (qsizetype index = 0; index < list.size(); ++index)
        if (list[index].size() == text.size() && list[index].compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(index);
    return -1;
}

void AppendWhenAbsent(QStringList& list, const QString& text) {
    if (!list.contains(text, Qt::CaseInsensitive)) list.append(text);
}

QString JoinAsAssignment(QStringList& lines) {
    if (lines.isEmpty()) return {};
    // The caller's first line is changed in place. The lines "X", "1" and "2" give "X=,1,2".
    if (!lines.first().contains(u'=')) lines.first() += u'=';
    return lines.join(u',');
}

QString SetRangeParameter(const QString& line, int cardNumber) {
    const std::optional<TNameValue> parts = SplitAssignment(line);
    // A line without "=" is taken whole as the name and leaves with "=" added if it is not
    // returned early.
    const QString name = (parts ? parts->Name : line).trimmed().toUpper();
    QString parameters = parts ? parts->Value.trimmed() : QString();
    const int directiveNumber = FindKeywordIndex(name);
    const int position = directiveNumber > 0 ? RangeValuePosition(directiveNumber) : 0;
    if (position > 0) {
        TStringListD values;
        values.SetCommaText(parameters);
        // A line too short to hold a range is left to the checker, which reports it as written.
        if (values.Count() < position) return line;
        values.Put(position - 1, QString::number(cardNumber));
        parameters = values.GetCommaText();
    }
    return name + u'=' + parameters;
}

QString TextParamsToRectParams(const QString& parameters) {
    TStringListD items;
    items.SetCommaText(parameters);
    // The second item is dropped and those after the sixth are ignored: "1,T,2,3,4,5" becomes
    // "1,2,3,4,5,#000000".
    if (items.Count() < 6) return {};
    return QStringList{items[0], items[2], items[3], items[4], items[5], QStringLiteral("#000000")}.join(u',');
}

bool IsNumberSequenceList(const QString& text) {
    // Both marks must occur: "1,2|3" qualifies, "1|2" does not.
    return HasOnlyCharsOf(text, u"1234567890., |") && text.contains(u',') && text.contains(u'|');
}

QString UnquoteSequenceItems(const QString& text) {
    TStringListD items(u'|');
    items.SetDelimitedText(QString(text).replace(u' ', ProtectedBlank));
    QStringList unquoted;
    for (QString item : items) {
        // At most one quote goes from each end. An item that is a single quote is emptied here,
        // and the next test then finds nothing.
        if (item.startsWith(u'"')) item.remove(0, 1);
        if (item.endsWith(u'"')) item.chop(1);
        unquoted.append(item.replace(ProtectedBlank, u' '));
    }
    return unquoted.join(u'|');
}

QString SplitFixedWidth(const QString& text, int width) { return Chunks(text, std::max(width, 1)).join(u'|'); }

QString WrapToSequence(const QString& text, const QString& separator, const QString& protectedChars, int width,
                       bool breakAtSeparator) {
    width = std::max(width, 1);
    // Decoded before measuring, so a character written as a code group counts as one towards the
    // width.
    QString rest = DecodeSeparatorCodes(text, protectedChars, true, true);
    const QString realSeparator = DecodeSeparatorCodes(separator, protectedChars, true, true);
    QStringList pieces;
    // Each round removes at least one character, since cut is at least 1 and a separator that is
    // skipped is not empty. "aa bb cc" at width 4, broken at blanks, becomes "aa|bb|cc".
    while (!rest.isEmpty()) {
        const auto [cut, atSeparator] = NextWrapCut(rest, realSeparator, width, breakAtSeparator);
        const qsizetype pieceLength = atSeparator ? cut - 1 : cut;
        // Encoded piece by piece, so a protected "|" never hides the joints of the sequence.
        pieces.append(EncodeSeparatorCodes(rest.left(pieceLength), protectedChars, true, true));
        // The separator is skipped whole, even where it reaches beyond the width.
        rest = rest.mid(atSeparator ? pieceLength + realSeparator.size() : cut);
    }
    return pieces.join(u'|');
}

int MaxSequenceLength(const QStringList& lines) {
    int longest = 0;
    // Lines without "=" do not count; with none left the result is 0.
    for (const QString& line : lines)
        if (const std::optional<TNameValue> parts = SplitAssignment(line))
            longest = std::max(longest, CountSequenceItems(parts->Value));
    return longest;
}

int IntItemCyclic(const QStringList& list, int itemNumber) {
    if (list.isEmpty()) return 1;
    const qsizetype count = list.size();
    // Wraps at both ends: of three items, number 4 is the first and 0 the last.
    const qsizetype index = ((static_cast<qsizetype>(itemNumber) - 1) % count + count) % count;
    return ParseInteger(list[index]).value_or(1);
}

int CompareAsIntegers(const QStringList& list, int indexA, int indexB) {
    // value gives an empty text for an index outside the list, so such an index counts as 0, just
    // like a text that is no integer.
    const int first = IntegerOrZero(list.value(indexA));
    const int second = IntegerOrZero(list.value(indexB));
    // Compared rather than subtracted, because a difference of two ints can overflow.
    return first < second ? -1 : (first > second ? 1 : 0);
}

bool AllItemsDiffer(const QStringList& listA, const QStringList& listB) {
    // Items beyond the shorter list are not looked at, so an empty list differs from anything.
    const qsizetype shorter = std::min(listA.size(), listB.size());
    for (qsizetype index = 0; index < shorter; ++index)
        if (listA[index] == listB[index]) return false;
    return true;
}

void DuplicateLine(QStringList& list, int index, int copies) {
    // Copied first because the inserts move the elements. The copies come on top of the existing
    // line, and none are made for a count of 0 or less.
    const QString line = list.value(index);
    for (int copy = 0; copy < copies; ++copy) list.insert(index, line);
}

QString DelimitedColumnAsSequence(const QStringList& rows, int column, int rowLimit, QChar delimiter) {
    // The limit counts row 0 too, which the loop skips: a limit of 3 reads rows 1 and 2. A
    // negative limit reads them all.
    const qsizetype last = rowLimit < 0 ? rows.size() : std::min<qsizetype>(rowLimit, rows.size());
    QString sequence;
    for (qsizetype row = 1; row < last; ++row) {
        const QStringList values = SplitPlainDelimited(rows[row], delimiter);
        if (column < 0 || column >= values.size()) continue;
        if (row > 1) sequence += u'|';
        sequence += values[column];
    }
    return sequence;
}

bool ChunkMatchesWithin(const QString& sequence, const QString& chunkText, int width, int limit) {
    width = std::max(width, 1);
    const QStringList pieces = Chunks(chunkText, width);
    for (const QString& item : sequence.split(u'|')) {
        // Counted afresh for each item, with repeats counting again: at width 2, "010103" against
        // "0102" has two matches, which is over a limit of 1.
        int matches = 0;
        for (const QString& chunk : Chunks(item, width))
            if (pieces.contains(chunk)) ++matches;
        if (matches > limit) return false;
    }
    return true;
}

QString NextKey(const QString& key, int width, const QString& packedKeys) {
    if (width >= 1 && !packedKeys.isEmpty()) {
        QStringList keys = Chunks(packedKeys, width);
        // The successor is the neighbour in case-blind order, not in packed order: with "b1a1c1"
        // at width 2, "A1" is followed by "b1".
        std::stable_sort(keys.begin(), keys.end(), [](const QString& first, const QString& second) {
            return first.compare(second, Qt::CaseInsensitive) < 0;
        });
        const auto found = std::find_if(keys.cbegin(), keys.cend(), [&](const QString& packed) {
            return packed.compare(key, Qt::CaseInsensitive) == 0;
        });
        // An unknown key or the last one falls through to the character step below, so "c1" gives
        // "c2".
        if (found != keys.cend() && found + 1 != keys.cend()) return *(found + 1);
    }
    if (width < 1 || width > key.size()) return key;
    // Whatever follows the width is dropped: "AB7" at width 2 gives "AC".
    return key.left(width - 1) + QChar(static_cast<char16_t>(key[width - 1].unicode() + 1));
}

QStringList FilterSequencesByRange(const QStringList& lines, const QString& range) {
    // Being a set, it ignores order and repeats in the range; the kept items stay in line order,
    // so positions 3 and 1 of "X=a|b|c" give "X=a|c".
    QSet<int> positions;
    for (const QString& item : RangeToList(range, true))
        if (const std::optional<int> number = ParseInteger(item)) positions.insert(*number);
    QStringList filtered;
    for (const QString& line : lines) {
        const std::optional<TNameValue> parts = SplitAssignment(line);
        if (!parts) {
            filtered.append(line);
            continue;
        }
        const QStringList items = parts->Value.split(u'|');
        QStringList kept;
        for (qsizetype index = 0; index < items.size(); ++index)
            if (positions.contains(static_cast<int>(index + 1))) kept.append(items[index]);
        filtered.append(parts->Name + u'=' + kept.join(u'|'));
    }
    return filtered;
}

QString DiffSequences(const QStringList& oldLines, const QStringList& newLines) {
    QStringList changed;
    for (const QString& newLine : newLines) {
        const std::optional<TNameValue> newParts = SplitAssignment(newLine);
        if (!newParts) continue;
        const QStringList newItems = newParts->Value.split(u'|');
        for (const QString& oldLine : oldLines) {
            const std::optional<TNameValue> oldParts = SplitAssignment(oldLine);
            if (!oldParts || !oldLine.startsWith(newParts->Name)) continue;
            const QStringList oldItems = oldParts->Value.split(u'|');
            // The old items repeat as needed: old "a|b" against new "a|b|a|c" reports position 4.
            // Old items beyond the new count are not reported.
            for (qsizetype index = 0; index < newItems.size(); ++index)
                if (newItems[index] != oldItems[index % oldItems.size()]) changed.append(QString::number(index + 1));
        }
    }
    return CompactRange(changed.join(u','));
}

void ReflowTabRows(QStringList& list, int fieldsPerLine) {
    // With just a header, or nothing, there are no rows to reflow.
    if (list.size() <= 1) return;
    QStringList records;
    for (qsizetype index = 1; index < list.size(); ++index) {
        QString line = list[index];
        const int padding = fieldsPerLine - (static_cast<int>(line.count(u'\t')) + 1);
        while (line.endsWith(u'\t')) line.chop(1);
        if (fieldsPerLine > 0 && padding > 0) line += QString(padding, u'\t');
        records.append(line);
    }
    TStringListD header(u'\t');
    header.SetDelimitedText(list.first());
    TStringListD fields(u'\t');
    // All rows become one run of fields that is cut again at the header's width, whatever the old
    // row ends: seven fields under three headings give rows of 3, 3 and 1.
    fields.SetDelimitedText(records.join(u'\t'));
    // At least 1, so that the loop below advances even for a header without fields.
    const qsizetype rowLength = std::max(header.Count(), 1);
    list = QStringList{list.first()};
    for (qsizetype start = 0; start < fields.Count(); start += rowLength)
        list.append(fields.Items().mid(start, rowLength).join(u'\t'));
}

void FillComboWithPrefixes(TComboItems& combo, const QStringList& lines) {
    QStringList prefixes;
    for (const QString& line : lines) {
        const QString prefix = TextBeforeSlash(line);
        // Prefixes keep the order of their first appearance, and letter case counts.
        if (!prefix.isEmpty() && !prefixes.contains(prefix)) prefixes.append(prefix);
    }
    combo.Items = prefixes;
    combo.ItemIndex = static_cast<int>(prefixes.indexOf(combo.Text));
    // A text that is no longer among the items is cleared, so Text and ItemIndex agree.
    if (combo.ItemIndex < 0) combo.Text.clear();
}

int FindVisualToolIndex(const QString& directiveName) {
    for (int index = 0; index < VisualToolsCount; ++index) {
        const TVisualTools& tool = VisualToolsTable[index];
        if (QStringView(tool.Directive) == directiveName && (tool.Placement == 1 || tool.Placement == 3)) return index;
    }
    // The same value as a match at the first entry, so a caller cannot tell the two apart.
    return 0;
}

}  // namespace tavomir
