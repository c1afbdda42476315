// Texts that hold several items: the comma lists of directive parameters, "|" sequences and
// lists of name=value lines.
#pragma once

#include <QString>
#include <QStringList>

#include "vocabulary/TStringListD.h"

namespace tavomir {

// The items between the commas outside double quotes and at depth 0 ("(" and "<" open, ")" and
// ">" close, inside quotes too), exactly as written; the last item is always added.
TStringListD SplitOuterCommas(const QString& text);
// Item N (1-based) of SplitOuterCommas; empty when there is none.
QString OuterCommaItem(const QString& text, int itemNumber);
// The 0-based index of the first item equal to the text, letter case ignored; -1 when none is.
// Names of labels are looked up by this one rule, by the deck and by the label steps alike.
int IndexIgnoringCase(const QStringList& list, const QString& text);
// Appends the text unless the list holds it already, letter case ignored.
void AppendWhenAbsent(QStringList& list, const QString& text);
// The lines joined by ","; the first line gets a "=" when it has none (the list is changed).
QString JoinAsAssignment(QStringList& lines);
// The directive line with its card-range parameter replaced by the card number; a line with
// fewer parameters than that position comes back unchanged.
QString SetRangeParameter(const QString& line, int cardNumber);
// A visual TEXT object's parameters 1, 3, 4, 5, 6 as a black rectangle's; empty with fewer than
// six parameters.
QString TextParamsToRectParams(const QString& parameters);

// Only "1234567890., |" characters, with both "," and "|".
bool IsNumberSequenceList(const QString& text);
// Each "|" item loses one leading and one trailing double quote.
QString UnquoteSequenceItems(const QString& text);
// Pieces of `width` characters joined by "|" (a width below 1 counts as 1).
QString SplitFixedWidth(const QString& text, int width);
// The text wrapped into lines of at most `width` characters, as a "|" sequence; with
// breakAtSeparator a line ends at the last separator that fits. The separator codes of linked
// values are decoded first and written again afterwards.
QString WrapToSequence(const QString& text, const QString& separator, const QString& protectedChars, int width,
                       bool breakAtSeparator);
// The largest item count of the values of the name=value lines; 0 when there is none.
int MaxSequenceLength(const QStringList& lines);
// Item (N - 1) modulo the count as an integer; 1 when it is no integer or the list is empty.
int IntItemCyclic(const QStringList& list, int itemNumber);
// -1, 0 or 1 comparing two items read as integers (a non-integer counts 0).
int CompareAsIntegers(const QStringList& list, int indexA, int indexB);
// No index up to the shorter count holds equal items.
bool AllItemsDiffer(const QStringList& listA, const QStringList& listB);
// Inserts N copies of the line at the index.
void DuplicateLine(QStringList& list, int index, int copies);
// Column (0-based) of rows 2..rowLimit (1-based; -1 = all) as a "|" sequence.
QString DelimitedColumnAsSequence(const QStringList& rows, int column, int rowLimit, QChar delimiter);
// No item of the sequence has more than `limit` chunks of `width` characters that are pieces of
// the chunk text.
bool ChunkMatchesWithin(const QString& sequence, const QString& chunkText, int width, int limit);
// The key with its width-th character raised by one, or the key after it among the packed keys.
QString NextKey(const QString& key, int width, const QString& packedKeys);
// Each name=value line keeps the value's items whose 1-based position is in the range.
QStringList FilterSequencesByRange(const QStringList& lines, const QString& range);
// The compact range of item positions where the new values differ from the old ones.
QString DiffSequences(const QStringList& oldLines, const QStringList& newLines);
// Records of a tab-separated text that span several lines regrouped into rows as long as the
// header; fieldsPerLine pads short lines (0 = no padding).
void ReflowTabRows(QStringList& list, int fieldsPerLine);

// The state of a combo box that a window hands over and takes back.
struct TComboItems {
    QStringList Items;
    int ItemIndex = -1;
    QString Text;
};
// The distinct non-empty parts before "/" of the lines; the earlier text stays selected when
// it is still there.
void FillComboWithPrefixes(TComboItems& combo, const QStringList& lines);
// 0-based index of the first visual tool of the directive placed by a rectangle; 0 when none.
int FindVisualToolIndex(const QString& directiveName);

}  // namespace tavomir
