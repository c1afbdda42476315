// Conditions, sorting and shuffling of linked rows (LINKFILTER, LINKSORT, LINKRANDOM).
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavomir {

class TProgramRandom;

// The column of a field name; -1 when the file has no such field.
using TFieldColumn = std::function<int(const QString& fieldName)>;

// A LINKFILTER value: "CLEAR" (any case) or a text holding one of the operators
// "<>", ">=", "<=", "==", "=", ">", "<", "@", "#".
bool IsLinkFilterExpression(const QString& value);

// condition -> field operator value
// The operator is the first of the list above that the condition holds, at its first place.
// Cell and value compare as integers when both are integers, else as numbers when both are
// numbers, else as texts (letter case counts); "@" holds when the cell is part of the value,
// "#" when it is not (an empty cell is part of nothing). A field the file lacks rejects the row.
bool MatchLinkFilter(const QStringList& cells, const QString& condition, const TFieldColumn& column);

// Row 0 stays first; the others by the cell in the column (the first cell when the row has
// none there), as texts without letter case, or with numeric keys in the order of their
// values; descending when asked.
void SortLinkedRows(QStringList& rows, int column, bool descending, bool numeric, QChar separator);
// Row 0 stays first; the others follow in the order of repeated random draws.
void ShuffleLinkedRows(QStringList& rows, TProgramRandom& random);

// The cells of a row: split at the separator with the double quote as quote character.
QStringList SplitLinkedRow(const QString& row, QChar separator);

}  // namespace tavomir
